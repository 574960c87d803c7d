// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SchemeData.h"

#include <span>

// The multiplier and tolerance rings of the resistor schemes: GOST and PANASONIC read them whole,
// PHILIPS without their last entries. Capacitor variant 2 reads the same multiplier without white,
// in picofarads.
inline constexpr TColourRow kMultiplierToWhite[] {
    {pcSilver, Cur(0.01)},
    {pcGold, Cur(0.1)},
    {pcBlack, Int(1)},
    {pcBrown, Int(10)},
    {pcRed, Int(100)},
    {pcOrange, Int(1000)},
    {pcYellow, Dbl(1e4)},
    {pcGreen, Dbl(1e5)},
    {pcLightBlue, Dbl(1e6)},
    {pcViolet, Dbl(1e7)},
    {pcGrey, Dbl(1e8)},
    {pcWhite, Dbl(1e9)},
};

// Without white: PHILIPS, and capacitor variant 2 in picofarads.
inline constexpr auto kMultiplierToGrey
    = std::span(kMultiplierToWhite).first(std::size(kMultiplierToWhite) - 1);
static_assert(std::span(kMultiplierToWhite).back().Kind == pcWhite);

inline constexpr TColourRow kResistorTolerance[] {
    {pcSilver, Int(10)},
    {pcGold, Int(5)},
    {pcBrown, Int(1)},
    {pcRed, Int(2)},
    {pcGreen, Cur(0.5)},
    {pcLightBlue, Cur(0.25)},
    {pcViolet, Cur(0.1)},
    {pcGrey, Cur(0.05)},
};
