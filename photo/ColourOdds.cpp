// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourOdds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A band is judged against the body beside it rather than against fixed colours: the exposure
// has already brought the body to its usual lightness, and the band's chroma is scaled by how
// saturated the body came out against how saturated bodies of its kind usually are. Cameras
// differ mostly in that saturation (and in the contrast flare leaves): a red on a washed-out
// light-box photo and a red on a crisp one then land in the same place, while a brown stays
// well below either.
//
// Each paint is a range: lightness, chroma and hue angle with how far photos stray from each.
// The ranges were set wide enough to hold both bench photos of beige parts on a light box (low
// contrast, pinkish lacquer: red about L* 53 C* 62 h 33°, brown L* 50 C* 41 h 37°, black
// L* 30 C* 13, in the scaled chroma) and clean, contrasty pictures (brown as dark as L* 33,
// black L* 20, red h 27°). Neutral paints (black, grey, white, silver) carry a little of the
// body's tint from the lacquer over them and the light around, instead of a hue of their own.
struct TPaint
{
    quint8 Colour;
    float L, C, Hue; // Hue unused for neutral paints
    float SpreadL, SpreadC, SpreadHue;
    bool Neutral;
};

constexpr TPaint kPaints[] = {
    {pcBlack, 26, 0, 0, 9, 8, 0, true},
    {pcBrown, 44, 35, 39, 9, 11, 8, false},
    {pcRed, 48, 61, 30, 8, 9, 6, false},
    {pcOrange, 64, 66, 50, 8, 11, 6, false},
    {pcYellow, 78, 62, 87, 7, 13, 8, false},
    {pcGreen, 44, 30, 165, 9, 16, 25, false},
    {pcLightBlue, 40, 42, 275, 9, 16, 18, false},
    {pcViolet, 41, 42, 313, 8, 14, 12, false},
    {pcGrey, 60, 0, 0, 8, 7, 0, true},
    {pcWhite, 85, 0, 0, 8, 8, 0, true},
    {pcGold, 59, 42, 64, 7, 11, 9, false},
    {pcSilver, 66, 0, 0, 10, 8, 0, true},
};

// How much of the body's tint a neutral paint shows.
constexpr float kNeutralTint = 0.25f;

// The chroma a body of each kind usually shows once white-balanced: beige lacquer about 28
// (between a crisp photo's 22 and a light box's 34), light blue metal film about 30.
float TypicalChroma(TBodyColour body)
{
    switch (body) {
    case TBodyColour::Beige:
        return 28;
    case TBodyColour::Blue:
        return 30;
    case TBodyColour::Green:
        return 26;
    default:
        return 0;
    }
}

bool IsMetal(quint8 colour)
{
    return colour == pcGold || colour == pcSilver;
}

double HueApart(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360 - d);
}

} // namespace

TColourOdds ColourOdds(const TBandFound& band, TBodyColour body)
{
    // A saturation off by more than this is the body's own colour, not the camera's doing.
    const float typical = TypicalChroma(body);
    const float bodyChroma = band.Body.Chroma();
    // Half of a body's saturation is put down to the camera, half to the lacquer, which differs
    // between makers too.
    const float scale = typical > 0 && bodyChroma > 1
        ? std::clamp(std::sqrt(typical / bodyChroma), 0.75f, 1.35f)
        : 1.0f;
    const TLab c {band.Colour.L, band.Colour.A * scale, band.Colour.B * scale};
    const TLab tint {0, band.Body.A * scale * kNeutralTint, band.Body.B * scale * kNeutralTint};
    const double chroma = c.Chroma();
    const double hue = c.Hue();
    // A hue means little in a colour close to grey.
    const double hueWeight = chroma / (chroma + 10);
    // Metal shines: a band brighter at its top than the body's paint leans to gold and silver.
    // A dull one leans away from them only a little, since blur, a small picture or light from
    // all round hide the shine, and lacquer shines too.
    const double sheen = std::log(std::max(0.5f, band.Sheen));
    std::array<double, std::size(kPaints)> score {};
    for (size_t k = 0; k < std::size(kPaints); ++k) {
        const TPaint& p = kPaints[k];
        const double dl = (c.L - p.L) / p.SpreadL;
        double s = dl * dl;
        if (p.Neutral) {
            const double d = std::hypot(c.A - tint.A, c.B - tint.B) / p.SpreadC;
            s += d * d;
        } else {
            const double dc = (chroma - p.C) / p.SpreadC;
            const double dh = HueApart(hue, p.Hue) / p.SpreadHue;
            s += dc * dc + hueWeight * dh * dh;
        }
        score[k] = -0.5 * s;
        if (IsMetal(p.Colour))
            score[k] += 1.5 * std::clamp(sheen - 0.7, -0.3, 0.9);
    }
    const double top = *std::max_element(score.begin(), score.end());
    TColourOdds odds {};
    double sum = 0;
    for (size_t k = 0; k < std::size(kPaints); ++k) {
        const double p = std::exp(score[k] - top);
        odds[kPaints[k].Colour] = p;
        sum += p;
    }
    // On a blue body blue, grey and white bands stand out little against it and from each
    // other: part of the odds spread over them.
    const double floor = 0.01;
    for (const quint8 k : kBandColours)
        odds[k] = odds[k] / sum;
    if (body == TBodyColour::Blue) {
        const double spread
            = 0.25 * (odds[pcLightBlue] + odds[pcGrey] + odds[pcWhite] + odds[pcViolet]);
        for (const quint8 k : {pcLightBlue, pcGrey, pcWhite, pcViolet})
            odds[k] = 0.5 * odds[k] + 0.5 * spread;
    }
    double total = 0;
    for (const quint8 k : kBandColours) {
        odds[k] = (odds[k] + floor) / (1 + floor * kBandColours.size());
        total += odds[k];
    }
    for (const quint8 k : kBandColours)
        odds[k] /= total;
    return odds;
}
