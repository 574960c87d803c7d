#pragma once

#include "Canvas.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <functional>

// Shapes given pixel by pixel, for pictures whose ring regions are not plain rectangles.
using Shape = std::function<bool(int x, int y)>;

// Pixels whose centre lies inside the ellipse with centre (cx, cy) and semi-axes rx, ry.
Shape Ellipse(double cx, double cy, double rx, double ry);
// Rectangle `r` with its corners rounded to quarter circles of `radius`.
Shape RoundedRect(const QRect& r, int radius);
// Columns x1 to x2, each holding the rows within halfHeight(x) of row cy.
Shape Profile(int x1, int x2, int cy, std::function<int(int x)> halfHeight);

// Fills the shape with `fill` and draws every pixel outside it that is its horizontal or
// vertical neighbour in `outline`, so that a 4-connected fill stays inside the shape.
void DrawOutlined(Canvas& canvas, const Shape& shape, QRgb fill, QRgb outline);
// Replaces `from` by `to` on the pixels of the shape only.
void RecolourShape(Canvas& canvas, const Shape& shape, QRgb from, QRgb to);

// An 8-connected straight line from a to b, `thickness` pixels deep below each of its points.
void DrawLine(Canvas& canvas, QPoint a, QPoint b, int thickness, QRgb colour);
// Consecutive straight lines through `points`.
void DrawPolyline(Canvas& canvas, std::initializer_list<QPoint> points, int thickness, QRgb colour);
