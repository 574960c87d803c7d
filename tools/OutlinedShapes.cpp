// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutlinedShapes.h"

#include <QList>
#include <cmath>
#include <vector>

void DrawOutlined(Canvas& canvas, const Shape& shape, QRgb fill, QRgb outline, Outline reach)
{
    const int w = canvas.Image().width();
    const int h = canvas.Image().height();
    // The shape is decided once for every pixel, then the outline looks its neighbours up.
    std::vector<char> inside(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto at = [&](int x, int y) -> char& { return inside[static_cast<std::size_t>(y * w + x)]; };
    auto in = [&](int x, int y) { return x >= 0 && x < w && y >= 0 && y < h && at(x, y); };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            at(x, y) = shape(x, y) ? 1 : 0;
    }
    const bool corners = reach == Outline::SidesAndCorners;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (in(x, y)) {
                canvas.Set(x, y, fill);
                continue;
            }
            bool touches = in(x - 1, y) || in(x + 1, y) || in(x, y - 1) || in(x, y + 1);
            if (corners)
                touches = touches || in(x - 1, y - 1) || in(x + 1, y - 1) || in(x - 1, y + 1)
                    || in(x + 1, y + 1);
            if (touches)
                canvas.Set(x, y, outline);
        }
    }
}

void RecolourShape(Canvas& canvas, const Shape& shape, QRgb from, QRgb to)
{
    const QImage& image = canvas.Image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (shape(x, y) && canvas.Pixel(x, y) == (from | 0xFF000000u))
                canvas.Set(x, y, to);
        }
    }
}

void SplitAtColumn(Canvas& canvas, int x, QRgb body, QRgb outline)
{
    canvas.Recolour(QRect(x, 0, 1, canvas.Image().height()), body, outline);
}

Shape Ellipse(double cx, double cy, double rx, double ry)
{
    return [=](int x, int y) {
        const double u = (x - cx) / rx;
        const double v = (y - cy) / ry;
        return u * u + v * v <= 1.0;
    };
}

Shape Ellipse(const QRect& box)
{
    // Half a pixel wider than the distance between the outermost centres, so that those
    // centres are inside and the next ones are not.
    return Ellipse((box.left() + box.right()) / 2.0, (box.top() + box.bottom()) / 2.0,
        box.width() / 2.0, box.height() / 2.0);
}

Shape RoundedRect(const QRect& r, int radius, Rounded corners)
{
    const bool right = corners == Rounded::AllCorners;
    return [=](int x, int y) {
        if (!r.contains(x, y))
            return false;
        // Within a corner square the pixel must lie inside the quarter circle; elsewhere the
        // distance below is at most the radius.
        const int cx = x < r.left() + radius  ? r.left() + radius
            : right && x > r.right() - radius ? r.right() - radius
                                              : x;
        const int cy = y < r.top() + radius ? r.top() + radius
            : y > r.bottom() - radius       ? r.bottom() - radius
                                            : y;
        const double dx = x - cx;
        const double dy = y - cy;
        return dx * dx + dy * dy <= (radius + 0.3) * (radius + 0.3);
    };
}

Shape ConvexPolygon(std::initializer_list<QPointF> corners)
{
    const QList<QPointF> p(corners);
    return [p](int x, int y) {
        int sign = 0;
        for (qsizetype i = 0; i < p.size(); ++i) {
            const QPointF a = p[i];
            const QPointF b = p[(i + 1) % p.size()];
            const double cross = (b.x() - a.x()) * (y - a.y()) - (b.y() - a.y()) * (x - a.x());
            // A small tolerance keeps the pixels whose centres lie on a side.
            if (std::fabs(cross) < 1e-9)
                continue;
            const int s = cross > 0 ? 1 : -1;
            if (sign != 0 && s != sign)
                return false;
            sign = s;
        }
        return true;
    };
}
