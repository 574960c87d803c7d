// SPDX-License-Identifier: GPL-3.0-or-later
#include "BodyFinder.h"

#include "ColourProfile.h"
#include "Lab.h"
#include "Strip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Half a body is at least two pixels thick (in thirds of a pixel): thinner things are leads,
// wires, edges.
constexpr int kThickest = 6;
// Large enough to show a body a tenth of the photo long some twenty pixels long.
constexpr int kWorkSide = 320;

struct TGrid
{
    int W = 0;
    int H = 0;
    std::vector<TLab> Lab;
    const TLab& At(int x, int y) const
    {
        return Lab[static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x)];
    }
};

TGrid LabGrid(const QImage& image)
{
    TGrid g;
    g.W = image.width();
    g.H = image.height();
    g.Lab.reserve(static_cast<size_t>(g.W) * static_cast<size_t>(g.H));
    for (int y = 0; y < g.H; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < g.W; ++x)
            g.Lab.push_back(LabOf(line[x]));
    }
    return g;
}

float Median(std::vector<float>& v)
{
    if (v.empty())
        return 0;
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// The background near each pixel: the median colour of square cells, then the median of each
// cell's neighbourhood, so that a body covering a few cells does not count as background.
std::vector<TLab> Background(const TGrid& g, int cell)
{
    const int cw = (g.W + cell - 1) / cell;
    const int ch = (g.H + cell - 1) / cell;
    std::vector<TLab> cells(static_cast<size_t>(cw) * static_cast<size_t>(ch));
    std::vector<float> l, a, b;
    for (int cy = 0; cy < ch; ++cy)
        for (int cx = 0; cx < cw; ++cx) {
            l.clear();
            a.clear();
            b.clear();
            for (int y = cy * cell; y < std::min(g.H, (cy + 1) * cell); ++y)
                for (int x = cx * cell; x < std::min(g.W, (cx + 1) * cell); ++x) {
                    const TLab& p = g.At(x, y);
                    l.push_back(p.L);
                    a.push_back(p.A);
                    b.push_back(p.B);
                }
            cells[static_cast<size_t>(cy * cw + cx)] = {Median(l), Median(a), Median(b)};
        }
    std::vector<TLab> smooth(cells.size());
    for (int cy = 0; cy < ch; ++cy)
        for (int cx = 0; cx < cw; ++cx) {
            l.clear();
            a.clear();
            b.clear();
            for (int y = std::max(0, cy - 2); y <= std::min(ch - 1, cy + 2); ++y)
                for (int x = std::max(0, cx - 2); x <= std::min(cw - 1, cx + 2); ++x) {
                    const TLab& p = cells[static_cast<size_t>(y * cw + x)];
                    l.push_back(p.L);
                    a.push_back(p.A);
                    b.push_back(p.B);
                }
            smooth[static_cast<size_t>(cy * cw + cx)] = {Median(l), Median(a), Median(b)};
        }
    std::vector<TLab> out;
    out.reserve(g.Lab.size());
    for (int y = 0; y < g.H; ++y)
        for (int x = 0; x < g.W; ++x) {
            // Bilinear between cell centres, so that cell edges draw no lines into the mask.
            const float fx = std::clamp(
                (x + 0.5f) / static_cast<float>(cell) - 0.5f, 0.0f, static_cast<float>(cw - 1));
            const float fy = std::clamp(
                (y + 0.5f) / static_cast<float>(cell) - 0.5f, 0.0f, static_cast<float>(ch - 1));
            const int x0 = static_cast<int>(fx);
            const int y0 = static_cast<int>(fy);
            const int x1 = std::min(x0 + 1, cw - 1);
            const int y1 = std::min(y0 + 1, ch - 1);
            const float tx = fx - static_cast<float>(x0);
            const float ty = fy - static_cast<float>(y0);
            const auto at = [&](int i, int j) { return smooth[static_cast<size_t>(j * cw + i)]; };
            const auto mix = [&](auto get) {
                return (get(at(x0, y0)) * (1 - tx) + get(at(x1, y0)) * tx) * (1 - ty)
                    + (get(at(x0, y1)) * (1 - tx) + get(at(x1, y1)) * tx) * ty;
            };
            out.push_back({mix([](const TLab& p) { return p.L; }),
                mix([](const TLab& p) { return p.A; }), mix([](const TLab& p) { return p.B; })});
        }
    return out;
}

// Two-pass chamfer distance (3-4) to the nearest pixel outside the mask, in thirds of a pixel.
std::vector<int> Distance(const std::vector<quint8>& mask, int w, int h)
{
    constexpr int kFar = 1 << 20;
    std::vector<int> d(mask.size());
    const auto idx = [w](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    };
    const auto get
        = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h ? 0 : d[idx(x, y)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!mask[idx(x, y)]) {
                d[idx(x, y)] = 0;
                continue;
            }
            d[idx(x, y)] = std::min({kFar, get(x - 1, y) + 3, get(x, y - 1) + 3,
                get(x - 1, y - 1) + 4, get(x + 1, y - 1) + 4});
        }
    for (int y = h - 1; y >= 0; --y)
        for (int x = w - 1; x >= 0; --x) {
            if (!mask[idx(x, y)])
                continue;
            d[idx(x, y)] = std::min({d[idx(x, y)], get(x + 1, y) + 3, get(x, y + 1) + 3,
                get(x + 1, y + 1) + 4, get(x - 1, y + 1) + 4});
        }
    return d;
}

