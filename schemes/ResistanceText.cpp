// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResistanceText.h"

#include "FixedFormat.h"

#include <QCoreApplication>

QString ResistanceText(double ohms, double multiplier)
{
    double r = ohms;
    QString unit = QCoreApplication::translate("Marking", "Om");
    if (multiplier > 10 && multiplier <= 1e4) {
        r /= 1e3;
        unit = QCoreApplication::translate("Marking", "кOm");
    } else if (multiplier > 1e4 && multiplier <= 1e7) {
        r /= 1e6;
        unit = QCoreApplication::translate("Marking", "МOm");
    } else if (multiplier > 1e7 && multiplier <= 1e9) {
        r /= 1e9;
        unit = QCoreApplication::translate("Marking", "ГOm");
    }
    return FormatFixed(r, 5, 1) + u' ' + unit;
}
