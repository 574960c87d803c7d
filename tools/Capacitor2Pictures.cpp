// SPDX-License-Identifier: GPL-3.0-or-later
// The packages of the picofarad capacitor marking: a drop, a box from two sides, a bead and an
// axial body. Every ring area is a flat region of the body colour closed by a one-pixel outline.
#include "AxialBody.h"
#include "Lines.h"
#include "OutlinedShapes.h"
#include "Pictures.h"

#include <algorithm>
#include <cmath>

namespace {

// The light grey ground these packages are drawn on; the window shows it transparent.
constexpr QRgb kGround = 0xFFC0C0C0;
constexpr QRgb kEdge = 0xFF000000; // leads and the body's silhouette
constexpr QRgb kLead = 0xFF000000;

constexpr QRgb kDropBody = 0xFFC06000;
constexpr QRgb kDropOutline = 0xFFC04000;
constexpr QRgb kDropHighlight = 0xFFE09040;

constexpr QRgb kBoxBody = 0xFFC00080;
constexpr QRgb kBoxTopOutline = 0xFFC04000;
constexpr QRgb kBoxFrontOutline = 0xFFC02000;
constexpr QRgb kBoxFold = 0xFF800050; // the folds between the faces of the box

constexpr QRgb kBeadBody = 0xFF0000FF;
constexpr QRgb kBeadOutline = 0xFF0040C0;
constexpr QRgb kBeadHighlight = 0xFF6060FF;

constexpr QRgb kAxialBody = 0xFF00A0C0;
constexpr QRgb kAxialOutline = 0xFFA0A0A4;
constexpr QRgb kAxialHighlight = 0xFF50C8E0;
constexpr QRgb kAxialShadow = 0xFF007890;

void Oval(Canvas& canvas, const QRect& area, QRgb outline, QRgb inside)
{
    DrawOutlined(canvas, Ellipse(area), inside, outline);
}

// A drop lying on its side: the round end at column `left`, the point at column `tip` on the
// row `axis`, cut off at column `end` where the leads come out; `half` is its largest
// half-height. The outline is the teardrop curve (cos t, sin t * sin(t/2)), whose widest place
// lies a third of the way from the round end.
Shape Drop(double left, double tip, int end, double axis, double half)
{
    // sin t * sin(t/2) peaks at 2 * (2/3) * sqrt(1/3), where sin(t/2) squared is 2/3.
    const double peak = 4.0 / 3.0 / std::sqrt(3.0);
    const double middle = (left + tip) / 2;
    const double length = (tip - left) / 2;
    return [=](int x, int y) {
        const double u = (x - middle) / length;
        if (x > end || u <= -1 || u >= 1)
            return false;
        const double t = std::acos(u);
        return std::fabs(y - axis) <= half * std::sin(t) * std::sin(t / 2) / peak;
    };
}

} // namespace

// Orange drop with three oval bands and two leads leaving its narrow end.
QImage DrawCapacitor3()
{
    Canvas canvas(230, 50, kGround);
    DrawLine(canvas, {116, 21}, {229, 21}, kLead, 2);
    DrawLine(canvas, {116, 27}, {229, 27}, kLead, 2);
    DrawOutlined(
        canvas, Drop(30.6, 125, 115, 24.5, 21.2), kDropBody, kEdge, Outline::SidesAndCorners);
    DrawOutlined(canvas, Ellipse(QRect(34, 9, 7, 9)), kDropHighlight, kDropHighlight);
    Oval(canvas, QRect(QPoint(44, 10), QPoint(53, 40)), kDropOutline, kDropBody);
    Oval(canvas, QRect(QPoint(59, 10), QPoint(68, 40)), kDropOutline, kDropBody);
    Oval(canvas, QRect(QPoint(74, 10), QPoint(83, 39)), kDropOutline, kDropBody);
    return canvas.ToIndexed();
}

// Magenta box seen from the front, from above and from the right: three dots in a row on its
// top face, one on its front face, and a plus sign by the front lead.
QImage DrawCapacitor4()
{
    Canvas canvas(230, 100, kGround);
    DrawLine(canvas, {100, 78}, {100, 99}, kLead, 2);
    DrawLine(canvas, {158, 64}, {158, 99}, kLead, 2);
    DrawPlus(canvas, QRect(QPoint(86, 83), QPoint(95, 92)), 2, kLead);
    DrawOutlined(canvas,
        ConvexPolygon({{83, 44}, {95, 18}, {164, 18}, {164, 51}, {152, 77}, {83, 77}}), kBoxBody,
        kEdge, Outline::SidesAndCorners);
    // The folds stop short of the silhouette, so the faces stay one area of the body colour.
    DrawLine(canvas, {86, 44}, {152, 44}, kBoxFold, 1, Steps::Square);
    DrawLine(canvas, {152, 44}, {152, 74}, kBoxFold, 1, Steps::Square);
    DrawLine(canvas, {152, 44}, {162, 22}, kBoxFold, 1, Steps::Square);
    Oval(canvas, QRect(QPoint(97, 27), QPoint(106, 36)), kBoxTopOutline, kBoxBody);
    Oval(canvas, QRect(QPoint(111, 27), QPoint(120, 36)), kBoxTopOutline, kBoxBody);
    Oval(canvas, QRect(QPoint(124, 27), QPoint(133, 36)), kBoxTopOutline, kBoxBody);
    Oval(canvas, QRect(QPoint(122, 58), QPoint(131, 67)), kBoxTopOutline, kBoxBody);
    return canvas.ToIndexed();
}

