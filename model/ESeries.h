// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Decimal.h"

#include <QString>

// The standard series of preferred values (IEC 60063), smallest first. None: no series.
enum class TESeries : quint8 { None, E3, E6, E12, E24, E48, E96, E192 };

// "E3" ... "E192"; empty for None.
QString SeriesName(TESeries series);

// Whether the significant digits of `value` are a value of `series` (any decade).
bool InSeries(TESeries series, const TDecimal& value);

// The smallest series that holds `value`, or None.
TESeries SmallestSeries(const TDecimal& value);

// The series a symmetric tolerance of ±`percent` % calls for: 20 → E6, 10 → E12, 5 → E24,
// 2 → E48, 1 → E96, finer → E192; None for a wider or an odd tolerance.
TESeries SeriesForTolerance(const TDecimal& percent);

// Whether parts of the tolerance that calls for `called` are made in `value`: its own series, and
// for ±2 % and finer also E24 (a ±1 % 4.7 kΩ is as common as a ±1 % 4.99 kΩ). True when `called`
// is None: nothing is asked of the value.
bool MadeInTolerance(TESeries called, const TDecimal& value);
