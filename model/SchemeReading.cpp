// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchemeReading.h"

#include "Element.h"
#include "MarkingText.h"
#include "Selection.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <set>

TSchemeStateGuard::TSchemeStateGuard(TElement& scheme)
    : FScheme(scheme)
    , FRingCount(scheme.RingCount)
{
    for (int r = 0; r < std::min(scheme.Rings.Count(), kRingRows); ++r)
        FVisible[std::size_t(r)] = scheme.Rings[r]->Visible;
}

TSchemeStateGuard::~TSchemeStateGuard()
{
    FScheme.RingCount = FRingCount;
    for (int r = 0; r < std::min(FScheme.Rings.Count(), kRingRows); ++r)
        FScheme.Rings[r]->Visible = FVisible[std::size_t(r)];
}

int TRingInfo::DigitBound(bool largest) const
{
    int bound = largest ? 0 : std::numeric_limits<int>::max();
    for (std::size_t e = 1; e < Digits.size(); ++e)
        bound = largest ? std::max(bound, Digits[e]) : std::min(bound, Digits[e]);
    return bound;
}

int TSchemeInfo::EntryOfKind(int ring, quint8 kind) const
{
    const std::vector<quint8>& kinds = Rings[std::size_t(ring)].Kinds;
    for (std::size_t e = 1; e < kinds.size(); ++e) {
        if (kinds[e] == kind)
            return int(e);
    }
    return 0;
}

