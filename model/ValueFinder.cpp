// SPDX-License-Identifier: GPL-3.0-or-later
#include "ValueFinder.h"

#include "ESeries.h"
#include "Element.h"
#include "FixedFormat.h"
#include "SchemeReading.h"
#include "Value.h"

#include <QCoreApplication>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

namespace {

using TSel = std::array<int, kRingRows>;
using TRingList = QVarLengthArray<int, kRingRows>;
// Entries a ring may take; no ring lists more colours than the palette has.
using TEntryList = QVarLengthArray<int, 16>;

// Nearer than this counts as the same distance, so that binary noise does not decide between
// 4.7 and 4.8 for 4.75.
constexpr long double kDistanceStep = 1e-12L;
// Relative slack for comparing values computed in binary.
constexpr long double kSlack = 1e-12L;
// Non-exact candidates kept per ring count, the nearest first: the two on either side of the
// asked value and one more.
constexpr std::size_t kNearCandidates = 3;
// Combinations of colours tried for the rings the input names, per candidate.
constexpr int kMaxExtraCombinations = 256;

// Value rings set for one value at one ring count; the other rings are not touched.
struct TCandidate
{
    TSel Sel {};
    std::array<bool, kRingRows> Set {};
    TDecimal Value;
    bool Exact = false;
    qint64 Distance = 0; // relative, in kDistanceStep
    int Series = -1; // rank of the smallest series holding the value, 8 for none; -1 not known
};

using TCandidates = QVarLengthArray<TCandidate, 32>;

enum class TClass : quint8 { Exact, Shown, Near };

// A marking read back by the decoder, at one ring count.
struct TChecked
{
    int Count = 0;
    TSel Sel {};
    QString Text;
    TDecimal Value;
    int Scale = 0; // power of ten of the unit the decoder wrote
    bool StrictMismatch = false;
    TClass Class = TClass::Near;
    qint64 Distance = 0;
    int Series = 0;
};

int SeriesRank(const TDecimal& value)
{
    const TESeries s = SmallestSeries(value);
    return s == TESeries::None ? 8 : int(s);
}

qint64 DistanceSteps(const TDecimal& value, long double asked)
{
    const long double d = std::fabs(value.ToLongDouble() - asked) / asked / kDistanceStep;
    return d > 9e18L ? qint64(9e18) : qint64(std::llround(d));
}

QString KindMessage(TQuantityKind kind)
{
    switch (kind) {
    case TQuantityKind::Resistance:
        return QCoreApplication::translate("ValueEntry", "Это не сопротивление");
    case TQuantityKind::Capacitance:
        return QCoreApplication::translate("ValueEntry", "Это не емкость");
    case TQuantityKind::Inductance:
        return QCoreApplication::translate("ValueEntry", "Это не индуктивность");
    case TQuantityKind::Unknown:
        break;
    }
    return QCoreApplication::translate("ValueEntry", "Не понял значение");
}

// The digits of `n` spread over the digit rings `rings`, most significant first; false when a
// ring lacks a digit.
bool SpreadDigits(const TSchemeInfo& info, const TRingList& rings, quint64 n, TCandidate& c)
{
    for (auto it = rings.rbegin(); it != rings.rend(); ++it) {
        const int digit = int(n % 10);
        n /= 10;
        const std::vector<int>& digits = info.Rings[std::size_t(*it)].Digits;
        const auto found = std::find(digits.begin() + 1, digits.end(), digit);
        if (found == digits.end())
            return false;
        c.Sel[std::size_t(*it)] = int(found - digits.begin());
        c.Set[std::size_t(*it)] = true;
    }
    return n == 0;
}

// The number the digit rings show, formed from each ring's smallest or largest digit.
quint64 DigitBound(const TSchemeInfo& info, const TRingList& rings, bool largest)
{
    quint64 n = 0;
    for (const int r : rings)
        n = n * 10 + quint64(info.Rings[std::size_t(r)].DigitBound(largest));
    return n;
}

class TFinder
{
public:
    TFinder(const TSchemeInfo& info, const TParsedText& asked, const TMarking& current)
        : FInfo(info)
        , FAsked(asked)
        , FAskedValue(asked.Value.ToLongDouble())
        , FCarried(std::size_t(asked.Extras.size()), false)
    {
        const TElement& scheme = *info.Scheme;
        for (int r = 0; r < kRingRows; ++r) {
            const int s = current.Sel[std::size_t(r)];
            const int limit = r < scheme.Rings.Count() ? scheme.Rings[r]->Count() : 1 << 30;
            FCurrent[std::size_t(r)] = s >= 0 && s < limit ? s : 0;
        }
        FCurrentBody = current.Body;
        FCurrentCount = current.RingCount;
    }

