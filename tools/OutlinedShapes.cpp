#include "OutlinedShapes.h"

#include <QList>
#include <cmath>
#include <cstdlib>

void DrawShape(Canvas& canvas, const QRect& bounds, const ShapeTest& inside, QRgb fill, QRgb edge,
    bool corners)
{
    const QRect area = bounds.intersected(canvas.Image().rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (inside(x, y))
                canvas.Set(x, y, fill);
        }
    }
    const QRect around = bounds.adjusted(-1, -1, 1, 1).intersected(canvas.Image().rect());
    for (int y = around.top(); y <= around.bottom(); ++y) {
        for (int x = around.left(); x <= around.right(); ++x) {
            if (area.contains(x, y) && inside(x, y))
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy) {
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    if ((dx == 0) == (dy == 0) && !(corners && dx != 0 && dy != 0))
                        continue;
                    touches = area.contains(x + dx, y + dy) && inside(x + dx, y + dy);
                }
            }
            if (touches)
                canvas.Set(x, y, edge);
        }
    }
}

ShapeTest Ellipse(const QRect& box)
{
    // Half a pixel wider than the distance between the outermost centres, so that those
    // centres are inside and the next ones are not.
    const double cx = (box.left() + box.right()) / 2.0;
    const double cy = (box.top() + box.bottom()) / 2.0;
    const double a = box.width() / 2.0;
    const double b = box.height() / 2.0;
    return [=](int x, int y) {
        const double u = (x - cx) / a;
        const double v = (y - cy) / b;
        return box.contains(x, y) && u * u + v * v <= 1.0;
    };
}

ShapeTest ConvexPolygon(std::initializer_list<QPointF> corners)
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

void DrawLine(Canvas& canvas, QPoint a, QPoint b, QRgb c)
{
    const int steps = std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    QPoint last = a;
    canvas.Set(a.x(), a.y(), c);
    for (int i = 1; i <= steps; ++i) {
        const QPoint p(qRound(a.x() + double(b.x() - a.x()) * i / steps),
            qRound(a.y() + double(b.y() - a.y()) * i / steps));
        // A diagonal step gets a second pixel so that the line has no gap across a corner.
        if (p.x() != last.x() && p.y() != last.y())
            canvas.Set(p.x(), last.y(), c);
        canvas.Set(p.x(), p.y(), c);
        last = p;
    }
}
