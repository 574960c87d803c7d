// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkingHint.h"

#include "ESeries.h"
#include "Element.h"
#include "SchemeReading.h"

#include <QCoreApplication>
#include <optional>

namespace {

using TSel = std::array<int, kRingRows>;

// The same colours read from the other end: the rings that take part, in their order along the
// body, each get the colour of the ring at the mirrored place. Empty when a colour is not one
// its new ring offers, or the marking reads the same both ways.
std::optional<TSel> Reversed(const TSchemeInfo& info, const TSel& sel)
{
    std::vector<int> rings;
    for (int r = 0; r < info.RingCount; ++r) {
        if (info.Scheme->Rings[r]->Visible)
            rings.push_back(r);
    }
    TSel reversed = sel;
    const std::size_t n = rings.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int from = rings[n - 1 - i];
        const int s = sel[std::size_t(from)];
        const std::vector<quint8>& kinds = info.Rings[std::size_t(from)].Kinds;
        if (s <= 0 || std::size_t(s) >= kinds.size())
            return std::nullopt;
        const int entry = info.EntryOfKind(rings[i], kinds[std::size_t(s)]);
        if (entry == 0)
            return std::nullopt;
        reversed[std::size_t(rings[i])] = entry;
    }
    if (reversed == sel)
        return std::nullopt;
    return reversed;
}

// The series a reading's tolerance calls for, if it states one in per cent, the same both ways.
TESeries ToleranceSeries(const TParsedText& said)
{
    for (const TExtra& e : said.Extras) {
        if (e.Kind == TExtra::TKind::Tolerance && !e.Absolute && e.Minus == e.Plus)
            return SeriesForTolerance(e.Plus);
    }
    return TESeries::None;
}

QString FirstLine(const QString& text)
{
    const qsizetype end = text.indexOf(u'\n');
    return (end < 0 ? text : text.left(end)).simplified();
}

} // namespace

QString MarkingHint(int scheme, int body, int ringCount, std::span<const int> sel)
{
    const TSchemeInfo* info = SchemeInfo(scheme);
    if (!info || ringCount < 0 || ringCount > 255)
        return {};
    TSel marking {};
    for (std::size_t i = 0; i < marking.size() && i < sel.size(); ++i)
        marking[i] = sel[i];

    const TSchemeStateGuard guard(*info->Scheme);
    info->Scheme->OnRings(info->Index, static_cast<quint8>(ringCount));
    const TReading reading = ReadMarking(*info, marking);
    const TDecimal value = MarkingValue(*info, marking);
    if (!reading.IsValue() || value.IsZero())
        return {};

    const TESeries series = SmallestSeries(value);
    if (series == TESeries::None) {
        const bool oneEnd = body >= 0 && body < info->Scheme->Bodys.Count() && body < 5
            && info->Roles->OneEnd[body];
        if (const std::optional<TSel> other = oneEnd ? Reversed(*info, marking) : std::nullopt) {
            const TReading back = ReadMarking(*info, *other);
            const TESeries backSeries = SmallestSeries(MarkingValue(*info, *other));
            if (back.IsValue() && backSeries != TESeries::None)
                return QCoreApplication::translate("Hint", "С другого конца: %1 (%2)")
                    .arg(FirstLine(back.Text), SeriesName(backSeries));
        }
        return QCoreApplication::translate("Hint", "Нет в рядах E3–E192");
    }
    const TESeries called = ToleranceSeries(reading.Said);
    if (!MadeInTolerance(called, value))
        return QCoreApplication::translate("Hint", "Ряд %1; нет в ряду %2")
            .arg(SeriesName(series), SeriesName(called));
    if (info->Roles->SeriesGiven)
        return {};
    return QCoreApplication::translate("Hint", "Ряд %1").arg(SeriesName(series));
}
