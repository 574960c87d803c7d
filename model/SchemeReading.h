// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Decimal.h"
#include "SchemeRoles.h"
#include "ValueParser.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

class TElement;

// A scheme as the value finder and the second opinion see it: each ring's role and what each of
// its colours says, read once from the catalogue, and the decoder to read markings with.

constexpr int kRingRows = 6; // the window always passes six selections

// Keeps a scheme's ring count and its rings' Visible flags, and puts them back when it goes:
// looking at other ring counts must leave the catalogue as the window left it.
class TSchemeStateGuard
{
public:
    explicit TSchemeStateGuard(TElement& scheme);
    ~TSchemeStateGuard();
    TSchemeStateGuard(const TSchemeStateGuard&) = delete;
    TSchemeStateGuard& operator=(const TSchemeStateGuard&) = delete;

private:
    TElement& FScheme;
    quint8 FRingCount;
    std::array<bool, kRingRows> FVisible {};
};

struct TRingInfo
{
    TRingRole Role = TRingRole::None;
    int Count = 0; // entries, the empty one included
    // Digit, Digits: the number of each entry (entry 0 unused).
    std::vector<int> Digits;
    // Multiplier: the value of each entry.
    std::vector<TDecimal> Numbers;
    // Tolerance, Voltage, TempCoefficient: each entry's value text read as such.
    std::vector<std::optional<TExtra>> Extras;
    // Palette colour of each entry.
    std::vector<quint8> Kinds;

    // The smallest or largest number of a Digit or Digits ring.
    int DigitBound(bool largest) const;
};

// A combination of bands that names a value (film capacitors): its three entries and value.
struct TCombination
{
    std::array<int, 3> Sel {};
    TDecimal Value; // farads
};

class TSchemeInfo
{
public:
    int Index = -1;
    TElement* Scheme = nullptr;
    const TSchemeRoles* Roles = nullptr;
    int RingCount = 0; // rings of the scheme
    std::array<TRingInfo, kRingRows> Rings;
    // The group and purpose texts with their other spellings, and what each stands for.
    std::vector<TPhrase> Phrases;
    // The valid combinations, for a scheme whose value is a combination of bands.
    std::vector<TCombination> Combinations;
    // Ring counts some package shows, smallest first.
    std::vector<int> Counts;
    // Smallest and largest value a marking gives, in ohms, farads or henries.
    long double Smallest = 0;
    long double Largest = 0;

    // Power of ten that turns digits times multiplier into ohms, farads or henries.
    int UnitExponent() const { return Roles->UnitExponent; }
    // The first entry of `ring` with palette colour `kind`, or 0.
    int EntryOfKind(int ring, quint8 kind) const;
};

// The description of scheme `index` of the catalogue, made on first use and kept while the
// catalogue stays; null for an index out of range or a scheme not described. Making it reads
// the catalogue and, for a scheme of band combinations, runs its decoder; it leaves the
// catalogue as it was.
const TSchemeInfo* SchemeInfo(int index);

// The scheme's decoder on `sel` (six entries), at the ring count the scheme is at.
QString DecodeMarking(const TSchemeInfo& info, std::span<const int> sel);

// A marking read back: the decoder's text and what it says. Error is set when the text is no
// value ("Не хватает данных", "Недопустимая комбинация").
struct TReading
{
    QString Text;
    TParsedText Said;
    bool IsValue() const { return Said.Error.isEmpty(); }
};
TReading ReadMarking(const TSchemeInfo& info, std::span<const int> sel);

// The value a complete marking stands for at the scheme's ring count, in ohms, farads or
// henries: its digits times its multiplier, or its combination's value. The decoder shows it
// rounded; this is the number the colours mean. Zero when `sel` lacks a ring that takes part.
TDecimal MarkingValue(const TSchemeInfo& info, std::span<const int> sel);

// The ring counts package `body` shows, smallest first.
std::vector<int> BodyCounts(const TSchemeInfo& info, int body);
