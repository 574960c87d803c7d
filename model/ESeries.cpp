// SPDX-License-Identifier: GPL-3.0-or-later
#include "ESeries.h"

#include <algorithm>
#include <span>

namespace {

// The published values of IEC 60063, as three significant digits. E3, E6 and E12 are every 8th,
// 4th and 2nd value of E24, and E48 and E96 every 4th and 2nd of E192, in the standard too.
// E24 keeps its historic values (2.7 to 4.7, 8.2), which the rounded formula 10^(i/24) does not
// give; E192 has 9.19 where the formula rounds to 9.20.
constexpr short kE24[] {100, 110, 120, 130, 150, 160, 180, 200, 220, 240, 270, 300, 330, 360, 390,
    430, 470, 510, 560, 620, 680, 750, 820, 910};

constexpr short kE192[] {100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118,
    120, 121, 123, 124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149,
    150, 152, 154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187,
    189, 191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291, 294,
    298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361, 365, 370,
    374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448, 453, 459, 464,
    470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556, 562, 569, 576, 583,
    590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690, 698, 706, 715, 723, 732,
    741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856, 866, 876, 887, 898, 909, 919,
    931, 942, 953, 965, 976, 988};

struct SeriesRow
{
    TESeries Series;
    const char* Name;
    std::span<const short> Base;
    int Stride;
};

constexpr SeriesRow kSeries[] {
    {TESeries::E3, "E3", kE24, 8},
    {TESeries::E6, "E6", kE24, 4},
    {TESeries::E12, "E12", kE24, 2},
    {TESeries::E24, "E24", kE24, 1},
    {TESeries::E48, "E48", kE192, 4},
    {TESeries::E96, "E96", kE192, 2},
    {TESeries::E192, "E192", kE192, 1},
};

const SeriesRow* Row(TESeries series)
{
    for (const SeriesRow& row : kSeries) {
        if (row.Series == series)
            return &row;
    }
    return nullptr;
}

// The significant digits of `value` as a number from 100 to 999, or -1 when it has more than
// three.
int ThreeDigits(const TDecimal& value)
{
    if (value.IsZero() || value.Truncated)
        return -1;
    const int count = value.DigitCount();
    if (count > 3)
        return -1;
    int digits = static_cast<int>(value.Digits);
    for (int i = count; i < 3; ++i)
        digits *= 10;
    return digits;
}

// Tolerance in hundredths of a per cent, the series it calls for, and the other series its parts
// are made in: makers sell ±2 % and finer parts in the E24 values as well as in their own series.
struct ToleranceRow
{
    int Hundredths; // 0: finer than ±1 %
    TESeries Series;
    TESeries Also;
};

constexpr ToleranceRow kTolerances[] {
    {2000, TESeries::E6, TESeries::None},
    {1000, TESeries::E12, TESeries::None},
    {500, TESeries::E24, TESeries::None},
    {200, TESeries::E48, TESeries::E24},
    {100, TESeries::E96, TESeries::E24},
    {0, TESeries::E192, TESeries::E24},
};

} // namespace

QString SeriesName(TESeries series)
{
    const SeriesRow* row = Row(series);
    return row ? QString::fromLatin1(row->Name) : QString();
}

bool InSeries(TESeries series, const TDecimal& value)
{
    const SeriesRow* row = Row(series);
    const int digits = ThreeDigits(value);
    if (!row || digits < 0)
        return false;
    const auto at = std::lower_bound(row->Base.begin(), row->Base.end(), digits);
    return at != row->Base.end() && *at == digits && (at - row->Base.begin()) % row->Stride == 0;
}

TESeries SmallestSeries(const TDecimal& value)
{
    for (const SeriesRow& row : kSeries) {
        if (InSeries(row.Series, value))
            return row.Series;
    }
    return TESeries::None;
}

TESeries SeriesForTolerance(const TDecimal& percent)
{
    if (percent.IsZero() || percent.Truncated)
        return TESeries::None;
    // Hundredths of a per cent; anything finer than 0.01 % counts as fine.
    const TDecimal hundredths = percent.Scaled(2);
    if (hundredths.Magnitude() > 6)
        return TESeries::None;
    if (hundredths.Exponent < 0)
        return TESeries::E192;
    long long h = static_cast<long long>(hundredths.Digits);
    for (int i = 0; i < hundredths.Exponent; ++i)
        h *= 10;
    for (const ToleranceRow& row : kTolerances) {
        if (row.Hundredths == h || (row.Hundredths == 0 && h < 100))
            return row.Series;
    }
    return TESeries::None;
}

bool MadeInTolerance(TESeries called, const TDecimal& value)
{
    for (const ToleranceRow& row : kTolerances) {
        if (row.Series == called)
            return InSeries(called, value) || InSeries(row.Also, value);
    }
    return true;
}
