// SPDX-License-Identifier: GPL-3.0-or-later
#include "BandFinder.h"

#include <algorithm>
#include <cmath>

namespace {

// A band's own colour is taken where its contrast with the body is at least this share of its
// highest.
constexpr float kPlateau = 0.8f;

float Apart(const TLab& p, const TLab& q)
{
    return std::hypot(p.L - q.L, p.A - q.A, p.B - q.B);
}

TLab Mean(std::span<const TLab> colours, int from, int to)
{
    TLab m;
    const int n = std::max(1, to - from);
    for (int i = from; i < to; ++i) {
        m.L += colours[static_cast<size_t>(i)].L;
        m.A += colours[static_cast<size_t>(i)].A;
        m.B += colours[static_cast<size_t>(i)].B;
    }
    return {m.L / static_cast<float>(n), m.A / static_cast<float>(n), m.B / static_cast<float>(n)};
}

// The colour most positions come near: for each position, how many others lie within reach.
TLab CommonColour(std::span<const TLab> colours, float reach)
{
    const auto n = static_cast<int>(colours.size());
    int best = 0, bestCount = -1;
    for (int i = 0; i < n; ++i) {
        int count = 0;
        for (int j = 0; j < n; ++j)
            count
                += Apart(colours[static_cast<size_t>(i)], colours[static_cast<size_t>(j)]) < reach;
        if (count > bestCount) {
            bestCount = count;
            best = i;
        }
    }
    TLab sum;
    int k = 0;
    for (const TLab& c : colours)
        if (Apart(c, colours[static_cast<size_t>(best)]) < reach) {
            sum.L += c.L;
            sum.A += c.A;
            sum.B += c.B;
            ++k;
        }
    return {sum.L / static_cast<float>(k), sum.A / static_cast<float>(k),
        sum.B / static_cast<float>(k)};
}

} // namespace

TBodyColour ClassifyBody(const TLab& c)
{
    const float chroma = c.Chroma();
    const float hue = c.Hue();
    if (chroma < 8)
        return TBodyColour::Other;
    if (hue >= 35 && hue < 105)
        return TBodyColour::Beige;
    if (hue >= 105 && hue < 200)
        return TBodyColour::Green;
    if (hue >= 200 && hue < 300)
        return TBodyColour::Blue;
    return TBodyColour::Other;
}

