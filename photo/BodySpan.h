// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Strip.h"

#include <optional>

// The body's extent on a strip laid along it: from which column to which, and how thick, told
// by where the colour across the strip differs from the background at its two edges. Leads are
// thin and the background is neither, so the body is the long run of thick columns.
struct TBodySpan
{
    double Start = 0; // columns
    double End = 0;
    double Centre = 0; // row of the body's middle (0 is the strip's line)
    double HalfWidth = 0; // rows
    // Row of the body's middle at Start and End: the body may lie a little aslant of the line.
    double CentreStart = 0;
    double CentreEnd = 0;
};

std::optional<TBodySpan> FindBodySpan(const TStrip& strip);
