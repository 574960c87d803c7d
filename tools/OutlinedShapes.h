#pragma once

#include "Canvas.h"

#include <QPointF>
#include <QRect>
#include <QRgb>
#include <functional>
#include <initializer_list>

// Flat shapes for the package pictures, decided pixel by pixel on the pixel's centre, so that a
// shape's extent is exact and its inside is one colour.

using ShapeTest = std::function<bool(int x, int y)>;

// Paints `fill` on every pixel of `bounds` for which `inside` holds, then `edge` on every pixel
// outside the shape that touches it: across a side only, or with `corners` also across a corner.
// An edge drawn across sides only closes the shape for a fill that spreads to the four direct
// neighbours of a pixel.
void DrawShape(Canvas& canvas, const QRect& bounds, const ShapeTest& inside, QRgb fill, QRgb edge,
    bool corners);

// The ellipse whose pixels span exactly `box`.
ShapeTest Ellipse(const QRect& box);

// The convex polygon with the given corners (in either turning direction), sides included.
ShapeTest ConvexPolygon(std::initializer_list<QPointF> corners);

// A straight line from `a` to `b`, one pixel wide, with no gaps across corners.
void DrawLine(Canvas& canvas, QPoint a, QPoint b, QRgb c);
