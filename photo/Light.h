// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Lab.h"

#include <span>

// The colour of the light, judged from the background around the component: whatever the
// component lies on (paper, a light box, a bench) is most often near grey, so its brighter part
// shows the light's colour. The correction is held within the range real light sources span, so
// that a coloured background tints the reading a little instead of turning it, and a background
// whose colour no light source gives (wood, a green mat) is hardly trusted at all.
struct TLight
{
    TLinear White {1, 1, 1}; // the light's colour, luminance 1
    TLinear Gain {1, 1, 1}; // per channel, turning White to grey of the same luminance

    TLinear Balance(const TLinear& c) const { return {c.R * Gain.R, c.G * Gain.G, c.B * Gain.B}; }
};

// From samples of the background; neutral when there are too few or all are dark or clipped.
TLight EstimateLight(std::span<const TLinear> background);
