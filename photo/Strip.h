// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Lab.h"

#include <QImage>
#include <QPointF>
#include <vector>

// A band of the photo along a line, straightened: column u runs along the line from its start,
// row v across it, from -HalfRows to +HalfRows around the line. Every stage after the body
// finder works on such a strip, so that the body's angle in the photo no longer matters.
struct TStrip
{
    QPointF Origin; // column 0, row 0 (the line's start), in the photo's pixels
    QPointF Along; // one column further, in the photo's pixels
    QPointF Across; // one row further
    int Columns = 0;
    int HalfRows = 0;
    std::vector<TLinear> Pixels; // Columns × (2 HalfRows + 1), column by column

    int Rows() const { return 2 * HalfRows + 1; }
    const TLinear& At(int column, int row) const
    {
        return Pixels[static_cast<size_t>(column) * static_cast<size_t>(Rows())
            + static_cast<size_t>(row + HalfRows)];
    }
    QPointF PointAt(double column, double row) const
    {
        return Origin + column * Along + row * Across;
    }
};

// Samples `image` (Format_RGB32) from `from` to `to`, `step` photo pixels a sample both along
// and across, `halfWidth` photo pixels either side; bilinear, and samples off the image repeat
// its edge.
TStrip SampleStrip(const QImage& image, QPointF from, QPointF to, double halfWidth, double step);
