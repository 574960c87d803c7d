// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Lab.h"
#include "PhotoTypes.h"

#include <span>
#include <vector>

// The bands along a body's colour profile: stretches whose colour stands apart from the body's
// own colour next to them. The body's colour is the one most of the profile shares; it is
// followed along the body between the bands, since the light falls unevenly on it.

struct TBandFound
{
    double Start = 0; // profile positions, End past the last
    double End = 0;
    TLab Colour; // the band's middle, without its blurred edges
    TLab Body; // the body's colour beside it
    float Sheen = 1; // the band's sheen over the body's
    float Contrast = 0; // how far its colour is from the body's (ΔE)
    double Presence = 1;
};

struct TBandsFound
{
    TLab Body;
    TBodyColour BodyColour = TBodyColour::Unknown;
    std::vector<TBandFound> Bands;
};

// `colours` white-balanced, one a profile position, and each position's sheen.
TBandsFound FindBands(std::span<const TLab> colours, std::span<const float> sheen);

// The kind of body a colour is: the beige of carbon film, the blue of metal film, the green of
// some inductors, or another.
TBodyColour ClassifyBody(const TLab& colour);
