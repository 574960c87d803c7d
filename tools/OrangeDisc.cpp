// SPDX-License-Identifier: GPL-3.0-or-later
#include "OrangeDisc.h"

#include "Lines.h"

#include <cmath>

namespace {

constexpr QRgb kOrangeRim = 0xFFA84400;
constexpr QRgb kOrangeLight = 0xFFF09848;

} // namespace

void DrawOrangeDisc(Canvas& canvas, double cx, double cy, double r, QRgb body)
{
    DrawLead(canvas, static_cast<int>(cx), canvas.Image().width() - 1, static_cast<int>(cy) - 8);
    DrawLead(canvas, static_cast<int>(cx), canvas.Image().width() - 1, static_cast<int>(cy) + 8);
    for (int y = 0; y < canvas.Image().height(); ++y) {
        for (int x = 0; x < canvas.Image().width(); ++x) {
            const double dx = x - cx;
            const double dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Leaving out the pixels right on the circle keeps the rim free of single-pixel nubs.
            if (d > r - 0.4)
                continue;
            QRgb c = body;
            if (d > r - 2)
                c = kOrangeRim;
            else if (d > r - 6 && d <= r - 4 && dx < -0.35 * r && dy < 0.2 * r)
                c = kOrangeLight;
            canvas.Set(x, y, c);
        }
    }
}
