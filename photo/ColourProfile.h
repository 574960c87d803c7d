// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Lab.h"
#include "Strip.h"

#include <vector>

// The body's colour along its axis, one entry a strip column. Each is taken over the middle of
// the body's width only (its edges are shaded and show the background through blur), and
// robustly: the brightest samples are glare off the lacquer and the darkest are shadow, so
// both are left out before averaging.
struct TProfilePoint
{
    TLinear Colour;
    // How unevenly the column reflects across the width: the brightest samples' luminance over
    // the middle ones'. Metal (gold, silver) mirrors the light in a narrow bright line.
    float Sheen = 1;
};

// `strip` laid along the body, its rows spanning the body's width; `middle` is the fraction of
// the half width used (rows with |row| <= middle * HalfRows).
std::vector<TProfilePoint> ColourProfile(const TStrip& strip, double middle = 0.6);
