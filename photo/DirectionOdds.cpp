// SPDX-License-Identifier: GPL-3.0-or-later
#include "DirectionOdds.h"

#include <algorithm>
#include <cmath>

namespace {

// Places along the body are fractions of its length; this keeps a band touching an end or its
// neighbour from making a ratio infinite.
constexpr double kPlaceFloor = 0.02;
// Weights of the two signs, and the cap on their sum: e^2.5 is about 12 to 1, short of what one
// clear colour says.
constexpr double kGapWeight = 1.2;
constexpr double kEndWeight = 0.8;
constexpr double kMostSay = 2.5;

double LogRatio(double a, double b)
{
    return std::log(std::max(a, kPlaceFloor) / std::max(b, kPlaceFloor));
}

} // namespace

TDirectionOdds DirectionOdds(std::span<const TBandSeen> bands, TRingRole lastRole)
{
    const std::size_t n = bands.size();
    if (n < 2)
        return {};
    // Positive: read from End1.
    double say = 0;
    const double fromEnd1 = bands.front().Start;
    const double fromEnd2 = 1 - bands.back().End;
    say += kEndWeight * LogRatio(fromEnd2, fromEnd1);
    if (n >= 4 && lastRole == TRingRole::Tolerance) {
        const double gapAfterFirst = bands[1].Start - bands[0].End;
        const double gapBeforeLast = bands[n - 1].Start - bands[n - 2].End;
        say += kGapWeight * LogRatio(gapBeforeLast, gapAfterFirst);
    }
    say = std::clamp(say, -kMostSay, kMostSay);
    // log of the logistic function, both ways.
    return {-std::log1p(std::exp(-say)), -std::log1p(std::exp(say))};
}
