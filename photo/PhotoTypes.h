// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RingCol.h"

#include <QColor>
#include <QLineF>
#include <QString>
#include <array>
#include <vector>

// What the photo reading sees, handed from the image stages to the joint decode and to the
// window. Positions are pixels of the photo as shown (EXIF orientation applied, before any
// scaling the reading does for itself).

// How likely each marking colour is for one band, indexed by TPaletteIndex: silver (1) to white
// (12) sum to 1; none (0) and pink (13) stay 0, since no band of a resistor or inductor is pink.
using TColourOdds = std::array<double, kPaletteSize + 1>;

// The twelve colours a band of a resistor or an inductor can have, in palette order.
inline constexpr std::array<quint8, 12> kBandColours {pcSilver, pcGold, pcBlack, pcBrown, pcRed,
    pcOrange, pcYellow, pcGreen, pcLightBlue, pcViolet, pcGrey, pcWhite};

// One band found on the body.
struct TBandSeen
{
    // Where it lies along the body, as a fraction of the body's length from End1 (0) to End2 (1).
    double Start = 0;
    double End = 0;
    TColourOdds Odds {};
    // How sure the reading is that this is a band at all, not a shadow or a glint (0..1).
    double Presence = 1;
};

enum class TBodyColour : quint8 { Unknown, Beige, Blue, Green, Other };

struct TBodySeen
{
    bool Found = false;
    // The ends of the body (not the leads) on its axis, in the photo's pixels.
    QPointF End1;
    QPointF End2;
    // The body's thickness across the axis, in the photo's pixels.
    double Width = 0;
    TBodyColour Colour = TBodyColour::Unknown;
    // The body's own colour as the camera saw it, and the light's colour the reading corrected
    // for (white balance), both as sRGB.
    QColor Shade;
    QColor Light;
};

struct TPhotoReading
{
    TBodySeen Body;
    // From End1 to End2.
    std::vector<TBandSeen> Bands;
    // When no body or no bands were found: why, one line in the program's language.
    QString Problem;
};
