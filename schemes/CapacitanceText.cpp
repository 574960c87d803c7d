// SPDX-License-Identifier: GPL-3.0-or-later
#include "CapacitanceText.h"

#include "FixedFormat.h"

#include <QCoreApplication>

QString CapacitanceText(double picofarads, double multiplier, int decimals)
{
    double c = picofarads;
    QString unit = QCoreApplication::translate("Marking", "пФ");
    if (multiplier > 10 && multiplier <= 1e4) {
        c /= 1e3;
        unit = QCoreApplication::translate("Marking", "нФ");
    } else if (multiplier > 1e4 && multiplier <= 1e9) {
        c /= 1e6;
        unit = QCoreApplication::translate("Marking", "мкФ");
    }
    return FormatFixed(c, 7, decimals) + u' ' + unit;
}
