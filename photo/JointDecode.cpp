// SPDX-License-Identifier: GPL-3.0-or-later
#include "JointDecode.h"

#include "DirectionOdds.h"
#include "ESeries.h"
#include "Element.h"
#include "MarkingPrior.h"
#include "SchemeReading.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

namespace {

// Colours a ring may take that are at most this much less likely than its likeliest one (in
// nats) are looked at: e^-7 is about 1 in 1100, far below any colour worth proposing.
constexpr double kColourWindow = 7.0;
// At most this many colours per ring: 4^6 markings per ring count and direction.
constexpr std::size_t kColoursPerRing = 4;
// Odds are floored here so that one colour the image stage ruled out cannot rule out a marking
// the rest of the evidence asks for.
constexpr double kOddsFloor = 1e-4;
// Bands found beyond a scheme's largest ring count: the doubtful ones are dropped first.
constexpr int kMostBands = 8;
// Markings this much less likely than the best one found (e^-12, one in 160000) take no further
// part: they could not change a confidence shown in whole per cent.
constexpr double kWorthKeeping = 12.0;

struct TRingChoice
{
    int Entry = 0;
    double Score = 0;
};

struct TScored
{
    TCandidate Candidate;
    double Score = 0;
};

using TSel = std::array<int, kRingRows>;

bool IsOneEndScheme(const TSchemeInfo& info)
{
    for (const TRingInfo& ring : info.Rings) {
        if (ring.Role == TRingRole::Combination || ring.Role == TRingRole::Digits)
            return false;
    }
    return std::any_of(std::begin(info.Roles->OneEnd), std::end(info.Roles->OneEnd),
        [](bool oneEnd) { return oneEnd; });
}

// The colours ring `ring` may take for band odds `odds`, likeliest first.
std::vector<TRingChoice> RingChoices(const TRingInfo& ring, const TColourOdds& odds)
{
    std::vector<TRingChoice> choices;
    for (int e = 1; e < ring.Count; ++e) {
        const quint8 kind = ring.Kinds[std::size_t(e)];
        if (kind == pcNone || kind >= odds.size() || kind == pcPink)
            continue;
        choices.push_back({e, std::log(std::max(odds[kind], kOddsFloor))});
    }
    std::sort(choices.begin(), choices.end(),
        [](const TRingChoice& a, const TRingChoice& b) { return a.Score > b.Score; });
    if (!choices.empty()) {
        const double best = choices.front().Score;
        std::erase_if(
            choices, [&](const TRingChoice& c) { return c.Score < best - kColourWindow; });
        if (choices.size() > kColoursPerRing)
            choices.resize(kColoursPerRing);
    }
    return choices;
}

// The first package of the scheme that shows `count` rings, `body` when it does.
int BodyFor(const TSchemeInfo& info, int body, int count)
{
    const auto shows = [&](int b) {
        const std::vector<int> counts = BodyCounts(info, b);
        return std::find(counts.begin(), counts.end(), count) != counts.end();
    };
    if (body >= 0 && body < info.Scheme->Bodys.Count() && shows(body))
        return body;
    for (int b = 0; b < info.Scheme->Bodys.Count(); ++b) {
        if (shows(b))
            return b;
    }
    return -1;
}

class TDecoder
{
public:
    TDecoder(const TSchemeInfo& info, int body, std::span<const TBandSeen> bands)
        : FInfo(info)
        , FBody(body)
        , FBands(bands)
        , FOneEnd(IsOneEndScheme(info))
    { }

