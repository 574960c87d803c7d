// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColList.h"

#include <QCoreApplication>

QString TColList::ValueText(int index) const
{
    const QString text = (*this)[index]->Value.Text();
    if (text == QLatin1String("-1"))
        return QCoreApplication::translate("Marking", "Не определено");
    return Prefix + text + Suffix;
}

int TColList::IndexOfName(const QString& name, int fallback) const
{
    for (int i = 0; i < Count(); ++i) {
        if ((*this)[i]->ColName == name)
            return i;
    }
    return fallback;
}