// The magenta box seen from the front, from above and from the left, with four dots in two rows
// on its front face.
QImage DrawCapacitor5()
{
    Canvas canvas(230, 100, kGround);
    DrawLine(canvas, {100, 90}, {100, 99}, kLead, 2);
    DrawLine(canvas, {150, 90}, {150, 99}, kLead, 2);
    DrawOutlined(canvas,
        ConvexPolygon({{56, 11}, {144, 11}, {168, 35}, {168, 89}, {80, 89}, {56, 65}}), kBoxBody,
        kEdge, Outline::SidesAndCorners);
    DrawLine(canvas, {80, 35}, {165, 35}, kBoxFold, 1, Steps::Square);
    DrawLine(canvas, {80, 35}, {80, 86}, kBoxFold, 1, Steps::Square);
    DrawLine(canvas, {59, 14}, {80, 35}, kBoxFold, 1, Steps::Square);
    Oval(canvas, QRect(QPoint(92, 72), QPoint(105, 85)), kBoxFrontOutline, kBoxBody);
    Oval(canvas, QRect(QPoint(101, 55), QPoint(114, 68)), kBoxFrontOutline, kBoxBody);
    Oval(canvas, QRect(QPoint(125, 72), QPoint(138, 85)), kBoxFrontOutline, kBoxBody);
    Oval(canvas, QRect(QPoint(134, 55), QPoint(147, 68)), kBoxFrontOutline, kBoxBody);
    return canvas.ToIndexed();
}

// Blue bead with four oval bands; the leads leave its narrow end.
QImage DrawCapacitor6()
{
    Canvas canvas(230, 100, kGround);
    DrawLine(canvas, {166, 46}, {229, 46}, kLead, 2);
    DrawLine(canvas, {166, 55}, {229, 55}, kLead, 2);
    DrawOutlined(
        canvas, Drop(49.6, 180, 165, 51, 38.3), kBeadBody, kEdge, Outline::SidesAndCorners);
    DrawOutlined(canvas, Ellipse(QRect(56, 26, 8, 14)), kBeadHighlight, kBeadHighlight);
    Oval(canvas, QRect(QPoint(71, 21), QPoint(78, 82)), kBeadOutline, kBeadBody);
    Oval(canvas, QRect(QPoint(86, 21), QPoint(93, 82)), kBeadOutline, kBeadBody);
    Oval(canvas, QRect(QPoint(101, 21), QPoint(108, 82)), kBeadOutline, kBeadBody);
    Oval(canvas, QRect(QPoint(116, 21), QPoint(123, 82)), kBeadOutline, kBeadBody);
    return canvas.ToIndexed();
}

// Axial body with bulging end caps: a wide band on each cap and four narrow bands between them.
QImage DrawCapacitor7()
{
    Canvas canvas(230, 50, kGround);
    DrawLine(canvas, {0, 23}, {38, 23}, kLead, 3);
    DrawLine(canvas, {192, 23}, {229, 23}, kLead, 3);
    const QRect leftCap(QPoint(40, 3), QPoint(70, 46));
    const QRect middle(QPoint(71, 8), QPoint(158, 41));
    const QRect rightCap(QPoint(159, 3), QPoint(190, 46));
    DrawOutlined(
        canvas,
        [&](int x, int y) {
            return leftCap.contains(x, y) || middle.contains(x, y) || rightCap.contains(x, y);
        },
        kAxialBody, kEdge, Outline::SidesAndCorners);
    // Shading rows give the body its roundness. They stop a pixel short of the ends, so that
    // the area beside the left cap's band stays in one piece.
    for (const QRect& part : {leftCap, rightCap, middle})
        ShadeRows(canvas, part.adjusted(1, 0, -1, 0), kAxialBody, kAxialHighlight, kAxialShadow);
    canvas.Frame(QRect(QPoint(50, 3), QPoint(64, 46)), kAxialOutline, kAxialBody);
    for (const int left : {77, 97, 117, 137})
        canvas.Frame(QRect(QPoint(left, 8), QPoint(left + 9, 41)), kAxialOutline, kAxialBody);
    canvas.Frame(QRect(QPoint(165, 3), QPoint(174, 46)), kAxialOutline, kAxialBody);
    return canvas.ToIndexed();
}