    // Every reading of the bands kept (indices into the bands, along the body) at a ring count
    // of the scheme, both ways round; `keptScore` is what keeping them and dropping the others
    // costs.
    void ReadKept(const std::vector<int>& kept, double keptScore)
    {
        const int count = int(kept.size());
        if (std::find(FInfo.Counts.begin(), FInfo.Counts.end(), count) == FInfo.Counts.end())
            return;
        const int body = BodyFor(FInfo, FBody, count);
        if (body < 0)
            return;
        FInfo.Scheme->OnRings(FInfo.Index, static_cast<quint8>(count));
        std::vector<int> rows;
        for (int r = 0; r < FInfo.RingCount; ++r) {
            if (FInfo.Scheme->Rings[r]->Visible)
                rows.push_back(r);
        }
        if (int(rows.size()) != count)
            return;

        std::vector<TBandSeen> seen;
        for (const int b : kept)
            seen.push_back(FBands[std::size_t(b)]);
        const TDirectionOdds direction = DirectionOdds(seen, FInfo.Roles->Roles[rows.back()]);
        for (const bool reversed : {false, true}) {
            if (reversed && !FOneEnd)
                continue;
            std::vector<int> order = kept;
            if (reversed)
                std::reverse(order.begin(), order.end());
            ReadOneWay(rows, order, body, count, reversed,
                keptScore + (reversed ? direction.Backward : direction.Forward));
        }
    }

    std::vector<TScored> Found;

private:
    void ReadOneWay(const std::vector<int>& rows, const std::vector<int>& order, int body,
        int count, bool reversed, double baseScore)
    {
        TWay way {rows, order, body, count, reversed, {}, {}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            way.Choices.push_back(
                RingChoices(FInfo.Rings[std::size_t(rows[i])], FBands[std::size_t(order[i])].Odds));
            if (way.Choices.back().empty())
                return;
        }
        // The best the rings from each place on can still add: a marking whose colours cannot
        // come near the best found so far is not looked at further.
        way.BestAfter.assign(rows.size() + 1, 0);
        for (std::size_t i = rows.size(); i-- > 0;)
            way.BestAfter[i] = way.BestAfter[i + 1] + way.Choices[i].front().Score;
        TSel sel {};
        Walk(way, 0, sel, baseScore);
    }

    struct TWay
    {
        const std::vector<int>& Rows;
        const std::vector<int>& Order;
        int Body;
        int Count;
        bool Reversed;
        std::vector<std::vector<TRingChoice>> Choices;
        std::vector<double> BestAfter;
    };

    void Walk(const TWay& way, std::size_t ring, TSel& sel, double score)
    {
        if (score + way.BestAfter[ring] < FBest - kWorthKeeping)
            return;
        if (ring == way.Rows.size()) {
            Consider(sel, way, score);
            return;
        }
        for (const TRingChoice& c : way.Choices[ring]) {
            sel[std::size_t(way.Rows[ring])] = c.Entry;
            Walk(way, ring + 1, sel, score + c.Score);
        }
        sel[std::size_t(way.Rows[ring])] = 0;
    }

    void Consider(const TSel& sel, const TWay& way, double score)
    {
        const TDecimal value = MarkingValue(FInfo, sel);
        if (value.IsZero())
            return;
        score += MarkingPrior(FInfo, sel, value);
        if (score < FBest - kWorthKeeping)
            return;
        FBest = std::max(FBest, score);
        TScored found;
        found.Score = score;
        TCandidate& c = found.Candidate;
        c.Scheme = FInfo.Index;
        c.Marking.Body = way.Body;
        c.Marking.RingCount = way.Count;
        std::copy(sel.begin(), sel.end(), c.Marking.Sel.begin());
        for (const int row : way.Rows)
            c.Colours.push_back(
                FInfo.Rings[std::size_t(row)].Kinds[std::size_t(sel[std::size_t(row)])]);
        c.Bands = way.Order;
        c.Reversed = way.Reversed;
        Found.push_back(std::move(found));
    }

    const TSchemeInfo& FInfo;
    int FBody;
    std::span<const TBandSeen> FBands;
    bool FOneEnd;
    double FBest = -std::numeric_limits<double>::infinity();
};

double PresenceScore(double presence, bool kept)
{
    const double p = std::clamp(presence, 0.02, 0.98);
    return std::log(kept ? p : 1 - p);
}

// The sets of bands read as rings: all of them, and all but any one or two, each with what
// keeping and dropping costs. A band the image stage doubts costs little to drop.
std::vector<std::pair<std::vector<int>, double>> KeptSets(std::span<const TBandSeen> bands)
{
    const int n = int(bands.size());
    std::vector<std::pair<std::vector<int>, double>> sets;
    const auto add = [&](int skipA, int skipB) {
        std::vector<int> kept;
        double score = 0;
        for (int b = 0; b < n; ++b) {
            const bool keep = b != skipA && b != skipB;
            score += PresenceScore(bands[std::size_t(b)].Presence, keep);
            if (keep)
                kept.push_back(b);
        }
        sets.emplace_back(std::move(kept), score);
    };
    add(-1, -1);
    for (int a = 0; a < n; ++a) {
        add(a, -1);
        for (int b = a + 1; b < n; ++b)
            add(a, b);
    }
    return sets;
}

} // namespace

