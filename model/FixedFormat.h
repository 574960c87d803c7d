// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Fixed notation as the decoders write numbers ("%5.1f"): `decimals` digits after the
// DecimalSeparator(), blank-padded on the left to `width`, wider values in full. Rounds half
// away from zero on the value's decimal digits (the shortest decimal that reads back as the
// same double), so 0.25 gives 0.3 and 15 * 0.01 gives 0.2 where printf, working on the binary
// value, gives 0.2 and 0.1.
QString FormatFixed(double value, int width, int decimals);