// The mask's values: outside, inside, and a hole filled.
constexpr quint8 kOutside = 0;
constexpr quint8 kInside = 1;
constexpr quint8 kFilled = 2;

// Specks of glare or a band as light as the background inside the body would cut its
// thickness short: small enclosed holes are filled (kFilled). Only those with thick walls, as a
// body has round its glare: the cells of a mesh of thin lines (a cutting mat's grid, a board's
// traces) stay open, or the mesh would become one thick blob swallowing the body. A wall is thin
// where a step of a few pixels out of the hole lands outside the mask beyond it.
void FillHoles(std::vector<quint8>& mask, int w, int h)
{
    constexpr int kWall = 3;
    const size_t most = mask.size() / 200 + 4;
    std::vector<quint8> seen(mask.size(), 0);
    std::vector<size_t> hole, stack;
    for (size_t start = 0; start < mask.size(); ++start) {
        if (mask[start] || seen[start])
            continue;
        hole.clear();
        stack.assign(1, start);
        seen[start] = 1;
        bool open = false;
        while (!stack.empty()) {
            const size_t i = stack.back();
            stack.pop_back();
            hole.push_back(i);
            const int x = static_cast<int>(i % static_cast<size_t>(w));
            const int y = static_cast<int>(i / static_cast<size_t>(w));
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1)
                open = true;
            const auto visit = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    return;
                const size_t k
                    = static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx);
                if (!mask[k] && !seen[k]) {
                    seen[k] = 1;
                    stack.push_back(k);
                }
            };
            visit(x + 1, y);
            visit(x - 1, y);
            visit(x, y + 1);
            visit(x, y - 1);
        }
        if (open || hole.size() > most)
            continue;
        // From the hole's rim, steps across the wall in each of the four directions: how many
        // land outside the mask again.
        std::array<int, 4> steps {}, leaks {};
        const auto at = [w](int x, int y) {
            return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        };
        constexpr std::array<QPoint, 4> kWays {
            QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
        for (const size_t i : hole) {
            const int x = static_cast<int>(i % static_cast<size_t>(w));
            const int y = static_cast<int>(i / static_cast<size_t>(w));
            for (size_t way = 0; way < kWays.size(); ++way) {
                const QPoint d = kWays[way];
                // The hole touches no picture edge, so its neighbours are all in the picture.
                if (mask[at(x + d.x(), y + d.y())] != kInside)
                    continue;
                const int nx = std::clamp(x + (kWall + 1) * d.x(), 0, w - 1);
                const int ny = std::clamp(y + (kWall + 1) * d.y(), 0, h - 1);
                ++steps[way];
                leaks[way] += mask[at(nx, ny)] != kInside;
            }
        }
        // Thick walls on two opposite sides at least: glare on a body, or a light band across
        // it between its darker rims. A mesh's cell has thin walls all round, and one beside a
        // body is walled thick on one side only.
        const auto walled
            = [&](size_t way) { return steps[way] > 0 && 2 * leaks[way] <= steps[way]; };
        if ((walled(0) && walled(1)) || (walled(2) && walled(3)))
            for (const size_t i : hole)
                mask[i] = kFilled;
    }
}

