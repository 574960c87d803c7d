// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Body.h"
#include "ColList.h"
#include "ObjectList.h"

#include <QString>
#include <QStringList>
#include <span>

// Decoder: scheme index, the selected entry of each ring row, the result text.
using TDecodeProc = void (*)(int Index, std::span<const int> Sel, QString& Text);
// Ring-count handler: scheme index, requested ring count; sets RingCount and the rings' Visible.
using TRingCountProc = void (*)(int Index, quint8 Count);

// A marking scheme: how one kind of component is read from its colours.
class TElement
{
public:
    TElement(
        const QString& name, const QString& group, TRingCountProc onRings, TDecodeProc onValue);
    ~TElement();

    int LastBody() const { return Bodys.Count() - 1; }
    int MinRings() const { return Bodys.MinRings(); }
    int MaxRings() const { return Bodys.MaxRings(); }
    // Stores `count`, or MaxRings() when it lies outside MinRings()..MaxRings().
    void SetRingCount(quint8 count);

    QString Name;
    QString Group;
    quint8 RingCount = 0;
    TRingCountProc OnRings;
    TDecodeProc OnValue;
    TRings Rings;
    TBodys Bodys;
    QStringList Theory;
};

class TElemList : public TObjectList<TElement>
{ };

// The catalogue of all schemes; null before BuildElemList() and after FreeElemList().
extern TElemList* ElemList;
void BuildElemList();
void FreeElemList();
// Moves each time the catalogue is built or freed: what is worked out from one catalogue is kept
// until then. (A catalogue built again may take the memory of the one before, so its address and
// names cannot tell it from that one.)
quint64 ElemListGeneration();
