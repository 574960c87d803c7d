// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhotoTypes.h"

#include <QImage>
#include <QLineF>

// The image stages of the photo reading, one after the other: the body and its axis, the colour
// profile along it, the light, the bands with the body colour, and each band's colour odds.
// Never fails otherwise than through TPhotoReading::Problem (Body.Found false, or no bands).

// Finds the component anywhere in `photo`: a resistor or an inductor with axial leads at any
// angle, or a crop of its body alone.
TPhotoReading ReadBands(const QImage& photo);

// Reads along `line`, drawn by the user from lead to lead (or end to end of the body), in the
// photo's pixels: the body is looked for on that line only.
TPhotoReading ReadBandsAlong(const QImage& photo, const QLineF& line);
