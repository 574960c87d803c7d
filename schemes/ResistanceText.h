// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A resistance as the resistor schemes write it: "%5.1f", a blank and the unit. The multiplier
// alone picks the unit (Om up to 10, кOm up to 10^4, МOm up to 10^7, ГOm up to 10^9), so 1000 Ohm
// read from five rings with a brown multiplier stays in Om.
QString ResistanceText(double ohms, double multiplier);
