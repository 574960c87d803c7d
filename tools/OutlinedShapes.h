// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <QPointF>
#include <QRect>
#include <QRgb>
#include <functional>
#include <initializer_list>

// Flat shapes for the package pictures, decided pixel by pixel on the pixel's centre, so that a
// shape's extent is exact and its inside is one colour.
using Shape = std::function<bool(int x, int y)>;

// Which pixels outside a shape take its outline colour: those beside a pixel of the shape
// (left, right, above, below), or also those diagonal to one. An outline across the sides
// already closes the shape for a fill that spreads to the four direct neighbours of a pixel.
enum class Outline { Sides, SidesAndCorners };

// Paints `fill` on every pixel of the canvas inside the shape, then `outline` on every pixel
// outside it that touches it as `reach` says.
void DrawOutlined(
    Canvas& canvas, const Shape& shape, QRgb fill, QRgb outline, Outline reach = Outline::Sides);

// Replaces `from` by `to` on the pixels of the shape only.
void RecolourShape(Canvas& canvas, const Shape& shape, QRgb from, QRgb to);

// Recolours column x from `body` to `outline`, so that every area of the body colour it crosses
// falls into a left and a right one.
void SplitAtColumn(Canvas& canvas, int x, QRgb body, QRgb outline);

// The ellipse with centre (cx, cy) and half-axes rx, ry.
Shape Ellipse(double cx, double cy, double rx, double ry);
// The ellipse whose pixels span exactly `box`.
Shape Ellipse(const QRect& box);

// Which corners of a rectangle are rounded.
enum class Rounded { AllCorners, LeftCorners };

// Rectangle `r` with corners rounded to quarter circles of `radius`.
Shape RoundedRect(const QRect& r, int radius, Rounded corners = Rounded::AllCorners);

// The convex polygon with the given corners (in either turning direction), sides included.
Shape ConvexPolygon(std::initializer_list<QPointF> corners);
