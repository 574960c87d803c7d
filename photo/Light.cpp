// SPDX-License-Identifier: GPL-3.0-or-later
#include "Light.h"

#include <algorithm>
#include <cmath>
#include <vector>

TLight EstimateLight(std::span<const TLinear> background)
{
    TLight light;
    std::vector<TLinear> usable;
    usable.reserve(background.size());
    // Clipped samples lost their colour; very dark ones are shadow and noise.
    for (const TLinear& c : background)
        if (std::max({c.R, c.G, c.B}) < 0.97f && c.Y() > 0.02f)
            usable.push_back(c);
    if (usable.size() < 16)
        return light;
    // The brighter half: the lit background rather than dirt, print or the component's shadow.
    const auto mid = usable.begin() + static_cast<std::ptrdiff_t>(usable.size() / 2);
    std::nth_element(usable.begin(), mid, usable.end(),
        [](const TLinear& a, const TLinear& b) { return a.Y() > b.Y(); });
    TLinear sum;
    for (auto it = usable.begin(); it != mid; ++it) {
        sum.R += it->R;
        sum.G += it->G;
        sum.B += it->B;
    }
    if (sum.Y() <= 0)
        return light;
    TLinear white {sum.R / sum.Y(), sum.G / sum.Y(), sum.B / sum.Y()};
    if (!(white.R > 0 && white.G > 0 && white.B > 0))
        return light;
    // Light sources after the camera's own white balance lie along one line, from candle light
    // to blue sky: warm against cool, and little green or magenta. A background further out is
    // not grey but coloured (wood, a green cutting mat, a circuit board), and says little about
    // the light: it is trusted less the further out it lies.
    const float warm = std::log(white.R / white.B);
    const float green = std::log(white.G) - 0.5f * (std::log(white.R) + std::log(white.B));
    const auto fade = [](float x, float from, float to) {
        return std::clamp((to - std::abs(x)) / (to - from), 0.0f, 1.0f);
    };
    const float trust = fade(warm, 1.1f, 1.8f) * fade(green, 0.25f, 0.6f);
    // Candle light to blue sky at most: about 1.6 times more of one channel than another
    // relative to daylight, once white balance in the camera has had its go.
    constexpr float kMostCast = 1.6f;
    const float grey = 1.0f;
    const auto hold = [&](float v) { return std::clamp(v, grey / kMostCast, grey * kMostCast); };
    white = {hold(white.R), hold(white.G), hold(white.B)};
    const auto toward = [trust](float v) { return std::pow(v, trust); };
    white = {toward(white.R / white.Y()), toward(white.G / white.Y()), toward(white.B / white.Y())};
    const float y = white.Y();
    light.White = {white.R / y, white.G / y, white.B / y};
    light.Gain = {1 / light.White.R, 1 / light.White.G, 1 / light.White.B};
    return light;
}