TBandsFound FindBands(std::span<const TLab> raw, std::span<const float> sheen)
{
    TBandsFound found;
    const auto n = static_cast<int>(raw.size());
    if (n < 8 || sheen.size() != raw.size())
        return found;
    // A light smoothing against noise, narrower than any band.
    std::vector<TLab> colours(raw.size());
    for (int i = 0; i < n; ++i)
        colours[static_cast<size_t>(i)] = Mean(raw, std::max(0, i - 1), std::min(n, i + 2));

    // The body's colour, then where the body shows (positions near it).
    constexpr float kBodyReach = 9;
    found.Body = CommonColour(colours, kBodyReach);
    found.BodyColour = ClassifyBody(found.Body);
    std::vector<bool> isBody(raw.size());
    for (int i = 0; i < n; ++i)
        isBody[static_cast<size_t>(i)]
            = Apart(colours[static_cast<size_t>(i)], found.Body) < 1.5f * kBodyReach;
    // The body's colour along it: the mean of its nearby body positions, so that light falling
    // off towards one end is not taken for a band.
    const int near = std::max(4, n / 8);
    std::vector<TLab> local(raw.size());
    std::vector<float> contrast(raw.size());
    for (int i = 0; i < n; ++i) {
        TLab sum;
        int k = 0;
        for (int j = std::max(0, i - near); j < std::min(n, i + near + 1); ++j)
            if (isBody[static_cast<size_t>(j)]) {
                sum.L += colours[static_cast<size_t>(j)].L;
                sum.A += colours[static_cast<size_t>(j)].A;
                sum.B += colours[static_cast<size_t>(j)].B;
                ++k;
            }
        local[static_cast<size_t>(i)] = k < 2
            ? found.Body
            : TLab {sum.L / static_cast<float>(k), sum.A / static_cast<float>(k),
                sum.B / static_cast<float>(k)};
        contrast[static_cast<size_t>(i)]
            = Apart(colours[static_cast<size_t>(i)], local[static_cast<size_t>(i)]);
    }
    // How much the body's own positions wander: the threshold stands well above that.
    std::vector<float> bodyContrast;
    for (int i = 0; i < n; ++i)
        if (isBody[static_cast<size_t>(i)])
            bodyContrast.push_back(contrast[static_cast<size_t>(i)]);
    std::sort(bodyContrast.begin(), bodyContrast.end());
    const float noise = bodyContrast.empty() ? 0 : bodyContrast[bodyContrast.size() / 2];
    const float threshold = std::max(8.0f, 3 * noise);

    // Runs above the threshold, widened while above half of it: a band's blurred edges, and
    // all of a band that differs from the body only a little (gold on beige).
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < n;) {
        if (contrast[static_cast<size_t>(i)] <= threshold) {
            ++i;
            continue;
        }
        int a = i, b = i;
        while (a > 0 && contrast[static_cast<size_t>(a - 1)] > 0.5f * threshold
            && (runs.empty() || a > runs.back().second))
            --a;
        while (b < n && contrast[static_cast<size_t>(b)] > 0.5f * threshold)
            ++b;
        runs.emplace_back(a, b);
        i = b;
    }
    // A run much wider than the others is two bands side by side: split where the colour
    // changes most.
    std::vector<int> widths;
    for (const auto& [a, b] : runs)
        widths.push_back(b - a);
    std::sort(widths.begin(), widths.end());
    const int typical = widths.empty() ? 0 : widths[widths.size() / 2];
    std::vector<std::pair<int, int>> split;
    for (const auto& [a, b] : runs) {
        if (b - a >= std::max(6, 2 * typical - 1)) {
            int cut = -1;
            float most = 0;
            for (int c = a + 2; c <= b - 2; ++c) {
                const float d
                    = Apart(Mean(raw, std::max(a, c - 3), c), Mean(raw, c, std::min(b, c + 3)));
                if (d > most) {
                    most = d;
                    cut = c;
                }
            }
            if (cut > 0 && most > 15) {
                split.emplace_back(a, cut);
                split.emplace_back(cut, b);
                continue;
            }
        }
        split.emplace_back(a, b);
    }
    float bodySheen = 0;
    {
        std::vector<float> s;
        for (int i = 0; i < n; ++i)
            if (isBody[static_cast<size_t>(i)])
                s.push_back(sheen[static_cast<size_t>(i)]);
        std::sort(s.begin(), s.end());
        bodySheen = s.empty() ? 1 : s[s.size() / 2];
    }
    for (const auto& [a, b] : split) {
        TBandFound band;
        band.Start = a;
        band.End = b;
        const int w = b - a;
        band.Body = Mean(local, a, b);
        float peak = 0, s = 0;
        for (int i = a; i < b; ++i) {
            peak = std::max(peak, contrast[static_cast<size_t>(i)]);
            s = std::max(s, sheen[static_cast<size_t>(i)]);
        }
        // Where the band shows most: its edges blur into the body, and in a blurred photo
        // little of a narrow band is left undiluted, far less than the middle of the run.
        {
            TLab sum;
            int k = 0;
            for (int i = a; i < b; ++i)
                if (contrast[static_cast<size_t>(i)] >= kPlateau * peak) {
                    sum.L += raw[static_cast<size_t>(i)].L;
                    sum.A += raw[static_cast<size_t>(i)].A;
                    sum.B += raw[static_cast<size_t>(i)].B;
                    ++k;
                }
            const auto count = static_cast<float>(std::max(1, k));
            band.Colour = {sum.L / count, sum.A / count, sum.B / count};
        }
        band.Contrast = peak;
        band.Sheen = s / std::max(0.01f, bodySheen);
        // Doubtful when barely above the threshold, a sliver, or at the very end of the body,
        // where its rounded cap darkens. A run as wide as the other bands is less doubtful: a
        // shadow or a glint is narrower, and a band that differs little from the body (gold on
        // beige lacquer, ΔE 10 or so) still has a band's width.
        double presence = std::clamp((peak - threshold) / threshold + 0.3, 0.0, 1.0);
        if (w >= std::max(3, 2 * typical / 3))
            presence = std::min(1.0, presence + 0.25);
        else if (w < std::max(2, typical / 2))
            presence *= 0.5;
        if (a <= n / 40 || b >= n - n / 40)
            presence *= 0.6;
        band.Presence = std::clamp(presence, 0.05, 1.0);
        found.Bands.push_back(band);
    }
    return found;
}
