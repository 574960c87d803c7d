// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRgb>

// Colours as the reading compares them: linear RGB (light adds up in it, so white balance and
// averaging happen there) and CIELAB (distances in it roughly follow what the eye tells apart).

struct TLinear
{
    float R = 0;
    float G = 0;
    float B = 0;
    // Relative luminance (Rec. 709 primaries, as sRGB's).
    float Y() const { return 0.2126f * R + 0.7152f * G + 0.0722f * B; }
};

struct TLab
{
    float L = 0;
    float A = 0;
    float B = 0;
    float Chroma() const;
    // Hue angle in degrees, 0..360.
    float Hue() const;
};

// One sRGB channel (0..255) to linear light (0..1), through a table.
float LinearChannel(int value);
TLinear ToLinear(QRgb rgb);
// Linear RGB to CIELAB, D65 white (the sRGB white) at L = 100.
TLab ToLab(const TLinear& c);
TLab LabOf(QRgb rgb);
// Back to sRGB, each channel clamped; for showing a colour the reading saw.
QRgb ToRgb(const TLinear& c);
float DeltaE(const TLab& a, const TLab& b);
