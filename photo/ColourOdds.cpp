// SPDX-License-Identifier: GPL-3.0-or-later
#include "ColourOdds.h"

#include <algorithm>
#include <cmath>

namespace {

// Paint as photos show it once the body is brought to its usual lightness: lightness, a, b and
// how far photos stray from it in lightness and in the colour plane (a, b). Neutral colours
// keep a little warmth, as white balance from a background leaves it; green paint on resistors
// is a dark, bluish green.
struct TPaint
{
    quint8 Colour;
    float L, A, B;
    float SpreadL, SpreadAB;
};

constexpr TPaint kPaints[] = {
    {pcBlack, 27, 4, 6, 10, 9},
    {pcBrown, 46, 34, 29, 8, 10},
    {pcRed, 52, 61, 39, 8, 13},
    {pcOrange, 65, 45, 56, 10, 14},
    {pcYellow, 78, 4, 64, 11, 15},
    {pcGreen, 43, -24, 10, 12, 14},
    {pcLightBlue, 38, 4, -32, 12, 14},
    {pcViolet, 42, 26, -28, 10, 11},
    {pcGrey, 60, 2, 3, 9, 9},
    {pcWhite, 84, 2, 4, 8, 9},
    {pcGold, 60, 16, 38, 8, 10},
    {pcSilver, 65, 1, 2, 10, 9},
};

bool IsMetal(quint8 colour)
{
    return colour == pcGold || colour == pcSilver;
}

} // namespace

TColourOdds ColourOdds(const TBandFound& band, TBodyColour body)
{
    std::array<double, std::size(kPaints)> score {};
    const TLab& c = band.Colour;
    // Metal shines: a band brighter at its top than the body's paint leans to gold and silver;
    // a dull one leans away from them only a little, since blur and a small picture hide the
    // shine.
    const double sheen = std::log(std::max(0.5f, band.Sheen));
    for (size_t k = 0; k < std::size(kPaints); ++k) {
        const TPaint& p = kPaints[k];
        const double dl = (c.L - p.L) / p.SpreadL;
        const double da = (c.A - p.A) / p.SpreadAB;
        const double db = (c.B - p.B) / p.SpreadAB;
        score[k] = -0.5 * (dl * dl + da * da + db * db);
        if (IsMetal(p.Colour))
            score[k] += 3 * std::clamp(sheen - 0.9, -0.4, 0.9);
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
