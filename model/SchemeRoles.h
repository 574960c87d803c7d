// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ValueParser.h"

#include <QtGlobal>
#include <span>

class TElement;

// What each ring of a scheme means to the value finder and to the second opinion on a reading:
// which rings carry the value and which carry what else. The colours, their values and texts
// stay the catalogue's; only the meaning of a ring row is written down here.
enum class TRingRole : quint8 {
    None, // no ring in this row
    Digit, // one significant digit; the digit rings are read in ring order
    Digits, // both significant digits in one colour
    Multiplier, // a power of ten
    Combination, // one of the bands whose colours together name the value
    Tolerance,
    Voltage,
    TempCoefficient,
    Group, // temperature-coefficient group of a capacitor ("NPO")
    Purpose, // kind of resistor ("Резистор-предохранитель")
};

// Another name a user may write for a ring's text (C0G is NP0).
struct TPhraseAlias
{
    const char* Alias; // UTF-8
    const char* Text; // the entry's value text it stands for
};

struct TSchemeRoles
{
    const char* Group; // UTF-8, as the catalogue names the scheme
    const char* Name;
    TQuantityKind Kind;
    // Power of ten of the unit that the digits times the multiplier are in: 0 for ohms, -6 for
    // microfarads and microhenries, -12 for picofarads.
    int UnitExponent;
    TRingRole Roles[6];
    // Palette colour put into a ring the input says nothing about, when the marking at hand has
    // no colour there; 0 for the rings of the value.
    quint8 Defaults[6];
    // Per package: its rings sit in a row along the body and are read from one end, so they can
    // be read from the other end too. Dots in a square, or a dot between two halves, are not
    // read so.
    bool OneEnd[5];
    // Every value of the scheme is taken from a series by construction (one colour per E12
    // value, or a short fixed list), so naming the series says nothing.
    bool SeriesGiven;
    std::span<const TPhraseAlias> Aliases;
};

// The description of `scheme`, found by its group and name; null for a scheme not described.
const TSchemeRoles* RolesOf(const TElement& scheme);