    // Reads every candidate at every ring count: the exact ones first, the others only when no
    // exact one shows everything asked as asked. The current ring count comes first: such a
    // marking there, on the current package, cannot be bettered.
    void Search()
    {
        TElement& scheme = *FInfo.Scheme;
        std::vector<int> order = FInfo.Counts;
        const auto current = std::find(order.begin(), order.end(), FCurrentCount);
        const bool currentShown = current != order.end() && CurrentPackageShows(FCurrentCount);
        if (current != order.end())
            std::rotate(order.begin(), current, current + 1);
        const auto perfect = [&] {
            return std::any_of(FChecked.begin(), FChecked.end(),
                [](const TChecked& c) { return c.Class == TClass::Exact && !c.StrictMismatch; });
        };
        std::vector<TCandidates> byCount(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            scheme.OnRings(FInfo.Index, static_cast<quint8>(order[i]));
            byCount[i] = Candidates();
            for (const TCandidate& c : byCount[i]) {
                if (c.Exact)
                    Check(order[i], c);
            }
            if (i == 0 && currentShown && perfect())
                return;
        }
        if (perfect())
            return;
        for (std::size_t i = 0; i < order.size(); ++i) {
            scheme.OnRings(FInfo.Index, static_cast<quint8>(order[i]));
            for (const TCandidate& c : byCount[i]) {
                if (!c.Exact)
                    Check(order[i], c);
            }
        }
    }

    // The best marking read, with its package; null when none.
    const TChecked* Best(int& body) const
    {
        const TChecked* best = nullptr;
        auto key = [&](const TChecked& c, int b) {
            int changed = 0;
            for (int r = 0; r < FInfo.RingCount; ++r)
                changed += c.Sel[std::size_t(r)] != FCurrent[std::size_t(r)];
            return std::make_tuple(c.StrictMismatch, c.Class, b != FCurrentBody, c.Distance,
                c.Series, c.Count != FCurrentCount, c.Count, changed, b);
        };
        for (int b = 0; b < FInfo.Scheme->Bodys.Count(); ++b) {
            const TBody& package = *FInfo.Scheme->Bodys[b];
            for (const TChecked& c : FChecked) {
                if (c.Count < package.MinRings || c.Count > package.Count())
                    continue;
                if (!best || key(c, b) < key(*best, body)) {
                    best = &c;
                    body = b;
                }
            }
        }
        return best;
    }

