#include "ResultLine.h"

#include "Selection.h"

#include <QStringList>

QString ResultLine(const TElement& scheme, std::span<const int> sel, const QString& shown)
{
    // Every decoder writes this for a marking that lacks a colour it needs.
    if (shown == u"Не хватает данных")
        return {};
    const TSelection chosen(scheme, sel);
    QStringList colours;
    for (int i = 0; i < scheme.Rings.Count(); ++i) {
        if (chosen.Visible(i) && chosen.Chosen(i))
            colours << chosen.Entry(i).ColName;
    }
    const QString value = shown.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (colours.isEmpty())
        return value;
    return value + QStringLiteral(" — ") + colours.join(QStringLiteral(", "));
}
