#pragma once

#include <QString>

// Fixed notation as the decoders write numbers ("%5.1f"): `decimals` digits after the
// DecimalSeparator(), blank-padded on the left to `width`, wider values in full. Rounds half
// away from zero on the value's decimal digits taken to 18 significant digits, so 0.25 gives
// 0.3 where printf, working on the binary value, would give 0.2.
QString FormatFixed(double value, int width, int decimals);
