// SPDX-License-Identifier: GPL-3.0-or-later
// Bead capacitors: a blue drop with a neck and two bent black leads, on a light grey ground.
// The ground is the body colour of these pictures, so every area of the bead is closed by the
// outline colour all round and the leads meet only that outline, never an area.
#include "Lines.h"
#include "OutlinedShapes.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kGround = 0xFFC0C0C0;
constexpr QRgb kBead = 0xFF0000FF;
constexpr QRgb kBeadOutline = 0xFF0020C0;
constexpr QRgb kLead = 0xFF000000;

// The drop: an ellipse on the left that narrows along a straight tangent into a neck.
constexpr int kMidRow = 51;
constexpr double kCentreX = 96.0;
constexpr double kRadiusX = 46.5;
constexpr double kRadiusY = 38.5;
constexpr int kNeckStart = 150;
constexpr int kNeckEnd = 165;
constexpr double kNeckHalf = 7.0;

double EllipseHalf(double x)
{
    const double d = (x - kCentreX) / kRadiusX;
    return d * d >= 1.0 ? -1.0 : kRadiusY * std::sqrt(1.0 - d * d);
}

// Slope of the tangent from the neck to the ellipse, and the column where it touches.
struct Tangent
{
    double slope = 0.0;
    int from = kNeckStart;
};

Tangent NeckTangent()
{
    Tangent t;
    for (int x = static_cast<int>(kCentreX); x < kNeckStart; ++x) {
        const double s = (EllipseHalf(x) - kNeckHalf) / (kNeckStart - x);
        if (s > t.slope) {
            t.slope = s;
            t.from = x;
        }
    }
    return t;
}

Shape Bead()
{
    const Tangent t = NeckTangent();
    return [t](int x, int y) {
        const int dy = std::abs(y - kMidRow);
        if (x > kNeckEnd)
            return false;
        if (x >= kNeckStart)
            return dy <= kNeckHalf;
        if (x >= t.from)
            return dy <= kNeckHalf + t.slope * (kNeckStart - x);
        return dy <= EllipseHalf(x);
    };
}

// Both leads leave the end of the neck just beside its outline, kink apart and run to the edge;
// the lower one lies on row 62 and below.
void DrawLeads(Canvas& canvas)
{
    const int start = kNeckEnd + 2;
    DrawPolyline(canvas, {{start, 46}, {start + 5, 46}, {start + 15, 36}, {229, 36}}, kLead, 2);
    DrawPolyline(canvas, {{start, 55}, {start + 5, 55}, {start + 12, 62}, {229, 62}}, kLead, 2);
}

// The bead split into bands at the given columns, an outlined dot over it, and its leads.
Canvas DrawBead(std::initializer_list<int> splits, const Shape& dot)
{
    Canvas canvas(230, 100, kGround);
    DrawOutlined(canvas, Bead(), kBead, kBeadOutline);
    for (const int x : splits)
        SplitAtColumn(canvas, x, kBead, kBeadOutline);
    DrawOutlined(canvas, dot, kBead, kBeadOutline);
    DrawLeads(canvas);
    return canvas;
}

} // namespace

// The bead split into halves, with an oval dot over the split.
QImage DrawCapacitor1()
{
    return DrawBead({97}, Ellipse(97.5, 53.5, 18, 11)).ToIndexed();
}

// The bead in three bands, a dot low between the middle and right band, a plus by the lower
// lead.
QImage DrawCapacitor2()
{
    Canvas canvas = DrawBead({77, 108}, Ellipse(111.5, 69, 13, 8.5));
    DrawPlus(canvas, QRect(198, 68, 15, 14), 2, kLead);
    return canvas.ToIndexed();
}
