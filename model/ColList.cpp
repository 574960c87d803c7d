// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColList.h"

#include "MarkingText.h"

#include <QCoreApplication>

QString TColList::ValueText(int index) const
{
    const TValue& value = (*this)[index]->Value;
    const QString text = value.Text();
    if (text == QLatin1String("-1"))
        return QCoreApplication::translate("Marking", "Не определено");
    // A number is written with the separator already; a scheme's text may hold a fixed one.
    return Prefix + (value.IsString() ? RegionalNumbers(text) : text) + Suffix;
}

int TColList::IndexOfName(const QString& name, int fallback) const
{
    for (int i = 0; i < Count(); ++i) {
        if ((*this)[i]->ColName == name)
            return i;
    }
    return fallback;
}