    // Why nothing was found.
    QString Failure() const
    {
        if (FAnyValue) {
            for (std::size_t i = 0; i < FCarried.size(); ++i) {
                if (!FCarried[i]) {
                    const TExtra& e = FAsked.Extras[qsizetype(i)];
                    return QCoreApplication::translate("ValueEntry", "Схема не кодирует «%1»")
                        .arg(FAsked.Plain.mid(e.Start, e.Length));
                }
            }
            return QCoreApplication::translate("ValueEntry", "Такое сочетание не кодируется");
        }
        return QCoreApplication::translate("ValueEntry", "Вне возможностей схемы");
    }

private:
    // The values the value rings can show at the scheme's ring count that are the asked value or
    // lie next to it.
    TCandidates Candidates() const
    {
        TCandidates out;
        if (!FInfo.Combinations.empty()) {
            TRingList bands;
            for (int r = 0; r < FInfo.RingCount; ++r) {
                if (FInfo.Rings[std::size_t(r)].Role == TRingRole::Combination)
                    bands.push_back(r);
            }
            for (const TCombination& combination : FInfo.Combinations) {
                TCandidate c;
                for (qsizetype i = 0; i < bands.size() && i < 3; ++i) {
                    c.Sel[std::size_t(bands[i])] = combination.Sel[std::size_t(i)];
                    c.Set[std::size_t(bands[i])] = true;
                }
                Add(out, c, combination.Value);
            }
            return Trimmed(out);
        }

        const TElement& scheme = *FInfo.Scheme;
        TRingList digitRings;
        int bothRing = -1, multRing = -1;
        for (int r = 0; r < FInfo.RingCount; ++r) {
            if (!scheme.Rings[r]->Visible)
                continue;
            const TRingRole role = FInfo.Rings[std::size_t(r)].Role;
            if (role == TRingRole::Digit)
                digitRings.push_back(r);
            else if (role == TRingRole::Digits)
                bothRing = r;
            else if (role == TRingRole::Multiplier)
                multRing = r;
        }
        if (multRing < 0 || (digitRings.empty() && bothRing < 0))
            return out;
        const quint64 low = DigitBound(FInfo, digitRings, false);
        const quint64 high = DigitBound(FInfo, digitRings, true);
        const std::vector<TDecimal>& multipliers = FInfo.Rings[std::size_t(multRing)].Numbers;
        // Multipliers whose numbers lie a decade or more away from the asked value cannot give
        // the nearest one.
        const long double lowest = bothRing >= 0 ? 1 : static_cast<long double>(low) / 10;
        const long double highest = bothRing >= 0 ? 1000 : static_cast<long double>(high) * 10;
        for (std::size_t m = 1; m < multipliers.size(); ++m) {
            if (multipliers[m].IsZero())
                continue;
            const TDecimal scale = multipliers[m].Scaled(FInfo.UnitExponent());
            const long double wanted = FAskedValue / scale.ToLongDouble();
            if (wanted < lowest || wanted > highest)
                continue;
            TCandidate base;
            base.Sel[std::size_t(multRing)] = int(m);
            base.Set[std::size_t(multRing)] = true;
            if (bothRing >= 0) {
                AddBothDigits(out, base, bothRing, scale, wanted);
                continue;
            }
            // The two numbers of the digit rings on either side of the wanted one.
            const long double clamped
                = std::clamp(wanted, static_cast<long double>(low), static_cast<long double>(high));
            const quint64 below = quint64(std::floor(clamped));
            for (const quint64 n : {below, below + 1}) {
                if (n < low || n > high)
                    continue;
                TCandidate c = base;
                if (SpreadDigits(FInfo, digitRings, n, c))
                    Add(out, c, TDecimal::Of(n, 0).Times(scale));
            }
        }
        return Trimmed(out);
    }

    // For the ring that carries both digits: its numbers next to the wanted one.
    void AddBothDigits(TCandidates& out, const TCandidate& base, int ring, const TDecimal& scale,
        long double wanted) const
    {
        const std::vector<int>& digits = FInfo.Rings[std::size_t(ring)].Digits;
        int below = 0, above = 0;
        for (std::size_t e = 1; e < digits.size(); ++e) {
            const int d = digits[e];
            if (d <= wanted && (below == 0 || d > digits[std::size_t(below)]))
                below = int(e);
            if (d >= wanted && (above == 0 || d < digits[std::size_t(above)]))
                above = int(e);
        }
        for (const int e : {below, above == below ? 0 : above}) {
            if (e == 0)
                continue;
            TCandidate c = base;
            c.Sel[std::size_t(ring)] = e;
            c.Set[std::size_t(ring)] = true;
            Add(out, c, TDecimal::Of(quint64(digits[std::size_t(e)]), 0).Times(scale));
        }
    }

    void Add(TCandidates& out, TCandidate c, const TDecimal& value) const
    {
        c.Value = value;
        c.Exact = value == FAsked.Value;
        if (!c.Exact)
            c.Distance = DistanceSteps(value, FAskedValue);
        out.push_back(c);
    }

