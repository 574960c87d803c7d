// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkingPrior.h"

#include "ESeries.h"
#include "Element.h"

#include <optional>

namespace {

// The marking's tolerance in per cent when a ring shows one, the same both ways.
std::optional<TDecimal> TolerancePercent(const TSchemeInfo& info, std::span<const int> sel)
{
    for (int r = 0; r < info.RingCount && std::size_t(r) < sel.size(); ++r) {
        const TRingInfo& ring = info.Rings[std::size_t(r)];
        if (ring.Role != TRingRole::Tolerance || !info.Scheme->Rings[r]->Visible)
            continue;
        const int e = sel[std::size_t(r)];
        if (e <= 0 || std::size_t(e) >= ring.Extras.size() || !ring.Extras[std::size_t(e)])
            return std::nullopt;
        const TExtra& extra = *ring.Extras[std::size_t(e)];
        if (extra.Absolute || !(extra.Minus == extra.Plus))
            return std::nullopt;
        return extra.Plus;
    }
    // No tolerance ring: the part is ±20 %.
    return TDecimal::Of(20, 0);
}

// Penalties in nats. A value outside the series its tolerance calls for is rare but made (E24
// values are common in every tolerance); a value in no series at all is almost always a misread.
constexpr double kOutsideCalledSeries = -2.0;
constexpr double kOnlyInFinerSeries = -3.5;
constexpr double kInNoSeries = -5.0;
constexpr double kUncommonTolerance = -0.7; // ±10 %, ±2 %
constexpr double kRareTolerance = -1.5; // ±0.5 % and finer
constexpr double kRareResistance = -1.5;

} // namespace

double MarkingPrior(const TSchemeInfo& info, std::span<const int> sel, const TDecimal& value)
{
    double prior = 0;
    const std::optional<TDecimal> percent = TolerancePercent(info, sel);
    const TESeries called = percent ? SeriesForTolerance(*percent) : TESeries::None;
    if (!MadeInTolerance(called, value)) {
        if (InSeries(TESeries::E24, value))
            prior += kOutsideCalledSeries;
        else if (SmallestSeries(value) != TESeries::None)
            prior += kOnlyInFinerSeries;
        else
            prior += kInNoSeries;
    } else if (SmallestSeries(value) == TESeries::None) {
        prior += kInNoSeries;
    }

    if (percent) {
        const long double p = percent->ToLongDouble();
        if (p == 10 || p == 2)
            prior += kUncommonTolerance;
        else if (p < 1)
            prior += kRareTolerance;
    }

    if (info.Roles->Kind == TQuantityKind::Resistance) {
        const long double ohms = value.ToLongDouble();
        if (ohms < 1 || ohms > 1e7)
            prior += kRareResistance;
    }
    return prior;
}