namespace {

// Words of a text that a user may write alone for it: four letters or more, a trailing point
// dropped ("Высококач."), hyphenated words also in their parts.
QStringList WordsOf(const QString& text)
{
    QStringList words;
    for (QString word : text.split(u' ', Qt::SkipEmptyParts)) {
        while (word.endsWith(u'.'))
            word.chop(1);
        words << word;
        if (word.contains(u'-'))
            words << word.split(u'-', Qt::SkipEmptyParts);
    }
    words.removeIf([](const QString& w) { return w.size() < 4; });
    return words;
}

QString Folded(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        out += QChar(FoldForPhrase(c));
    return out;
}

// The texts of a group or purpose ring: each whole, its parts around a slash ("Y5S/N33"), its
// words that no other entry has, and the other names the scheme gives.
void AddPhrases(TSchemeInfo& info, int r, const TColList& ring)
{
    QStringList texts;
    for (int e = 1; e < ring.Count(); ++e)
        texts << ring.ValueText(e);
    QHash<QString, int> wordUse;
    for (const QString& text : texts) {
        QSet<QString> seen;
        for (const QString& word : WordsOf(text))
            seen.insert(Folded(word));
        for (const QString& word : seen)
            ++wordUse[word];
    }
    for (int e = 1; e < ring.Count(); ++e) {
        const QString& text = texts[e - 1];
        QStringList keys {text};
        if (text.contains(u'/'))
            keys << text.split(u'/', Qt::SkipEmptyParts);
        for (const QString& word : WordsOf(text)) {
            if (wordUse.value(Folded(word)) == 1)
                keys << word;
        }
        for (const TPhraseAlias& alias : info.Roles->Aliases) {
            if (text == MarkingText(alias.Text))
                keys << QString::fromUtf8(alias.Alias);
        }
        keys.removeDuplicates();
        for (const QString& key : keys)
            info.Phrases.push_back({key, r, e});
    }
}

long double MultiplierBound(const TRingInfo& ring, bool largest)
{
    long double bound = largest ? 0 : -1;
    for (std::size_t e = 1; e < ring.Numbers.size(); ++e) {
        const long double v = ring.Numbers[e].ToLongDouble();
        if (largest ? v > bound : (bound < 0 || v < bound))
            bound = v;
    }
    return bound;
}

// Value range of a digit scheme over its ring counts; the scheme is at its last count after.
void FindRange(TSchemeInfo& info)
{
    bool first = true;
    for (const int count : info.Counts) {
        info.Scheme->OnRings(info.Index, static_cast<quint8>(count));
        long double low = 0, high = 0, multLow = 1, multHigh = 1;
        for (int r = 0; r < info.RingCount; ++r) {
            const TRingInfo& ring = info.Rings[std::size_t(r)];
            if (!info.Scheme->Rings[r]->Visible)
                continue;
            if (ring.Role == TRingRole::Digit || ring.Role == TRingRole::Digits) {
                const bool both = ring.Role == TRingRole::Digits;
                low = (both ? 0 : low * 10) + ring.DigitBound(false);
                high = (both ? 0 : high * 10) + ring.DigitBound(true);
            } else if (ring.Role == TRingRole::Multiplier) {
                multLow = MultiplierBound(ring, false);
                multHigh = MultiplierBound(ring, true);
            }
        }
        const long double unit = std::pow(10.0L, static_cast<long double>(info.UnitExponent()));
        low *= multLow * unit;
        high *= multHigh * unit;
        if (first || low < info.Smallest)
            info.Smallest = low;
        if (first || high > info.Largest)
            info.Largest = high;
        first = false;
    }
}

// The valid combinations of a scheme whose bands together name the value, as its decoder says.
void FindCombinations(TSchemeInfo& info)
{
    std::vector<int> bands;
    std::array<int, kRingRows> sel {};
    for (int r = 0; r < info.RingCount; ++r) {
        if (info.Rings[std::size_t(r)].Role == TRingRole::Combination)
            bands.push_back(r);
        else if (info.Rings[std::size_t(r)].Count > 1)
            sel[std::size_t(r)] = 1;
    }
    if (bands.size() != 3 || info.Counts.empty())
        return;
    info.Scheme->OnRings(info.Index, static_cast<quint8>(info.Counts.front()));
    const auto count = [&](int i) { return info.Rings[std::size_t(bands[std::size_t(i)])].Count; };
    for (int a = 1; a < count(0); ++a) {
        for (int b = 1; b < count(1); ++b) {
            for (int c = 1; c < count(2); ++c) {
                sel[std::size_t(bands[0])] = a;
                sel[std::size_t(bands[1])] = b;
                sel[std::size_t(bands[2])] = c;
                const TReading reading = ReadMarking(info, sel);
                if (reading.IsValue() && !reading.Said.Value.IsZero())
                    info.Combinations.push_back({{a, b, c}, reading.Said.Value});
            }
        }
    }
    bool first = true;
    for (const TCombination& c : info.Combinations) {
        const long double v = c.Value.ToLongDouble();
        if (first || v < info.Smallest)
            info.Smallest = v;
        if (first || v > info.Largest)
            info.Largest = v;
        first = false;
    }
}

std::unique_ptr<TSchemeInfo> MakeInfo(int index)
{
    auto info = std::make_unique<TSchemeInfo>();
    TElement& scheme = *(*ElemList)[index];
    info->Index = index;
    info->Scheme = &scheme;
    info->Roles = RolesOf(scheme);
    if (!info->Roles)
        return info;
    info->RingCount = std::min(scheme.Rings.Count(), kRingRows);
    for (int r = 0; r < info->RingCount; ++r) {
        const TColList& ring = *scheme.Rings[r];
        TRingInfo& ri = info->Rings[std::size_t(r)];
        ri.Role = info->Roles->Roles[r];
        ri.Count = ring.Count();
        for (int e = 0; e < ring.Count(); ++e)
            ri.Kinds.push_back(ring[e]->Kind);
        switch (ri.Role) {
        case TRingRole::Digit:
        case TRingRole::Digits:
            ri.Digits.assign(std::size_t(ring.Count()), -1);
            for (int e = 1; e < ring.Count(); ++e)
                ri.Digits[std::size_t(e)] = int(ring[e]->Value.ToDouble());
            break;
        case TRingRole::Multiplier:
            ri.Numbers.resize(std::size_t(ring.Count()));
            for (int e = 1; e < ring.Count(); ++e)
                ri.Numbers[std::size_t(e)] = TDecimal::FromDouble(ring[e]->Value.ToDouble());
            break;
        case TRingRole::Tolerance:
        case TRingRole::Voltage:
        case TRingRole::TempCoefficient:
            ri.Extras.resize(std::size_t(ring.Count()));
            for (int e = 1; e < ring.Count(); ++e)
                ri.Extras[std::size_t(e)] = ParseExtra(ring.ValueText(e));
            break;
        case TRingRole::Group:
        case TRingRole::Purpose:
            AddPhrases(*info, r, ring);
            break;
        case TRingRole::None:
        case TRingRole::Combination:
            break;
        }
    }
    std::set<int> counts;
    for (int b = 0; b < scheme.Bodys.Count(); ++b) {
        for (int c = scheme.Bodys[b]->MinRings; c <= scheme.Bodys[b]->Count(); ++c)
            counts.insert(c);
    }
    info->Counts.assign(counts.begin(), counts.end());

    const TSchemeStateGuard guard(scheme);
    const bool combined = std::any_of(info->Rings.begin(), info->Rings.end(),
        [](const TRingInfo& r) { return r.Role == TRingRole::Combination; });
    if (combined)
        FindCombinations(*info);
    else
        FindRange(*info);
    return info;
}

} // namespace