struct TCandidate
{
    TBodyAxis Axis;
    double Score = 0;
};

// Principal axis of a set of points: centre, unit direction, extents along and across.
struct TShape
{
    QPointF Centre;
    QPointF Dir;
    double Lo = 0, Hi = 0, Side = 0;
};

TShape ShapeOf(const std::vector<QPoint>& pts)
{
    TShape s;
    double mx = 0, my = 0;
    for (const QPoint& p : pts) {
        mx += p.x();
        my += p.y();
    }
    const auto n = static_cast<double>(pts.size());
    mx /= n;
    my /= n;
    double sxx = 0, syy = 0, sxy = 0;
    for (const QPoint& p : pts) {
        sxx += (p.x() - mx) * (p.x() - mx);
        syy += (p.y() - my) * (p.y() - my);
        sxy += (p.x() - mx) * (p.y() - my);
    }
    const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
    s.Centre = QPointF(mx, my);
    s.Dir = QPointF(std::cos(angle), std::sin(angle));
    double lo = 0, hi = 0, side = 0;
    for (const QPoint& p : pts) {
        const double t = (p.x() - mx) * s.Dir.x() + (p.y() - my) * s.Dir.y();
        const double q = -(p.x() - mx) * s.Dir.y() + (p.y() - my) * s.Dir.x();
        lo = std::min(lo, t);
        hi = std::max(hi, t);
        side = std::max(side, std::abs(q));
    }
    s.Lo = lo;
    s.Hi = hi;
    s.Side = side;
    return s;
}

struct TBanding
{
    // How much the colour changes along the shape: bands make a body's colour change in steps.
    double Along = 0;
    // How much the two sides of the axis differ at the same place along it: bands run across a
    // body from side to side, while things lying against each other differ side to side.
    double Across = 0;
    // How much its two ends differ: both ends of a body are its own colour (the end caps, past
    // the last band), while a disc with its leads, or a part with another beside it, are not.
    double Ends = 0;
};

