// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <QPoint>
#include <QRect>
#include <QRgb>
#include <initializer_list>

// Leads and other lines of the package pictures.

// The grey lead shared by the pictures on the transparent ground: a lit top row, a bright middle
// and a dark bottom row.
constexpr QRgb kLeadTop = 0xFFA8A8A8;
constexpr QRgb kLeadMiddle = 0xFFD8D8D8;
constexpr QRgb kLeadBottom = 0xFF707070;

// A horizontal grey lead from column x1 to x2, three rows high centred on row y.
void DrawLead(Canvas& canvas, int x1, int x2, int y);

// How a line steps to a pixel diagonal to the last one: across the corner only, or with a second
// pixel beside both, so that the line has no gap a fill could slip through.
enum class Steps { Diagonal, Square };

// A straight line from a to b. A line that runs at least as far across as up is `thickness` rows
// deep below each of its points, a steeper one `thickness` columns wide to the right.
void DrawLine(Canvas& canvas, QPoint a, QPoint b, QRgb colour, int thickness = 1,
    Steps steps = Steps::Diagonal);
// Consecutive straight lines through `points`.
void DrawPolyline(Canvas& canvas, std::initializer_list<QPoint> points, QRgb colour, int thickness);

// A plus sign filling `box`: a bar across and an upright bar, each `thickness` pixels thick,
// through the middle of the box.
void DrawPlus(Canvas& canvas, const QRect& box, int thickness, QRgb colour);