    // The exact candidates and the nearest others; between equally near values the one in the
    // smaller series first (4.7 before 4.8 for 4.75).
    static TCandidates Trimmed(TCandidates all)
    {
        const auto nearer = [](const TCandidate& a, const TCandidate& b) {
            return std::make_pair(!a.Exact, a.Distance) < std::make_pair(!b.Exact, b.Distance);
        };
        std::sort(all.begin(), all.end(), nearer);
        qsizetype keep = 0;
        while (keep < all.size() && all[keep].Exact)
            ++keep;
        // Ties at the last place kept stay in, so that the series can choose among them.
        qsizetype end = std::min(all.size(), keep + qsizetype(kNearCandidates));
        while (end > keep && end < all.size() && !nearer(all[end - 1], all[end]))
            ++end;
        all.resize(end);
        // Only values equally near need their series.
        for (qsizetype i = keep; i < end;) {
            qsizetype j = i + 1;
            while (j < end && all[j].Distance == all[i].Distance)
                ++j;
            if (j - i > 1) {
                for (qsizetype k = i; k < j; ++k)
                    all[k].Series = SeriesRank(all[k].Value);
                std::stable_sort(all.begin() + i, all.begin() + j,
                    [](const TCandidate& a, const TCandidate& b) { return a.Series < b.Series; });
            }
            i = j;
        }
        return all;
    }

    // The entries a ring of something else than the value may take, preferred first.
    TEntryList Options(int r) const
    {
        const TRingInfo& ring = FInfo.Rings[std::size_t(r)];
        const TExtra* asked = AskedFor(r);
        TEntryList options;
        const int current = FCurrent[std::size_t(r)];
        if (!asked) {
            if (current > 0 && current < ring.Count)
                options.push_back(current);
            else if (const quint8 kind = FInfo.Roles->Defaults[r])
                options.push_back(std::max(1, FInfo.EntryOfKind(r, kind)));
            else
                options.push_back(1);
            return options;
        }
        for (int e = 1; e < ring.Count; ++e) {
            const bool says = asked->Kind == TExtra::TKind::Phrase
                ? asked->Entry == e
                : std::size_t(e) < ring.Extras.size() && ring.Extras[std::size_t(e)]
                    && ExtraSaidBy(*asked, *ring.Extras[std::size_t(e)]);
            if (says)
                options.push_back(e);
        }
        // None of the ring's own texts says it: the decoder may still write it from the
        // marking as a whole ("±2пФ" below 10 pF), so every colour is tried.
        if (options.empty()) {
            for (int e = 1; e < ring.Count; ++e)
                options.push_back(e);
        }
        const auto at = std::find(options.begin(), options.end(), current);
        if (at != options.end())
            std::rotate(options.begin(), at, at + 1);
        return options;
    }

    bool CurrentPackageShows(int count) const
    {
        if (FCurrentBody < 0 || FCurrentBody >= FInfo.Scheme->Bodys.Count())
            return false;
        const TBody& body = *FInfo.Scheme->Bodys[FCurrentBody];
        return count >= body.MinRings && count <= body.Count();
    }

    // What the input asks of ring `r`, or null.
    const TExtra* AskedFor(int r) const
    {
        const TRingRole role = FInfo.Rings[std::size_t(r)].Role;
        for (const TExtra& e : FAsked.Extras) {
            const bool fits = (e.Kind == TExtra::TKind::Tolerance && role == TRingRole::Tolerance)
                || (e.Kind == TExtra::TKind::Voltage && role == TRingRole::Voltage)
                || (e.Kind == TExtra::TKind::TempCoefficient && role == TRingRole::TempCoefficient)
                || (e.Kind == TExtra::TKind::Phrase && e.Ring == r);
            if (fits)
                return &e;
        }
        return nullptr;
    }