TBanding Banding(const TGrid& g, const std::vector<QPoint>& pts, const TShape& s)
{
    constexpr int kBins = 24;
    // Per bin along the axis, per side of it (0 and 1) and both together (2).
    struct TSum
    {
        double L = 0, A = 0, B = 0, N = 0;
        void Add(const TLab& c)
        {
            L += c.L;
            A += c.A;
            B += c.B;
            N += 1;
        }
        TLab Mean() const
        {
            return {
                static_cast<float>(L / N), static_cast<float>(A / N), static_cast<float>(B / N)};
        }
    };
    std::array<std::array<TSum, 3>, kBins> bins {};
    for (const QPoint& p : pts) {
        const double dx = p.x() - s.Centre.x();
        const double dy = p.y() - s.Centre.y();
        const double t = dx * s.Dir.x() + dy * s.Dir.y();
        const double q = -dx * s.Dir.y() + dy * s.Dir.x();
        const int bin = std::clamp(
            static_cast<int>((t - s.Lo) / std::max(1e-6, s.Hi - s.Lo) * kBins), 0, kBins - 1);
        const TLab& c = g.At(p.x(), p.y());
        bins[static_cast<size_t>(bin)][2].Add(c);
        // The inner half of the width only: the body's own shadow, or a lead's, may lie along
        // one side of it.
        if (std::abs(q) >= 0.5 && std::abs(q) <= std::max(1.0, 0.5 * s.Side))
            bins[static_cast<size_t>(bin)][q < 0 ? 0 : 1].Add(c);
    }
    TSum all;
    int used = 0;
    for (const auto& bin : bins)
        if (bin[2].N > 0) {
            all.Add(bin[2].Mean());
            ++used;
        }
    TBanding banding;
    if (used < 2)
        return banding;
    const TLab mean = all.Mean();
    double var = 0, across = 0, weight = 0;
    for (const auto& bin : bins) {
        if (bin[2].N <= 0)
            continue;
        const TLab c = bin[2].Mean();
        var += (c.L - mean.L) * (c.L - mean.L) + (c.A - mean.A) * (c.A - mean.A)
            + (c.B - mean.B) * (c.B - mean.B);
        if (bin[0].N >= 2 && bin[1].N >= 2) {
            const TLab a = bin[0].Mean();
            const TLab b = bin[1].Mean();
            // The light falls on a round body from one side: lightness counts half.
            across += bin[2].N * std::hypot(0.5f * (a.L - b.L), a.A - b.A, a.B - b.B);
            weight += bin[2].N;
        }
    }
    // The outer twelfth at either end, where any bin of it was reached.
    constexpr int kEnd = kBins / 12;
    TSum first, last;
    for (int i = 0; i < kEnd; ++i) {
        if (bins[static_cast<size_t>(i)][2].N > 0)
            first.Add(bins[static_cast<size_t>(i)][2].Mean());
        if (bins[static_cast<size_t>(kBins - 1 - i)][2].N > 0)
            last.Add(bins[static_cast<size_t>(kBins - 1 - i)][2].Mean());
    }
    if (first.N > 0 && last.N > 0) {
        const TLab a = first.Mean();
        const TLab b = last.Mean();
        banding.Ends = std::hypot(0.5f * (a.L - b.L), a.A - b.A, a.B - b.B);
    }
    banding.Along = std::sqrt(var / used);
    banding.Across = weight > 0 ? across / weight : 0;
    return banding;
}