bool IsBandScheme(int scheme)
{
    const TSchemeInfo* info = SchemeInfo(scheme);
    if (!info || !info->Roles)
        return false;
    const TQuantityKind kind = info->Roles->Kind;
    return (kind == TQuantityKind::Resistance || kind == TQuantityKind::Inductance)
        && IsOneEndScheme(*info);
}

int PhotoScheme(int current)
{
    if (IsBandScheme(current))
        return current;
    for (int s = 0; ElemList && s < ElemList->Count(); ++s) {
        const TSchemeInfo* info = SchemeInfo(s);
        if (info && info->Roles && info->Roles->Kind == TQuantityKind::Resistance
            && IsBandScheme(s))
            return s;
    }
    return 0;
}

std::vector<TCandidate> DecodeBands(
    int scheme, int body, std::span<const TBandSeen> bands, int count)
{
    const TSchemeInfo* info = SchemeInfo(scheme);
    if (!info || !info->Roles || !IsBandScheme(scheme) || bands.empty() || count <= 0)
        return {};
    // Far more bands than any marking has: keep the likeliest, in their order along the body.
    std::vector<TBandSeen> kept(bands.begin(), bands.end());
    if (int(kept.size()) > kMostBands) {
        std::vector<int> order(kept.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return kept[std::size_t(a)].Presence > kept[std::size_t(b)].Presence;
        });
        order.resize(kMostBands);
        std::sort(order.begin(), order.end());
        std::vector<TBandSeen> likeliest;
        for (const int i : order)
            likeliest.push_back(kept[std::size_t(i)]);
        kept = std::move(likeliest);
    }

    const TSchemeStateGuard guard(*info->Scheme);
    TDecoder decoder(*info, body, kept);
    // The likeliest sets first, so that the bound on what is worth looking at rises early.
    auto sets = KeptSets(kept);
    std::stable_sort(
        sets.begin(), sets.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [set, score] : sets)
        decoder.ReadKept(set, score);

    std::vector<TScored>& found = decoder.Found;
    std::sort(found.begin(), found.end(),
        [](const TScored& a, const TScored& b) { return a.Score > b.Score; });
    if (found.empty())
        return {};

    // The same marking reached by several readings (a palindrome both ways, a band dropped or
    // kept) is one candidate: its readings' odds add up.
    const double best = found.front().Score;
    std::erase_if(found, [&](const TScored& f) { return f.Score < best - kWorthKeeping; });
    double total = 0;
    std::map<std::pair<int, TSel>, std::size_t> seen;
    std::vector<std::pair<TCandidate, double>> merged;
    for (TScored& f : found) {
        const double weight = std::exp(f.Score - best);
        total += weight;
        TSel sel;
        std::copy(f.Candidate.Marking.Sel.begin(), f.Candidate.Marking.Sel.end(), sel.begin());
        const auto key = std::make_pair(f.Candidate.Marking.RingCount, sel);
        if (const auto it = seen.find(key); it != seen.end()) {
            merged[it->second].second += weight;
            continue;
        }
        seen.emplace(key, merged.size());
        merged.emplace_back(std::move(f.Candidate), weight);
    }
    std::stable_sort(merged.begin(), merged.end(),
        [](const auto& a, const auto& b) { return a.second > b.second; });

    std::vector<TCandidate> candidates;
    for (auto& [candidate, weight] : merged) {
        if (int(candidates.size()) == count)
            break;
        info->Scheme->OnRings(info->Index, static_cast<quint8>(candidate.Marking.RingCount));
        const TReading reading = ReadMarking(*info, candidate.Marking.Sel);
        if (!reading.IsValue())
            continue;
        candidate.Text = reading.Text;
        candidate.Confidence = weight / total;
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}
