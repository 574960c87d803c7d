// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the four-ring capacitors whose first ring carries both digits: a box with slanting
// stripes, a disc with oval bands and a disc with dots.
#include "AxialBody.h"
#include "Lines.h"
#include "OrangeDisc.h"
#include "OutlinedShapes.h"
#include "Pictures.h"

#include <cmath>

namespace {

constexpr QRgb kGreenBody = 0xFF40A000;
constexpr QRgb kGreenOutline = 0xFF408000;
constexpr QRgb kGreenTop = 0xFF78C838;
constexpr QRgb kGreenSide = 0xFF287000;
constexpr QRgb kGreenEdge = 0xFF205800;

constexpr QRgb kOrangeBody = 0xFFE06000;
constexpr QRgb kBandOutline = 0xFFE00040;
constexpr QRgb kDotOutline = 0xFFE04000;

// The disc both disc pictures share.
constexpr double kDiscX = 97;
constexpr double kDiscY = 50;
constexpr double kDiscR = 40;

} // namespace

// A box capacitor in perspective: front face with slanting stripes, alternately wide and
// narrow; the four narrow ones carry the rings.
QImage DrawCapacitor8()
{
    Canvas canvas(230, 100, kBackground);
    const int left = 56, right = 178, top = 28, bottom = 86, depth = 14;
    DrawLead(canvas, right, 229, 44);
    DrawLead(canvas, right, 229, 64);

    // Top face and right side face, each with a dark edge.
    for (int y = top - depth; y <= top; ++y) {
        const int shift = top - y;
        canvas.HLine(left + shift, right + shift, y, kGreenTop);
        canvas.Set(left + shift, y, kGreenEdge);
    }
    canvas.HLine(left + depth, right + depth, top - depth, kGreenEdge);
    for (int x = right; x <= right + depth; ++x) {
        const int shift = x - right;
        canvas.VLine(x, top - shift, bottom - shift, kGreenSide);
        canvas.Set(x, bottom - shift, kGreenEdge);
    }
    canvas.VLine(right + depth, top - depth, bottom - depth, kGreenEdge);

    canvas.Frame(QRect(QPoint(left, top), QPoint(right, bottom)), kGreenOutline, kGreenBody);

    // Stripe edges lean right towards the top, one column every five rows; consecutive rows
    // shift by at most one pixel, so each edge still closes the stripes for a 4-connected fill.
    static constexpr int narrow[] {85, 110, 135, 160};
    for (int y = top + 1; y < bottom; ++y) {
        const int lean = static_cast<int>(std::lround((50 - y) / 5.0));
        for (const int c : narrow) {
            canvas.Set(c - 4 + lean, y, kGreenOutline);
            canvas.Set(c + 4 + lean, y, kGreenOutline);
        }
    }
    return canvas.ToIndexed();
}

// The orange disc with four upright oval bands in red outline.
QImage DrawCapacitor9()
{
    Canvas canvas(230, 100, kBackground);
    DrawOrangeDisc(canvas, kDiscX, kDiscY, kDiscR, kOrangeBody);
    static constexpr int bands[] {75, 90, 105, 120};
    for (const int c : bands) {
        const double rx = 4.5;
        // The further from the middle, the shorter the band, so that it stays well inside.
        const double reach = std::abs(c - kDiscX) + rx + 1;
        const double ry = std::floor(0.78 * std::sqrt(kDiscR * kDiscR - reach * reach));
        DrawOutlined(canvas, Ellipse(c, kDiscY, rx, ry), kOrangeBody, kBandOutline);
    }
    return canvas.ToIndexed();
}

// The orange disc with four outlined dots: two on its left side, two along its top.
QImage DrawCapacitor10()
{
    Canvas canvas(230, 100, kBackground);
    DrawOrangeDisc(canvas, kDiscX, kDiscY, kDiscR, kOrangeBody);
    static constexpr QPoint dots[] {{75, 60}, {74, 40}, {90, 25}, {115, 25}};
    for (const QPoint& d : dots) {
        const double r = 4.6;
        DrawOutlined(canvas, Ellipse(d.x(), d.y(), r, r), kOrangeBody, kDotOutline);
    }
    return canvas.ToIndexed();
}
