// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the film capacitors with five bands: an orange disc and a grey block.
#include "AxialBody.h"
#include "Lines.h"
#include "OrangeDisc.h"
#include "OutlinedShapes.h"
#include "Pictures.h"

#include <cmath>

namespace {

constexpr QRgb kOrangeBody = 0xFFE06000;
constexpr QRgb kBandOutline = 0xFFC04040;

constexpr QRgb kGreyBody = 0xFF808080;
constexpr QRgb kGreyOutline = 0xFFA0A0A4;
constexpr QRgb kGreyShadow = 0xFF505050;

} // namespace

// The orange disc with five upright bands, the middle one the tallest.
QImage DrawCapacitor11()
{
    Canvas canvas(230, 100, kBackground);
    DrawOrangeDisc(canvas, 99, 50, 42, kOrangeBody);
    struct Band
    {
        int x;
        int half; // half the inside height
    };
    static constexpr Band bands[] {{75, 20}, {85, 27}, {100, 33}, {110, 27}, {125, 20}};
    for (const Band& b : bands)
        canvas.Frame(QRect(QPoint(b.x - 3, 50 - b.half - 1), QPoint(b.x + 3, 50 + b.half + 1)),
            kBandOutline, kOrangeBody);
    return canvas.ToIndexed();
}

// A grey film block with rounded left corners, split by light lines into six upright sections;
// the first five carry the rings.
QImage DrawCapacitor12()
{
    Canvas canvas(230, 100, kBackground);
    const QRect block(QPoint(57, 22), QPoint(148, 78));
    DrawLead(canvas, block.right(), 229, 40);
    DrawLead(canvas, block.right(), 229, 60);
    // A shadow below and to the right gives the block some depth.
    DrawOutlined(canvas, RoundedRect(block.translated(3, 3), 9, Rounded::LeftCorners), kGreyShadow,
        kGreyShadow);
    DrawOutlined(canvas, RoundedRect(block, 9, Rounded::LeftCorners), kGreyBody, kGreyOutline);
    for (const int x : {72, 87, 102, 117, 132})
        SplitAtColumn(canvas, x, kGreyBody, kGreyOutline);
    return canvas.ToIndexed();
}
