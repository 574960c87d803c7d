// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A capacitance given in picofarads as capacitor variants 2 and 3 write it: "%7.<decimals>f", a
// blank and the unit. The multiplier alone picks the unit (пФ up to 10, нФ up to 10^4, мкФ up to
// 10^9), so 9990 pF read from six rings with a brown multiplier stays in pF.
QString CapacitanceText(double picofarads, double multiplier, int decimals);
