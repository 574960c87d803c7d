// SPDX-License-Identifier: GPL-3.0-or-later
#include "Strip.h"

#include <algorithm>
#include <cmath>

namespace {

TLinear Bilinear(const QImage& image, double x, double y)
{
    const int w = image.width();
    const int h = image.height();
    x = std::clamp(x, 0.0, w - 1.0);
    y = std::clamp(y, 0.0, h - 1.0);
    const int x0 = std::min(static_cast<int>(x), w - 1);
    const int y0 = std::min(static_cast<int>(y), h - 1);
    const int x1 = std::min(x0 + 1, w - 1);
    const int y1 = std::min(y0 + 1, h - 1);
    const auto fx = static_cast<float>(x - x0);
    const auto fy = static_cast<float>(y - y0);
    const auto* row0 = reinterpret_cast<const QRgb*>(image.constScanLine(y0));
    const auto* row1 = reinterpret_cast<const QRgb*>(image.constScanLine(y1));
    const TLinear a = ToLinear(row0[x0]);
    const TLinear b = ToLinear(row0[x1]);
    const TLinear c = ToLinear(row1[x0]);
    const TLinear d = ToLinear(row1[x1]);
    const auto mix = [&](float p, float q, float r, float s) {
        return (p * (1 - fx) + q * fx) * (1 - fy) + (r * (1 - fx) + s * fx) * fy;
    };
    return {mix(a.R, b.R, c.R, d.R), mix(a.G, b.G, c.G, d.G), mix(a.B, b.B, c.B, d.B)};
}

} // namespace

TStrip SampleStrip(const QImage& image, QPointF from, QPointF to, double halfWidth, double step)
{
    TStrip strip;
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (image.isNull() || length <= 0 || step <= 0 || !std::isfinite(length))
        return strip;
    strip.Origin = from;
    strip.Along = d / length * step;
    strip.Across = QPointF(-strip.Along.y(), strip.Along.x());
    // A strip never needs more samples than a photo the loader hands over has pixels.
    strip.Columns = std::clamp(static_cast<int>(length / step) + 1, 1, 4096);
    strip.HalfRows = std::clamp(static_cast<int>(halfWidth / step), 0, 1024);
    strip.Pixels.reserve(static_cast<size_t>(strip.Columns) * static_cast<size_t>(strip.Rows()));
    for (int u = 0; u < strip.Columns; ++u)
        for (int v = -strip.HalfRows; v <= strip.HalfRows; ++v) {
            const QPointF p = strip.PointAt(u, v);
            strip.Pixels.push_back(Bilinear(image, p.x(), p.y()));
        }
    return strip;
}
