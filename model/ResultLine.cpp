// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultLine.h"

#include "Selection.h"

#include <QStringList>

QString ResultLine(const TElement& scheme, std::span<const int> sel, const QString& shown)
{
    if (shown == IncompleteText())
        return {};
    const TSelection chosen(scheme, sel);
    QStringList colours;
    for (int i = 0; i < scheme.Rings.Count(); ++i) {
        if (chosen.Visible(i) && chosen.Chosen(i))
            colours << chosen.Entry(i).ColName;
    }
    return ResultLine(shown, colours);
}

QString ResultLine(QStringView text, const QStringList& colours)
{
    QStringList lines;
    for (const QStringView line : text.split(u'\n')) {
        // The decoders break lines with LF CR.
        const QStringView plain = line.trimmed();
        if (!plain.isEmpty())
            lines << plain.toString();
    }
    QString out = lines.join(u' ');
    if (!colours.isEmpty())
        out += QStringLiteral(" — ") + colours.join(QStringLiteral(", "));
    return out;
}