    // Reads candidate `c` at ring count `count` (the scheme is at it) with the other rings as the
    // input and the current marking say, and keeps what the decoder confirms.
    void Check(int count, const TCandidate& c)
    {
        const TElement& scheme = *FInfo.Scheme;
        TRingList rings;
        QVarLengthArray<TEntryList, kRingRows> options;
        TSel sel = FCurrent;
        for (int r = 0; r < FInfo.RingCount; ++r) {
            if (c.Set[std::size_t(r)]) {
                sel[std::size_t(r)] = c.Sel[std::size_t(r)];
            } else if (scheme.Rings[r]->Visible) {
                rings.push_back(r);
                options.push_back(Options(r));
                sel[std::size_t(r)] = options.back().front();
            }
        }
        std::array<qsizetype, kRingRows> at {};
        for (int tried = 0; tried < kMaxExtraCombinations; ++tried) {
            for (qsizetype i = 0; i < rings.size(); ++i)
                sel[std::size_t(rings[i])] = options[i][at[std::size_t(i)]];
            if (Confirm(count, c, sel))
                return;
            qsizetype i = 0;
            for (; i < rings.size(); ++i) {
                if (++at[std::size_t(i)] < options[i].size())
                    break;
                at[std::size_t(i)] = 0;
            }
            if (i == rings.size())
                return;
        }
    }

    // Whether the decoder reads `sel` as the candidate's value with everything asked; kept if so.
    bool Confirm(int count, const TCandidate& c, const TSel& sel)
    {
        const TReading reading = ReadMarking(FInfo, sel);
        if (!reading.IsValue())
            return false;
        const TParsedText& said = reading.Said;
        // The decoder shows the value rounded to its last decimal; the candidate's value must
        // round to what it shows, or the candidate is not what it seemed.
        const int shown = said.Scale - said.Decimals;
        if (c.Value.RoundedAt(shown) != said.Value)
            return false;
        FAnyValue = true;
        bool all = true;
        for (qsizetype i = 0; i < FAsked.Extras.size(); ++i) {
            const bool carried = std::any_of(said.Extras.begin(), said.Extras.end(),
                [&](const TExtra& e) { return ExtraSaidBy(FAsked.Extras[i], e); });
            FCarried[std::size_t(i)] = FCarried[std::size_t(i)] || carried;
            all = all && carried;
        }
        if (!all)
            return false;

        TChecked checked;
        checked.Count = count;
        checked.Sel = sel;
        checked.Text = reading.Text;
        checked.Value = c.Value;
        checked.Scale = said.Scale;
        checked.Distance = c.Distance;
        checked.Series = c.Exact ? 0 : c.Series >= 0 ? c.Series : SeriesRank(c.Value);
        if (FAsked.Complete) {
            // A copied result says everything its marking carries, in the unit it was shown in.
            const bool extra
                = std::any_of(said.Extras.begin(), said.Extras.end(), [&](const TExtra& e) {
                      return std::none_of(FAsked.Extras.begin(), FAsked.Extras.end(),
                          [&](const TExtra& a) { return ExtraSaidBy(e, a); });
                  });
            checked.StrictMismatch = extra || (FAsked.ScaleWritten && FAsked.Scale != said.Scale);
        }
        if (c.Exact)
            checked.Class = TClass::Exact;
        else if (FAsked.Complete && FAsked.Value.RoundedAt(shown) == said.Value)
            checked.Class = TClass::Shown;
        FChecked.push_back(checked);
        return true;
    }