const TSchemeInfo* SchemeInfo(int index)
{
    static quint64 madeFor = 0;
    static std::vector<std::unique_ptr<TSchemeInfo>> infos;
    if (!ElemList || index < 0 || index >= ElemList->Count())
        return nullptr;
    if (madeFor != ElemListGeneration()) {
        infos.clear();
        madeFor = ElemListGeneration();
    }
    if (infos.size() < std::size_t(ElemList->Count()))
        infos.resize(std::size_t(ElemList->Count()));
    std::unique_ptr<TSchemeInfo>& slot = infos[std::size_t(index)];
    if (!slot)
        slot = MakeInfo(index);
    return slot->Roles ? slot.get() : nullptr;
}

QString DecodeMarking(const TSchemeInfo& info, std::span<const int> sel)
{
    QString text;
    info.Scheme->OnValue(info.Index, sel, text);
    return text;
}

TReading ReadMarking(const TSchemeInfo& info, std::span<const int> sel)
{
    TReading reading;
    reading.Text = DecodeMarking(info, sel);
    reading.Said = ParseMarkingText(reading.Text, info.Phrases);
    if (reading.IsValue()
        && (reading.Said.Negative || reading.Said.Kind != info.Roles->Kind
            || reading.Said.Value.IsZero()))
        reading.Said.Error = reading.Text;
    return reading;
}

TDecimal MarkingValue(const TSchemeInfo& info, std::span<const int> sel)
{
    const TElement& scheme = *info.Scheme;
    const TSelection chosen(scheme, sel);
    if (!info.Combinations.empty()) {
        int band = 0;
        std::array<int, 3> bands {};
        for (int r = 0; r < info.RingCount && band < 3; ++r) {
            if (info.Rings[std::size_t(r)].Role == TRingRole::Combination)
                bands[std::size_t(band++)] = chosen.Selected(r);
        }
        for (const TCombination& c : info.Combinations) {
            if (c.Sel == bands)
                return c.Value;
        }
        return {};
    }
    quint64 digits = 0;
    TDecimal multiplier;
    for (int r = 0; r < info.RingCount; ++r) {
        const TRingInfo& ring = info.Rings[std::size_t(r)];
        if (!scheme.Rings[r]->Visible)
            continue;
        const int s = chosen.Selected(r);
        if (ring.Role == TRingRole::Digit || ring.Role == TRingRole::Digits) {
            if (s == 0)
                return {};
            digits = (ring.Role == TRingRole::Digits ? 0 : digits * 10)
                + quint64(std::max(0, ring.Digits[std::size_t(s)]));
        } else if (ring.Role == TRingRole::Multiplier) {
            if (s == 0)
                return {};
            multiplier = ring.Numbers[std::size_t(s)];
        }
    }
    return TDecimal::Of(digits, info.UnitExponent()).Times(multiplier);
}

std::vector<int> BodyCounts(const TSchemeInfo& info, int body)
{
    std::vector<int> counts;
    if (body < 0 || body >= info.Scheme->Bodys.Count())
        return counts;
    const TBody& b = *info.Scheme->Bodys[body];
    for (int c = b.MinRings; c <= b.Count(); ++c)
        counts.push_back(c);
    return counts;
}
