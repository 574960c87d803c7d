/*
 * Paints closed shapes described by a pixel test, and the leads that go with them. OutlineShape
 * asks the test only about pixels within the given bounds and the image, so a test needs bounds
 * that cover it, as EllipseBounds does for EllipseTest.
 */
#include "ClosedShapes.h"

#include "AxialBody.h"

#include <QList>
#include <cmath>

void OutlineShape(
    Canvas& canvas, const QRect& bounds, const ShapeTest& inside, QRgb fill, QRgb outline)
{
    const QRect area = bounds.intersected(canvas.Image().rect());
    QList<QPoint> shape;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inside(x, y))
                shape << QPoint(x, y);
        }
    }
    // The outline first, then the shape over it, so that a pixel of the shape never becomes
    // outline because a neighbour of it lies outside.
    for (const QPoint& p : shape) {
        // The outline may fall one pixel outside `bounds`, so each neighbour is checked against
        // the image itself.
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (canvas.Image().valid(n))
                canvas.Set(n.x(), n.y(), outline);
        }
    }
    for (const QPoint& p : shape)
        canvas.Set(p.x(), p.y(), fill);
}

ShapeTest EllipseTest(double cx, double cy, double rx, double ry)
{
    return [=](int x, int y) {
        const double dx = (x - cx) / rx;
        const double dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
}

QRect EllipseBounds(double cx, double cy, double rx, double ry)
{
    // Rounding outwards keeps edge pixels in: centre 97.5 with half-axis 18 spans 79.5 to 115.5,
    // so columns 79 to 116 are tested.
    return QRect(
        QPoint(static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry))),
        QPoint(static_cast<int>(std::ceil(cx + rx)), static_cast<int>(std::ceil(cy + ry))));
}

ShapeTest LeftRoundedTest(const QRect& r, int radius)
{
    return [=](int x, int y) {
        if (!r.contains(x, y))
            return false;
        const int cx = r.left() + radius;
        // From this column on nothing is rounded, which leaves the right corners square.
        if (x >= cx)
            return true;
        // Within the corner squares the pixel must lie inside the quarter circle.
        const int cy = y < r.top() + radius ? r.top() + radius
            : y > r.bottom() - radius       ? r.bottom() - radius
                                            : y;
        const double dx = x - cx;
        const double dy = y - cy;
        // Between the corner squares dy is 0 and dx is at most the radius, so those rows pass
        // whole.
        return dx * dx + dy * dy <= (radius + 0.3) * (radius + 0.3);
    };
}

void DrawLead(Canvas& canvas, int x1, int x2, int y)
{
    canvas.HLine(x1, x2, y - 1, kLeadTop);
    canvas.HLine(x1, x2, y, kLeadMiddle);
    canvas.HLine(x1, x2, y + 1, kLeadBottom);
}
