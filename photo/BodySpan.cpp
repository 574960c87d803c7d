// SPDX-License-Identifier: GPL-3.0-or-later
#include "BodySpan.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

template <typename T> T MedianOf(std::vector<T>& v)
{
    if (v.empty())
        return T {};
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

} // namespace

std::optional<TBodySpan> FindBodySpan(const TStrip& strip)
{
    const int cols = strip.Columns;
    const int half = strip.HalfRows;
    if (cols < 8 || half < 4)
        return std::nullopt;
    // The outer sixth of the rows on either side is background (the strip is laid wider than
    // the body); its colour per column, taken over a few columns so a speck does not count.
    const int edgeRows = std::max(1, (2 * half + 1) / 6);
    // Each sample averaged with its eight neighbours first (in linear light): sensor noise in a
    // dim or small photo otherwise sets the threshold above a pale body's difference from pale
    // paper, and the body ends where its first pale stretch begins.
    const int rowsPer = strip.Rows();
    std::vector<TLab> lab(strip.Pixels.size());
    for (int u = 0; u < cols; ++u)
        for (int v = 0; v < rowsPer; ++v) {
            TLinear sum;
            int n = 0;
            for (int du = std::max(0, u - 1); du <= std::min(cols - 1, u + 1); ++du)
                for (int dv = std::max(0, v - 1); dv <= std::min(rowsPer - 1, v + 1); ++dv) {
                    const TLinear& p
                        = strip.Pixels[static_cast<size_t>(du) * static_cast<size_t>(rowsPer)
                            + static_cast<size_t>(dv)];
                    sum.R += p.R;
                    sum.G += p.G;
                    sum.B += p.B;
                    ++n;
                }
            const auto k = static_cast<float>(n);
            lab[static_cast<size_t>(u) * static_cast<size_t>(rowsPer) + static_cast<size_t>(v)]
                = ToLab({sum.R / k, sum.G / k, sum.B / k});
        }
    const auto at = [&](int u, int v) -> const TLab& {
        return lab[static_cast<size_t>(u) * static_cast<size_t>(strip.Rows())
            + static_cast<size_t>(v + half)];
    };
    // Each column's edge colour, then the median over a few columns either side.
    const auto edgeColours = [&](int first, int step) {
        std::vector<TLab> own(static_cast<size_t>(cols));
        std::vector<float> l, a, b;
        for (int u = 0; u < cols; ++u) {
            l.clear();
            a.clear();
            b.clear();
            for (int k = 0; k < edgeRows; ++k) {
                const TLab& p = at(u, first + step * k);
                l.push_back(p.L);
                a.push_back(p.A);
                b.push_back(p.B);
            }
            own[static_cast<size_t>(u)] = {MedianOf(l), MedianOf(a), MedianOf(b)};
        }
        std::vector<TLab> smooth(own.size());
        for (int u = 0; u < cols; ++u) {
            l.clear();
            a.clear();
            b.clear();
            for (int du = -3; du <= 3; ++du) {
                const TLab& p = own[static_cast<size_t>(std::clamp(u + du, 0, cols - 1))];
                l.push_back(p.L);
                a.push_back(p.A);
                b.push_back(p.B);
            }
            smooth[static_cast<size_t>(u)] = {MedianOf(l), MedianOf(a), MedianOf(b)};
        }
        return smooth;
    };
    const std::vector<TLab> edgeTop = edgeColours(-half, 1);
    const std::vector<TLab> edgeBottom = edgeColours(half, -1);
    // A pixel is the component when it differs from both edges' colours.
    const auto differs = [&](int u, int v) {
        const TLab& p = at(u, v);
        const auto d
            = [&](const TLab& q) { return std::hypot(0.5f * (p.L - q.L), p.A - q.A, p.B - q.B); };
        return std::min(d(edgeTop[static_cast<size_t>(u)]), d(edgeBottom[static_cast<size_t>(u)]));
    };
    std::vector<float> all;
    all.reserve(lab.size());
    for (int u = 0; u < cols; ++u)
        for (int v = -half; v <= half; ++v)
            all.push_back(differs(u, v));
    std::vector<float> sorted = all;
    const float threshold = std::max(10.0f, 4.0f * MedianOf(sorted));
    // Per column: how many rows are the component, and their middle. Counted rather than
    // measured edge to edge, since glare along the body or a band like the background leaves
    // gaps inside it, and a lead or a speck beside it adds but a few rows.
    std::vector<double> width(static_cast<size_t>(cols), 0);
    std::vector<double> middle(static_cast<size_t>(cols), 0);
    std::vector<int> rows;
    for (int u = 0; u < cols; ++u) {
        rows.clear();
        for (int v = -half; v <= half; ++v)
            if (all[static_cast<size_t>(u) * static_cast<size_t>(strip.Rows())
                    + static_cast<size_t>(v + half)]
                > threshold)
                rows.push_back(v);
        width[static_cast<size_t>(u)] = static_cast<double>(rows.size());
        middle[static_cast<size_t>(u)] = rows.empty() ? 0 : rows[rows.size() / 2];
    }
    std::vector<double> widths = width;
    std::sort(widths.begin(), widths.end());
    const double full = widths[static_cast<size_t>(0.9 * (cols - 1))];
    if (full < 3)
        return std::nullopt;
    // The longest run of thick columns, across short thin stretches (a band as light as the
    // background still has the body's thickness only in shape, not in colour).
    const double thick = 0.55 * full;
    const int maxGap = std::max(2, static_cast<int>(0.6 * full));
    int bestStart = -1, bestEnd = -1, start = -1, last = -1;
    for (int u = 0; u <= cols; ++u) {
        const bool isThick = u < cols && width[static_cast<size_t>(u)] >= thick;
        if (isThick) {
            if (start < 0 || u - last > maxGap + 1)
                start = u;
            last = u;
        }
        if (start >= 0 && (u == cols || (!isThick && u - last > maxGap))) {
            if (last - start > bestEnd - bestStart) {
                bestStart = start;
                bestEnd = last;
            }
            start = -1;
        }
    }
    if (bestStart < 0 || bestEnd - bestStart < 2)
        return std::nullopt;
    TBodySpan span;
    span.Start = bestStart;
    span.End = bestEnd + 1;
    std::vector<double> ws, cs;
    // A straight line through the middles of the thick columns.
    double n = 0, su = 0, sc = 0, suu = 0, suc = 0;
    for (int u = bestStart; u <= bestEnd; ++u) {
        if (width[static_cast<size_t>(u)] < thick)
            continue;
        ws.push_back(width[static_cast<size_t>(u)]);
        const double c = middle[static_cast<size_t>(u)];
        cs.push_back(c);
        n += 1;
        su += u;
        sc += c;
        suu += static_cast<double>(u) * u;
        suc += u * c;
    }
    span.HalfWidth = 0.5 * MedianOf(ws);
    span.Centre = MedianOf(cs);
    const double denom = n * suu - su * su;
    const double slope = denom > 0 ? (n * suc - su * sc) / denom : 0;
    // A body lies straight; a slope beyond a few degrees is the fit following a lead.
    const double s = std::clamp(slope, -0.15, 0.15);
    const double mid = 0.5 * (span.Start + span.End);
    span.CentreStart = span.Centre + s * (span.Start - mid);
    span.CentreEnd = span.Centre + s * (span.End - mid);
    return span;
}
