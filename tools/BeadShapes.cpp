/*
 * Builds shapes as functions that say whether one pixel belongs to them, and paints them on a
 * Canvas. Ellipse, RoundedRect and Profile merely capture their values by copy; pixels are tested
 * later, when DrawOutlined or RecolourShape calls the shape across the whole image. The line
 * functions need no shape: they step from point to point and leave clipping to the canvas.
 */
#include "BeadShapes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

Shape Ellipse(double cx, double cy, double rx, double ry)
{
    return [=](int x, int y) {
        const double dx = (x - cx) / rx;
        const double dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

Shape RoundedRect(const QRect& r, int radius)
{
    return [=](int x, int y) {
        if (!r.contains(x, y))
            return false;
        // Distance to the corner circle's centre, when the pixel lies in a corner square.
        const int cx = x < r.left() + radius ? r.left() + radius
            : x > r.right() - radius         ? r.right() - radius
                                             : x;
        const int cy = y < r.top() + radius ? r.top() + radius
            : y > r.bottom() - radius       ? r.bottom() - radius
                                            : y;
        const double dx = x - cx;
        const double dy = y - cy;
        // The extra 0.3 admits pixels just past the exact circle: with radius 9 the limit is
        // 86.49, so offsets of 9 and 2, giving 85, still pass. Outside the corner squares at least
        // one offset is zero, so those pixels pass too.
        return dx * dx + dy * dy <= (radius + 0.3) * (radius + 0.3);
    };
}

Shape Profile(int x1, int x2, int cy, std::function<int(int x)> halfHeight)
{
    // The column test comes first, so halfHeight is called only from x1 to x2; a negative result
    // leaves its column empty.
    return [=](int x, int y) { return x >= x1 && x <= x2 && std::abs(y - cy) <= halfHeight(x); };
}

void DrawOutlined(Canvas& canvas, const Shape& shape, QRgb fill, QRgb outline)
{
    const int w = canvas.Image().width();
    const int h = canvas.Image().height();
    // A finished mask lets the second pass look at neighbours without calling the shape again. It
    // holds char because a vector of bool could not hand out the reference that `at` returns.
    std::vector<char> inside(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto at = [&](int x, int y) -> char& {
        return inside[static_cast<std::size_t>(y) * static_cast<std::size_t>(w)
            + static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            at(x, y) = shape(x, y) ? 1 : 0;
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (at(x, y)) {
                canvas.Set(x, y, fill);
                continue;
            }
            const bool touches = (x > 0 && at(x - 1, y)) || (x + 1 < w && at(x + 1, y))
                || (y > 0 && at(x, y - 1)) || (y + 1 < h && at(x, y + 1));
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

void DrawLine(Canvas& canvas, QPoint a, QPoint b, int thickness, QRgb colour)
{
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    for (int i = 0; i <= steps; ++i) {
        // One step per pixel of the longer axis leaves no gaps: (0,0) to (4,2) gives rows 0, 1, 1,
        // 2, 2. When both ends coincide, t stays 0 and one point is drawn.
        const double t = steps == 0 ? 0.0 : double(i) / steps;
        const int x = static_cast<int>(std::lround(a.x() + t * (b.x() - a.x())));
        const int y = static_cast<int>(std::lround(a.y() + t * (b.y() - a.y())));
        canvas.VLine(x, y, y + thickness - 1, colour);
    }
}

void DrawPolyline(Canvas& canvas, std::initializer_list<QPoint> points, int thickness, QRgb colour)
{
    const QPoint* previous = nullptr;
    for (const QPoint& p : points) {
        if (previous)
            DrawLine(canvas, *previous, p, thickness, colour);
        previous = &p;
    }
}
