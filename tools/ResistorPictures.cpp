// SPDX-License-Identifier: GPL-3.0-or-later
#include "AxialBody.h"
#include "Pictures.h"

namespace {

constexpr QRgb kGreyBody = 0xFF808080;
constexpr QRgb kGreyOutline = 0xFFA0A0A4;
constexpr QRgb kGreyHighlight = 0xFF989898;
constexpr QRgb kGreyShadow = 0xFF646464;
constexpr QRgb kLightGround = 0xFFC0C0C0;
constexpr QRgb kBlackLead = 0xFF000000;

constexpr QRgb kOchreBody = 0xFFC0A000;
constexpr QRgb kOchreOutline = 0xFFE0A000;
constexpr QRgb kOchreHighlight = 0xFFD8BC30;
constexpr QRgb kOchreShadow = 0xFFA08000;
constexpr QRgb kCapWhite = 0xFFF4F4EC;

} // namespace

// Long axial resistor: thick end caps, six bands (the last one set apart).
QImage DrawResistor1()
{
    static constexpr int bands[] {55, 80, 100, 120, 140, 170};
    Canvas canvas(230, 50, kBackground);
    DrawAxialBody(canvas,
        {kGreyBody, kGreyOutline, kGreyHighlight, kGreyShadow, kGreyBody, QRect(28, 8, 20, 34),
            QRect(182, 8, 20, 34), QRect(40, 12, 150, 26), 24, bands, 4});
    return canvas.ToIndexed();
}

// Short resistor with white end caps and three bands.
QImage DrawResistor2()
{
    static constexpr int bands[] {50, 70, 100};
    Canvas canvas(150, 50, kBackground);
    DrawAxialBody(canvas,
        {kOchreBody, kOchreOutline, kOchreHighlight, kOchreShadow, kCapWhite, QRect(18, 9, 20, 32),
            QRect(112, 9, 20, 32), QRect(30, 12, 90, 26), 24, bands, 4});
    return canvas.ToIndexed();
}

// Short resistor with end caps and five narrow bands.
QImage DrawResistor3()
{
    static constexpr int bands[] {40, 60, 80, 100, 120};
    Canvas canvas(150, 50, kBackground);
    DrawAxialBody(canvas,
        {kOchreBody, kOchreOutline, kOchreHighlight, kOchreShadow, kOchreBody, QRect(16, 9, 14, 32),
            QRect(128, 9, 14, 32), QRect(24, 12, 110, 26), 24, bands, 3});
    return canvas.ToIndexed();
}

// Long axial resistor on a light grey ground: black leads, tall end caps each holding a wide
// band, and three narrow bands between the caps where the long resistor has four. The areas
// are fixed: the bare left cap x 40-49, y 3-46 (it gives the body colour), the left cap band
// x 51-65, y 4-45, the narrow bands x 78-85, 98-105 and 118-125, y 9-40, and the right cap band
// x 166-173, y 4-45.
QImage DrawResistor4()
{
    Canvas canvas(230, 50, kLightGround);
    for (int y = 23; y <= 25; ++y) {
        canvas.HLine(0, 38, y, kBlackLead);
        canvas.HLine(191, 229, y, kBlackLead);
    }

    const QRect middle(QPoint(70, 8), QPoint(159, 41));
    canvas.Frame(middle, kGreyOutline, kGreyBody);
    ShadeRows(canvas, middle.adjusted(1, 0, -1, 0), kGreyBody, kGreyHighlight, kGreyShadow);

    for (const QRect& cap :
        {QRect(QPoint(39, 2), QPoint(70, 47)), QRect(QPoint(159, 2), QPoint(190, 47))}) {
        canvas.Frame(cap, kGreyOutline, kGreyBody);
        // Clipped corners make the caps look turned rather than boxed.
        for (const QPoint& corner :
            {cap.topLeft(), cap.topRight(), cap.bottomLeft(), cap.bottomRight()})
            canvas.Set(corner.x(), corner.y(), kLightGround);
    }

    canvas.Frame(QRect(QPoint(50, 3), QPoint(66, 46)), kGreyOutline, kGreyBody);
    canvas.Frame(QRect(QPoint(165, 3), QPoint(174, 46)), kGreyOutline, kGreyBody);
    for (const int left : {77, 97, 117})
        canvas.Frame(QRect(QPoint(left, 8), QPoint(left + 9, 41)), kGreyOutline, kGreyBody);
    return canvas.ToIndexed();
}
