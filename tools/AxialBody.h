// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <QRect>
#include <QRgb>
#include <span>

// An axial component: two leads, a cylindrical body with end caps and vertical bands across
// the body. Each band is a closed region of the body colour bordered by the outline colour:
// the band's own side lines and the body's top and bottom outline rows.
struct AxialBody
{
    QRgb body;
    QRgb outline;
    QRgb highlight; // rows near the top of the body, outside the bands
    QRgb shadow; // rows near the bottom
    QRgb capFill; // the body colour for caps that bulge out of the body, else the caps' colour
    QRect leftCap; // outer rectangles
    QRect rightCap;
    QRect middle;
    int leadY; // centre row of the leads
    std::span<const int> bands; // centre columns
    int bandHalf; // a band's inside reaches this far either side of its centre
};

void DrawAxialBody(Canvas& canvas, const AxialBody& a);

// The shading that makes a cylinder look round: in the columns of `part`, the second and third
// rows under its top turn from `body` to `light`, the second and third over its bottom to `dark`.
void ShadeRows(Canvas& canvas, const QRect& part, QRgb body, QRgb light, QRgb dark);

// Transparent in the window (the colour of the bottom-left pixel); used by nothing else.
constexpr QRgb kBackground = 0xFF008080;
