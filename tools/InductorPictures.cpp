// SPDX-License-Identifier: GPL-3.0-or-later
// Inductors: a moulded brown body with a waisted end cap, yellow-green cylinders with outlined
// bands (straight and waisted) and a light blue radial disc with four dots.
#include "AxialBody.h"
#include "Lines.h"
#include "OutlinedShapes.h"
#include "Pictures.h"

#include <cmath>
#include <numbers>
#include <span>

namespace {

constexpr QRgb kBrown = 0xFFA04000;
constexpr QRgb kBrownOutline = 0xFF604040;
constexpr QRgb kBrownLight = 0xFFB86020;
constexpr QRgb kBrownDark = 0xFF803000;

constexpr QRgb kYellowGreen = 0xFFA0C000;
constexpr QRgb kGreenOutline = 0xFF40C000;
constexpr QRgb kYellowGreenLight = 0xFFC0D840;
constexpr QRgb kYellowGreenDark = 0xFF80A000;

constexpr QRgb kPaleBlue = 0xFFA6CAF0;
constexpr QRgb kCyanOutline = 0xFF40C0C0;
constexpr QRgb kPaleBlueLight = 0xFFCCE2F8;
constexpr QRgb kPaleBlueDark = 0xFF86AEDC;

// Columns x1 to x2 of the shape: a band, a section or the gap between them.
Shape Columns(const Shape& shape, int x1, int x2)
{
    return [=](int x, int y) { return x >= x1 && x <= x2 && shape(x, y); };
}

// Outline columns either side of each band; the bands themselves are the flat body colour,
// without the shading of the rest of the body.
void DrawBands(Canvas& canvas, std::span<const int> centres, int half, QRgb body, QRgb outline,
    std::initializer_list<QRgb> shades)
{
    const int height = canvas.Image().height();
    for (const int c : centres) {
        for (const int x : {c - half - 1, c + half + 1}) {
            for (int y = 0; y < height; ++y) {
                const QRgb p = canvas.Pixel(x, y);
                if (p != outline && p != kBackground && p != kLeadTop && p != kLeadMiddle
                    && p != kLeadBottom)
                    canvas.Set(x, y, outline);
            }
        }
        for (const QRgb shade : shades)
            canvas.Recolour(QRect(c - half, 0, 2 * half + 1, height), shade, body);
    }
}

// Light rows under the top edge and dark rows over the bottom edge of a horizontal body, so
// that it reads as a cylinder; drawn before the bands, which stay flat.
void ShadeCylinder(Canvas& canvas, const Shape& shape, int midRow, QRgb body, QRgb light, QRgb dark)
{
    const Shape top = [=](int x, int y) {
        return y < midRow && shape(x, y) && shape(x, y - 3) && !shape(x, y - 6);
    };
    const Shape bottom = [=](int x, int y) {
        return y > midRow && shape(x, y) && shape(x, y + 2) && !shape(x, y + 6);
    };
    RecolourShape(canvas, top, body, light);
    RecolourShape(canvas, bottom, body, dark);
}

// A yellow-green cylinder lying between two leads, with outlined flat bands around it.
QImage DrawBandedCylinder(const Shape& body, std::span<const int> centres, int half)
{
    Canvas canvas(230, 100, kBackground);
    DrawLead(canvas, 0, 60, 50);
    DrawLead(canvas, 170, 229, 50);
    DrawOutlined(canvas, body, kYellowGreen, kGreenOutline);
    ShadeCylinder(canvas, body, 50, kYellowGreen, kYellowGreenLight, kYellowGreenDark);
    DrawBands(
        canvas, centres, half, kYellowGreen, kGreenOutline, {kYellowGreenLight, kYellowGreenDark});
    return canvas.ToIndexed();
}

// The straight body of INDUCT2 and INDUCT3.
constexpr QRect kCylinder(40, 28, 151, 45);

} // namespace

// A moulded brown body with five sections, the last a waisted end cap; both leads leave the cap
// to the right.
QImage DrawInduct1()
{
    Canvas canvas(230, 100, kBackground);
    DrawLead(canvas, 170, 229, 41);
    DrawLead(canvas, 170, 229, 59);
    const Shape rounded = RoundedRect(QRect(44, 26, 139, 49), 10);
    // The cap (columns 161 to 182) pinches in towards its middle.
    const Shape body = [rounded](int x, int y) {
        if (!rounded(x, y))
            return false;
        if (x <= 161)
            return true;
        const double waist = 5.0 * std::sin(std::numbers::pi * (x - 161) / 24.0);
        return std::abs(y - 50) <= 24 - waist;
    };
    DrawOutlined(canvas, body, kBrown, kBrownOutline);
    // Only the second and fourth sections are shaded: the others are painted flat.
    for (const auto& [x1, x2] : {std::pair {81, 91}, std::pair {119, 159}})
        ShadeCylinder(canvas, Columns(body, x1, x2), 50, kBrown, kBrownLight, kBrownDark);
    for (const int x : {80, 92, 118, 160})
        SplitAtColumn(canvas, x, kBrown, kBrownOutline);
    return canvas.ToIndexed();
}

// The cylinder with three bands.
QImage DrawInduct2()
{
    static constexpr int bands[] {70, 110, 160};
    return DrawBandedCylinder(RoundedRect(kCylinder, 10), bands, 5);
}

// The cylinder with four narrow bands at equal spacing.
QImage DrawInduct3()
{
    static constexpr int bands[] {70, 100, 130, 160};
    return DrawBandedCylinder(RoundedRect(kCylinder, 10), bands, 3);
}

// A cylinder waisted between its wide ends; the outer bands sit on the ends.
QImage DrawInduct4()
{
    const Shape rounded = RoundedRect(QRect(35, 26, 161, 49), 9);
    // Half-height 24 at the ends and 15 at the waist, with smooth shoulders between.
    auto half = [](int x) {
        auto shoulder
            = [](double t) { return 15.0 + 4.5 * (1.0 + std::cos(std::numbers::pi * t)); };
        if (x <= 76 || x >= 159)
            return 24.0;
        if (x < 90)
            return shoulder((x - 76) / 14.0);
        if (x > 145)
            return shoulder((159 - x) / 14.0);
        return 15.0;
    };
    static constexpr int bands[] {60, 100, 135, 170};
    return DrawBandedCylinder(
        [=](int x, int y) { return rounded(x, y) && std::abs(y - 50) <= half(x); }, bands, 4);
}

// A radial disc seen face on, two leads to the right, four dots near its rim.
QImage DrawInduct5()
{
    Canvas canvas(230, 100, kBackground);
    DrawLead(canvas, 120, 229, 38);
    DrawLead(canvas, 120, 229, 62);
    const Shape disc = Ellipse(88, 50, 46.4, 46.4);
    DrawOutlined(canvas, disc, kPaleBlue, kCyanOutline);
    // Lit from the upper left: a gleam between the upper dots, a darker rim at the lower right.
    const Shape lit = Ellipse(84, 20, 15, 8);
    const Shape rim = [disc](int x, int y) { return disc(x, y) && !disc(x + 5, y + 5); };
    RecolourShape(canvas, lit, kPaleBlue, kPaleBlueLight);
    RecolourShape(canvas, rim, kPaleBlue, kPaleBlueDark);
    for (const QPoint p : {QPoint(60, 70), QPoint(60, 30), QPoint(115, 30), QPoint(115, 70)})
        DrawOutlined(canvas, Ellipse(p.x(), p.y(), 7.5, 7.5), kPaleBlue, kCyanOutline);
    return canvas.ToIndexed();
}