// The thick blobs of `mask` (at the work scale `scale` of the photo), each scored by how much it
// looks like a banded body.
void Candidates(
    const TGrid& g, std::vector<quint8> mask, double scale, std::vector<TCandidate>& found)
{
    const int w = g.W;
    const int h = g.H;
    FillHoles(mask, w, h);
    const std::vector<int> dist = Distance(mask, w, h);
    const auto idx = [w](int x, int y) {
        return static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
    };
    // Thick blobs, thickest first: each grows from its thickest point over the pixels at least
    // half as deep inside the mask, so a body joined by its leads to other things (a frame, the
    // picture's edge) still stands alone, and its leads fall away.
    std::vector<size_t> seeds;
    for (size_t i = 0; i < dist.size(); ++i)
        if (dist[i] >= kThickest)
            seeds.push_back(i);
    std::sort(seeds.begin(), seeds.end(), [&](size_t a, size_t b) { return dist[a] > dist[b]; });
    std::vector<quint8> taken(mask.size(), 0);
    std::vector<QPoint> stack;
    for (const size_t seed : seeds) {
        if (taken[seed])
            continue;
        const int best = dist[seed];
        const int core = best / 2;
        const QPoint top(static_cast<int>(seed % static_cast<size_t>(w)),
            static_cast<int>(seed / static_cast<size_t>(w)));
        std::vector<QPoint> body;
        bool edge = false;
        stack.assign(1, top);
        taken[seed] = 1;
        while (!stack.empty()) {
            const QPoint p = stack.back();
            stack.pop_back();
            body.push_back(p);
            // Its thick part reaches the picture's edge: cut off there, or the edge of a frame.
            const int border = std::min({p.x(), p.y(), w - 1 - p.x(), h - 1 - p.y()});
            if (3 * border <= dist[idx(p.x(), p.y())] + 3)
                edge = true;
            for (const QPoint& d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const QPoint q = p + d;
                if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h)
                    continue;
                const size_t k = idx(q.x(), q.y());
                if (dist[k] >= core && !taken[k]) {
                    taken[k] = 1;
                    stack.push_back(q);
                }
            }
        }
        const TShape s = ShapeOf(body);
        const double half = best / 3.0;
        const double length = s.Hi - s.Lo + half;
        const double width = 2 * s.Side + half;
        const double aspect = length / std::max(1.0, width);
        // Resistor and inductor bodies are two to five times as long as thick.
        // Size counts little: a large frame or shadow must not outweigh a small banded body.
        double score = std::sqrt(static_cast<double>(body.size()));
        if (aspect < 1.2)
            score *= 0.05;
        else if (aspect < 1.6)
            score *= 0.3;
        else if (aspect < 2)
            score *= 0.7;
        else if (aspect > 10)
            score *= 0.05;
        else if (aspect > 7)
            score *= 0.3;
        double meanL = 0, meanC = 0;
        for (const QPoint& p : body) {
            meanL += g.At(p.x(), p.y()).L;
            meanC += g.At(p.x(), p.y()).Chroma();
        }
        meanL /= static_cast<double>(body.size());
        meanC /= static_cast<double>(body.size());
        if (edge)
            score *= 0.1;
        // A glint or a lamp: bright and colourless.
        if (meanL > 88 && meanC < 10)
            score *= 0.05;
        const TBanding banding = Banding(g, body, s);
        score *= 0.2 + banding.Along / 10;
        const double split = banding.Across / (5 + banding.Along / 2);
        score /= 1 + split * split;
        // Gently: an outline may take in a lead or glare at an end.
        const double ends = banding.Ends / 40;
        score /= 1 + ends * ends;
        TCandidate c;
        const QPointF lo = s.Centre + s.Dir * (s.Lo - half / 2);
        const QPointF hi = s.Centre + s.Dir * (s.Hi + half / 2);
        c.Axis.End1 = (lo + QPointF(0.5, 0.5)) / scale;
        c.Axis.End2 = (hi + QPointF(0.5, 0.5)) / scale;
        c.Axis.Width = width / scale;
        c.Axis.AtEdge = edge;
        c.Score = score;
        found.push_back(c);
    }
}

} // namespace

TBodyAxis CropAxis(const QImage& image)
{
    // The structure tensor of the luminance: bands across the body make its gradients point
    // along the axis.
    const int w = image.width();
    const int h = image.height();
    double jxx = 0, jyy = 0, jxy = 0;
    for (int y = 1; y + 1 < h; ++y) {
        const auto* up = reinterpret_cast<const QRgb*>(image.constScanLine(y - 1));
        const auto* mid = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* down = reinterpret_cast<const QRgb*>(image.constScanLine(y + 1));
        for (int x = 1; x + 1 < w; ++x) {
            for (const int shift : {16, 8, 0}) {
                const auto channel
                    = [shift](QRgb c) { return static_cast<int>((c >> shift) & 0xFF); };
                const double gx = channel(mid[x + 1]) - channel(mid[x - 1]);
                const double gy = channel(down[x]) - channel(up[x]);
                jxx += gx * gx;
                jyy += gy * gy;
                jxy += gx * gy;
            }
        }
    }
    const QPointF centre(w / 2.0, h / 2.0);
    // From the centre to the image's edge either way, and across likewise.
    const auto reach = [&](QPointF d) {
        const double rx = std::abs(d.x()) > 1e-9 ? (w / 2.0) / std::abs(d.x()) : 1e18;
        const double ry = std::abs(d.y()) > 1e-9 ? (h / 2.0) / std::abs(d.y()) : 1e18;
        return std::min(rx, ry);
    };
    // The rounded body's shading across it is a gradient too, and along a short crop it can
    // outweigh the bands: the tensor's direction and the crop's two sides are each tried, and
    // the one along which the colour changes in the most steps wins. Shading across the body
    // rises and falls once; bands step up and down several times.
    const auto steps = [&](QPointF d) {
        const double along = reach(d);
        const double across = reach(QPointF(-d.y(), d.x()));
        constexpr int kColumns = 64;
        const double step = 2 * along / kColumns;
        if (!(step > 0) || !std::isfinite(along))
            return 0.0;
        const TStrip strip
            = SampleStrip(image, centre - d * along, centre + d * along, 0.4 * across, step);
        const std::vector<TProfilePoint> profile = ColourProfile(strip, 1.0);
        double total = 0;
        for (size_t i = 1; i < profile.size(); ++i)
            total += DeltaE(ToLab(profile[i].Colour), ToLab(profile[i - 1].Colour));
        return total;
    };
    double angle = 0.5 * std::atan2(2 * jxy, jxx - jyy);
    if (jxx + jyy <= 0)
        angle = w >= h ? 0 : std::numbers::pi / 2;
    double most = -1;
    for (const double a : {angle, 0.0, std::numbers::pi / 2}) {
        const double s = steps(QPointF(std::cos(a), std::sin(a)));
        if (s > most + 1e-9) {
            most = s;
            angle = a;
        }
    }
    const QPointF dir(std::cos(angle), std::sin(angle));
    const double along = reach(dir);
    const double across = reach(QPointF(-dir.y(), dir.x()));
    TBodyAxis axis;
    axis.End1 = centre - dir * along;
    axis.End2 = centre + dir * along;
    axis.Width = 2 * across;
    axis.FillsPhoto = true;
    return axis;
}

