// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <QRgb>

// An orange disc capacitor seen face on, centre (cx, cy) and radius r: two leads leave it to the
// right, a dark rim and a lit crescent at the upper left; everything else inside the rim is
// `body`, ready for the ring outlines drawn over it.
void DrawOrangeDisc(Canvas& canvas, double cx, double cy, double r, QRgb body);
