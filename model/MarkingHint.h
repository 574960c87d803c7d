// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <span>

// A second opinion on a complete reading, for the window's hint line (lbHint, one line under
// lbResult). Called after every colour pick with what the window shows; empty when there is
// nothing to say or the marking is incomplete. It reads the marking with the scheme's decoder at
// `ringCount` and leaves the catalogue as it was.
//
// What it says, first that applies:
//   "С другого конца: 1.2 кOm ±5% (E24)"  the value is in no standard series, but the same
//                                         colours read from the other end of a package whose
//                                         rings sit in a row give a complete reading that is;
//   "Нет в рядах E3–E192"                 the value is in no standard series;
//   "Ряд E96; нет в ряду E24"             the smallest series that holds the value, and the one
//                                         its tolerance calls for (±20 % E6, ±10 % E12, ±5 % E24,
//                                         ±2 % E48, ±1 % E96, finer E192), when parts of that
//                                         tolerance are not made in the value: neither in that
//                                         series nor, for ±2 % and finer, in E24;
//   "Ряд E24"                             the smallest series that holds the value; not said for
//                                         the schemes whose values all come from a series by
//                                         construction (one colour per E12 value, the film
//                                         capacitors' eighteen values).
// `body` is the package shown: only some packages are read from one end.
QString MarkingHint(int scheme, int body, int ringCount, std::span<const int> sel);