std::optional<TBodyAxis> FindBodyAxis(const QImage& image)
{
    if (image.width() < 4 || image.height() < 4)
        return std::nullopt;
    const double scale
        = std::min(1.0, static_cast<double>(kWorkSide) / std::max(image.width(), image.height()));
    const QImage work = scale < 1 ? image.scaled(std::max(1, qRound(image.width() * scale)),
                            std::max(1, qRound(image.height() * scale)), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation)
                                  : image;
    const TGrid g = LabGrid(work);
    const int w = g.W;
    const int h = g.H;
    const int cell = std::max(4, std::max(w, h) / 16);
    const std::vector<TLab> bg = Background(g, cell);

    // Shadows change lightness more than hue: darker counts half. A body lighter than what it
    // lies on (beige on wood, anything on a dark mat) is no shadow and counts in full, but for
    // the glare of a lamp, near white, which would join the body where it touches it.
    std::vector<float> diff(g.Lab.size());
    for (size_t i = 0; i < diff.size(); ++i) {
        const TLab& p = g.Lab[i];
        const TLab& q = bg[i];
        const bool lighter = p.L > q.L && p.L < 85;
        diff[i] = std::hypot((lighter ? 1.0f : 0.5f) * (p.L - q.L), p.A - q.A, p.B - q.B);
    }
    std::vector<float> sorted = diff;
    const float typical = Median(sorted);
    std::vector<TCandidate> found;
    size_t on = 0;
    // Clearly apart from the background's own texture, or from its noise on a plain one; and,
    // on a textured background, where a body's outline may break where the background looks
    // much like it (a beige body on light wood), again closer to the texture.
    constexpr float kFloor = 10;
    for (const float times : {4.0f, 2.5f}) {
        if (times < 4 && times * typical <= kFloor)
            break;
        const float threshold = std::max(kFloor, times * typical);
        std::vector<quint8> mask(diff.size());
        size_t count = 0;
        for (size_t i = 0; i < diff.size(); ++i) {
            mask[i] = diff[i] > threshold ? kInside : kOutside;
            count += mask[i];
        }
        if (on == 0)
            on = count;
        Candidates(g, std::move(mask), scale, found);
    }
    const auto best = std::max_element(found.begin(), found.end(),
        [](const TCandidate& a, const TCandidate& b) { return a.Score < b.Score; });
    // Nothing body-like (a speck of a band in a crop scores a few hundredths of a body), or the
    // "background" is mostly foreground: a crop of the body itself.
    constexpr double kFaintest = 2;
    if (best == found.end() || best->Score < kFaintest
        || static_cast<double>(on) > 0.5 * static_cast<double>(diff.size()))
        return std::nullopt;
    return best->Axis;
}
