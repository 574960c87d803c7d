// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Decimal.h"
#include "SchemeReading.h"

#include <span>

// How likely a marking is before the photo is looked at, as a log-odds penalty (0 for the
// commonest, negative for the rarer): values come from the standard series their tolerance calls
// for (a ±5 % part is an E24 value, a ±1 % one an E96 or E24 value); ±5 % and ±1 % are the
// commonest tolerances; resistances far outside 1 Ω to 10 MΩ are rare. `value` is the marking's
// value (MarkingValue), `sel` its entries at the ring count the scheme is at.
double MarkingPrior(const TSchemeInfo& info, std::span<const int> sel, const TDecimal& value);
