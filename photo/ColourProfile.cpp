// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourProfile.h"

#include <algorithm>
#include <cmath>

std::vector<TProfilePoint> ColourProfile(const TStrip& strip, double middle)
{
    std::vector<TProfilePoint> profile;
    profile.reserve(static_cast<size_t>(strip.Columns));
    const int reach = std::max(0, static_cast<int>(middle * strip.HalfRows));
    std::vector<TLinear> column;
    for (int u = 0; u < strip.Columns; ++u) {
        column.clear();
        for (int v = -reach; v <= reach; ++v)
            column.push_back(strip.At(u, v));
        std::sort(column.begin(), column.end(),
            [](const TLinear& a, const TLinear& b) { return a.Y() < b.Y(); });
        const auto n = static_cast<int>(column.size());
        // A quarter off the bright end, a tenth off the dark end: glare is brighter and
        // narrower than shade, and both must go even when the column is a single colour.
        int lo = n / 10;
        int hi = n - n / 4;
        if (hi <= lo) {
            lo = 0;
            hi = n;
        }
        TProfilePoint point;
        for (int i = lo; i < hi; ++i) {
            point.Colour.R += column[static_cast<size_t>(i)].R;
            point.Colour.G += column[static_cast<size_t>(i)].G;
            point.Colour.B += column[static_cast<size_t>(i)].B;
        }
        const auto count = static_cast<float>(hi - lo);
        point.Colour = {point.Colour.R / count, point.Colour.G / count, point.Colour.B / count};
        const float top = column[static_cast<size_t>(std::max(0, n - 1 - n / 10))].Y();
        const float median = column[static_cast<size_t>(n / 2)].Y();
        point.Sheen = (top + 0.01f) / (median + 0.01f);
        profile.push_back(point);
    }
    return profile;
}
