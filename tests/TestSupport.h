#pragma once

// Small helpers shared by the scheme tests.
#include "ResUtil.h"

#include <QList>
#include <QStringList>

using Sel = QList<int>;

// Catalogue index of the scheme named `name`, or -1.
inline int SchemeIndex(const QString& name)
{
    for (int i = 0; i < ElemList->Count(); ++i) {
        if ((*ElemList)[i]->Name == name)
            return i;
    }
    return -1;
}

// "Name K:text" for each entry of a ring, K the value kind: I Integer, D Double, C Currency,
// S String; the empty entry reads "  I:-1".
inline QStringList Entries(const TColList& ring)
{
    QStringList out;
    for (int i = 0; i < ring.Count(); ++i) {
        const TValue& v = ring[i]->Value;
        const char kind = v.IsInteger() ? 'I' : v.IsDouble() ? 'D' : v.IsCurrency() ? 'C' : 'S';
        out << ring[i]->ColName + u' ' + QLatin1Char(kind) + u':' + v.Text();
    }
    return out;
}

// Runs scheme `index`'s ring-count handler with `count` (unless it is negative), then its
// decoder on `sel`, as the window does.
inline QString Decode(int index, int count, const Sel& sel)
{
    TElement& scheme = *(*ElemList)[index];
    if (count >= 0)
        scheme.OnRings(index, static_cast<quint8>(count));
    QString text = QStringLiteral("untouched");
    scheme.OnValue(index, std::span<const int>(sel.constData(), sel.size()), text);
    return text;
}

// Visible flags of all rings as a string of 1 and 0, ring 0 first.
inline QString VisibleRings(int index)
{
    QString out;
    const TElement& scheme = *(*ElemList)[index];
    for (int i = 0; i < scheme.Rings.Count(); ++i)
        out += scheme.Rings[i]->Visible ? u'1' : u'0';
    return out;
}