    const TSchemeInfo& FInfo;
    const TParsedText& FAsked;
    long double FAskedValue;
    TSel FCurrent {};
    int FCurrentBody = 0;
    int FCurrentCount = 0;
    std::vector<TChecked> FChecked;
    std::vector<bool> FCarried; // per asked extra: some marking read carried it
    bool FAnyValue = false;
};

// "−1.1 %": the relative difference with a real minus sign, one decimal, more when that shows
// nothing but zeros, and "%" as the language writes it after a number.
QString PercentText(long double relative)
{
    const long double percent = relative * 100;
    const double magnitude = double(std::fabs(percent));
    int decimals = 1;
    while (decimals < 6
        && FormatFixed(magnitude, 0, decimals).remove(DecimalSeparator()).toLongLong() == 0)
        ++decimals;
    const QString sign = percent < 0 ? QStringLiteral("\u2212") : QStringLiteral("+");
    return QCoreApplication::translate("ValueEntry", "%1 %", "a difference in per cent")
        .arg(sign + FormatFixed(magnitude, 0, decimals));
}

// The unit as the decoder wrote it after the number: "кOm", "мкФ".
QString UnitText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && !text[i].isLetter())
        ++i;
    qsizetype end = i;
    while (end < text.size() && text[end].isLetter())
        ++end;
    return text.sliced(i, end - i).toString();
}

} // namespace

TFoundMarking FindMarking(int scheme, QStringView input, const TMarking& current)
{
    TFoundMarking found;
    const TSchemeInfo* info = SchemeInfo(scheme);
    if (!info) {
        found.Message = QCoreApplication::translate(
            "ValueEntry", "Для этой схемы поиск по номиналу недоступен");
        return found;
    }
    const TParsedText asked = ParseMarkingText(input, info->Phrases);
    if (!asked.Error.isEmpty()) {
        found.Message = asked.Error;
        return found;
    }
    if (asked.Kind != TQuantityKind::Unknown && asked.Kind != info->Roles->Kind) {
        found.Message = KindMessage(info->Roles->Kind);
        return found;
    }
    if (asked.Negative || asked.Value.IsZero()) {
        found.Message
            = QCoreApplication::translate("ValueEntry", "Номинал должен быть больше нуля");
        return found;
    }
    // Farther than half the scheme's smallest or twice its largest value is out of its reach;
    // the slack keeps the bounds themselves in despite binary rounding.
    const long double value = asked.Value.ToLongDouble();
    if (!(value >= info->Smallest / 2 * (1 - kSlack)
            && value <= info->Largest * 2 * (1 + kSlack))) {
        found.Message = QCoreApplication::translate("ValueEntry", "Вне возможностей схемы");
        return found;
    }
    for (qsizetype i = 0; i < asked.Extras.size(); ++i) {
        for (qsizetype j = 0; j < i; ++j) {
            const TExtra& a = asked.Extras[i];
            const TExtra& b = asked.Extras[j];
            if (a.Kind == b.Kind && (a.Kind != TExtra::TKind::Phrase || a.Ring == b.Ring)
                && !ExtraSaidBy(a, b)) {
                found.Message
                    = QCoreApplication::translate("ValueEntry", "Два разных значения: «%1» и «%2»")
                          .arg(asked.Plain.mid(b.Start, b.Length),
                              asked.Plain.mid(a.Start, a.Length));
                return found;
            }
        }
    }

    TFinder finder(*info, asked, current);
    int body = 0;
    const TChecked* best = nullptr;
    {
        const TSchemeStateGuard guard(*info->Scheme);
        finder.Search();
        best = finder.Best(body);
    }
    if (!best) {
        found.Message = finder.Failure();
        return found;
    }
    const long double ratio = best->Value.ToLongDouble() / value;
    if (best->Class != TClass::Exact
        && !(ratio >= 0.5L * (1 - kSlack) && ratio <= 2 * (1 + kSlack))) {
        found.Message = QCoreApplication::translate("ValueEntry", "Вне возможностей схемы");
        return found;
    }
    found.Marking.Body = body;
    found.Marking.RingCount = best->Count;
    found.Marking.Sel = best->Sel;
    found.Text = best->Text;
    if (best->Class == TClass::Exact) {
        found.Status = TFoundMarking::TStatus::Exact;
    } else {
        found.Status = TFoundMarking::TStatus::Nearest;
        found.Message
            = QCoreApplication::translate("ValueEntry", "Точно не кодируется; ближайший %1 %2 (%3)")
                  .arg(best->Value.Scaled(-best->Scale).Text(DecimalSeparator()),
                      UnitText(best->Text), PercentText(ratio - 1));
    }
    return found;
}
