// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QSize>

class TRingCol;

// A swatch in device-independent pixels: it fits a list item 15 pixels high with a pixel to
// spare above and below, and is as wide as the lists' icon space.
constexpr QSize kSwatchSize {16, 11};

// The item icon of a ring-list entry: a swatch of its display colour, silver and gold with a
// metal sheen, every swatch outlined so that black and white show on any list background. No
// icon for the empty entry. One icon per palette colour, made the first time it is asked for;
// each draws its pixels at the size and pixel density it is shown at, once.
QIcon RingSwatch(const TRingCol& colour);
