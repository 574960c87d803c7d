// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SchemeData.h"

// The digit rings that every digit-based scheme reads alike: the first digit never black, the
// later ones black for 0.
inline constexpr TColourRow kFirstDigit[] {
    {pcBrown, Int(1)},
    {pcRed, Int(2)},
    {pcOrange, Int(3)},
    {pcYellow, Int(4)},
    {pcGreen, Int(5)},
    {pcLightBlue, Int(6)},
    {pcViolet, Int(7)},
    {pcGrey, Int(8)},
    {pcWhite, Int(9)},
};

inline constexpr TColourRow kDigit[] {
    {pcBlack, Int(0)},
    {pcBrown, Int(1)},
    {pcRed, Int(2)},
    {pcOrange, Int(3)},
    {pcYellow, Int(4)},
    {pcGreen, Int(5)},
    {pcLightBlue, Int(6)},
    {pcViolet, Int(7)},
    {pcGrey, Int(8)},
    {pcWhite, Int(9)},
};
