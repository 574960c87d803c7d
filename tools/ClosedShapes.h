#pragma once

#include "Canvas.h"

#include <QRect>
#include <QRgb>
#include <functional>

// Closed shapes for ring regions that a 4-connected flood fill must keep apart: the shape's
// pixels are filled with one colour and every pixel beside them (left, right, above, below) that
// is not part of the shape takes the outline colour, so the shape's whole border is the outline.

using ShapeTest = std::function<bool(int x, int y)>;

// Fills the pixels of `bounds` for which `inside` holds and outlines them.
void OutlineShape(
    Canvas& canvas, const QRect& bounds, const ShapeTest& inside, QRgb fill, QRgb outline);

// Pixels whose centres lie in the ellipse of centre (cx, cy) and half-axes rx, ry.
ShapeTest EllipseTest(double cx, double cy, double rx, double ry);
QRect EllipseBounds(double cx, double cy, double rx, double ry);

// A rectangle whose left corners are rounded with radius `radius`.
ShapeTest LeftRoundedTest(const QRect& r, int radius);

// A horizontal lead three rows high centred on row `y`, in the lead colours of all pictures.
void DrawLead(Canvas& canvas, int x1, int x2, int y);
