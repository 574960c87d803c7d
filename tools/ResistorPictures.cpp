#include "AxialBody.h"
#include "Pictures.h"

namespace {

constexpr QRgb kGreyBody = 0xFF808080;
constexpr QRgb kGreyOutline = 0xFFA0A0A4;
constexpr QRgb kGreyHighlight = 0xFF989898;
constexpr QRgb kGreyShadow = 0xFF646464;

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
