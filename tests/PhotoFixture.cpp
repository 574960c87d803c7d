// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoFixture.h"

#include "RingCol.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

// Linear light: the picture is lit, blurred and tinted in it, and only then encoded as sRGB, as in
// a camera.
struct Rgb
{
    double r = 0;
    double g = 0;
    double b = 0;
};

Rgb operator+(Rgb a, Rgb b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b};
}

Rgb operator*(Rgb a, double k)
{
    return {a.r * k, a.g * k, a.b * k};
}

Rgb operator*(Rgb a, Rgb b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

Rgb Mix(Rgb a, Rgb b, double t)
{
    return a * (1 - t) + b * t;
}

double ToLinear(int level)
{
    const double s = level / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double EncodeLevel(double linear)
{
    const double l = std::clamp(linear, 0.0, 1.0);
    return 255 * (l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055);
}

// The encoding through a table, interpolated: a power a channel of every pixel is most of the
// time a photo takes to draw. The table is fine enough to stay within a hundredth of a level.
double ToLevel(double linear)
{
    constexpr int kSteps = 8192;
    static const std::vector<double> table = [] {
        std::vector<double> t(kSteps + 2);
        for (int i = 0; i <= kSteps + 1; ++i)
            t[std::size_t(i)] = EncodeLevel(double(i) / kSteps);
        return t;
    }();
    const double x = std::clamp(linear, 0.0, 1.0) * kSteps;
    const int i = std::min(int(x), kSteps - 1);
    const double f = x - i;
    return table[std::size_t(i)] * (1 - f) + table[std::size_t(i) + 1] * f;
}

Rgb Srgb(int r, int g, int b)
{
    return {ToLinear(r), ToLinear(g), ToLinear(b)};
}

double Clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

// The engine's numbers are the same with every standard library, the distributions of <random>
// are not: the same fixture must come out on Linux, Windows and in the browser.
class Dice
{
public:
    explicit Dice(quint32 seed)
        : m_engine(seed)
    { }
    double Uniform() { return (m_engine() >> 8) * (1.0 / 16777216.0); }
    double Uniform(double low, double high) { return low + (high - low) * Uniform(); }
    double Sign() { return Uniform() < 0.5 ? -1 : 1; }
    // Near enough a normal for sensor noise, and a good deal quicker than an exact one: the sum
    // of four uniform bytes of one draw (Irwin-Hall), scaled to a standard deviation of 1.
    double RoughNormal()
    {
        const quint32 r = m_engine();
        const int sum = int(r & 0xFF) + int((r >> 8) & 0xFF) + int((r >> 16) & 0xFF) + int(r >> 24);
        // Four bytes: mean 4 × 127.5, variance 4 × (256² − 1) / 12.
        return (sum - 510.0) / 147.80;
    }
    quint32 Next() { return m_engine(); }

private:
    std::mt19937 m_engine;
};

// Smooth value noise in 0..1 for textures: wood grain, paper, the body's mottling.
double Lattice(int x, int y, quint32 seed)
{
    quint32 h = seed * 0x9E3779B1u ^ quint32(x) * 0x85EBCA77u ^ quint32(y) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFFu) / 16777216.0;
}

double ValueNoise(double x, double y, quint32 seed)
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = SmoothStep(0, 1, x - fx);
    const double ty = SmoothStep(0, 1, y - fy);
    const double top = Lattice(ix, iy, seed) * (1 - tx) + Lattice(ix + 1, iy, seed) * tx;
    const double bottom = Lattice(ix, iy + 1, seed) * (1 - tx) + Lattice(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double Fractal(double x, double y, quint32 seed, int octaves)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * ValueNoise(x, y, seed + quint32(i) * 101u);
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / weight;
}

// How a paint looks to a phone camera in daylight, flat lit, in sRGB: duller and darker than the
// palette's display colours, which are idealised. Brown in particular comes out as a dark reddish
// brown close to red, violet close to blue, and grey and white take the body's tint. Gold and
// silver are metal: little diffuse colour, most of their light a tinted reflection that changes
// across the round body.
struct Paint
{
    Rgb albedo;
    Rgb reflection; // the metal's tint; black for a paint
};

Paint BandPaint(quint8 colour)
{
    switch (colour) {
    case pcSilver:
        return {Srgb(100, 102, 106), Srgb(178, 181, 188)};
    case pcGold:
        return {Srgb(108, 78, 36), Srgb(205, 152, 78)};
    case pcBlack:
        return {Srgb(36, 33, 31), {}};
    case pcBrown:
        return {Srgb(112, 52, 36), {}};
    case pcRed:
        return {Srgb(180, 38, 34), {}};
    case pcOrange:
        return {Srgb(228, 112, 38), {}};
    case pcYellow:
        return {Srgb(226, 192, 44), {}};
    case pcGreen:
        return {Srgb(42, 138, 70), {}};
    case pcLightBlue:
        return {Srgb(44, 94, 182), {}};
    case pcViolet:
        return {Srgb(118, 62, 148), {}};
    case pcGrey:
        return {Srgb(138, 138, 135), {}};
    case pcWhite:
        return {Srgb(236, 234, 226), {}};
    default:
        // Never a band colour: drawn so that it cannot pass for one.
        return {Srgb(255, 0, 255), {}};
    }
}

// The body's outline along its axis: u from 0 (End1) to 1 (End2), the radius as a fraction of the
// caps' radius.
struct Outline
{
    double capLength; // each cap, as a fraction of the length
    double waist; // the radius between the caps
    double tipRound; // how far the tips are rounded, as a fraction of the caps' radius
};

Outline BodyOutline(TFixtureBody body)
{
    switch (body) {
    case TFixtureBody::Beige:
        return {0.22, 0.84, 0.45};
    case TFixtureBody::Blue:
        return {0.17, 0.91, 0.35};
    case TFixtureBody::Green:
        break;
    }
    return {0.1, 1.0, 0.25};
}

Rgb BodyPaint(TFixtureBody body)
{
    switch (body) {
    case TFixtureBody::Beige:
        return Srgb(222, 186, 142);
    case TFixtureBody::Blue:
        return Srgb(110, 168, 214);
    case TFixtureBody::Green:
        break;
    }
    return Srgb(112, 176, 128);
}

struct Band
{
    double from; // along the body, in pixels from End1
    double to;
    Paint paint;
};

// Bands evenly stepped from near End1, the tolerance band (the fifth of six) further apart, the
// last near End2; three bands (no tolerance) keep to End1's side.
std::vector<Band> LayBands(const TFixtureSpec& spec, double length)
{
    const auto count = int(spec.Bands.size());
    std::vector<Band> bands;
    if (count == 0)
        return bands;
    const double width = (count >= 5 ? 0.068 : 0.085) * length;
    const double first = 0.16 * length;
    const double last = 0.84 * length;
    const int apart = count == 6 ? 4 : count >= 4 ? count - 1 : count;
    double step = 0.17 * length;
    if (count >= 4)
        step = (last - first) / (count - 1 + spec.ToleranceGap);
    for (int i = 0; i < count; ++i) {
        const double centre = first + step * i + (i >= apart ? step * spec.ToleranceGap : 0);
        const double half = (i == 0 && spec.WideFirst ? 1.9 : 1.0) * width / 2;
        bands.push_back({centre - half, centre + half, BandPaint(spec.Bands[std::size_t(i)])});
    }
    return bands;
}

// Where the scene's light comes from: up and to the left, as from a desk lamp.
struct Light
{
    double x = -0.42;
    double y = -0.62;
    double z = 0.66;
};

struct Scene
{
    TFixtureSpec spec;
    QPointF centre;
    double length = 0;
    double radius = 0;
    QPointF axis; // unit, End1 to End2
    QPointF across; // unit, a quarter turn from the axis
    Outline outline {};
    Rgb bodyPaint;
    std::vector<Band> bands;
    Rgb partLight; // the light on the part, before the cast
    double leadRadius = 0;
    // What the leads' metal mirrors of a bright background.
    Rgb mirrored;
    // Each lead's direction off the axis (slope) and its bend, End1's lead first.
    std::array<double, 2> leadSlope {};
    std::array<double, 2> leadBend {};
    double glareAt = 0;
    quint32 seed = 0;
};

// The body's radius at `u` pixels along it from End1; 0 off the body.
double RadiusAt(const Scene& s, double u)
{
    if (u <= 0 || u >= s.length)
        return 0;
    const double cap = s.outline.capLength * s.length;
    const double ease = 0.05 * s.length;
    const double between = SmoothStep(cap - ease, cap + ease, u)
        * (1 - SmoothStep(s.length - cap - ease, s.length - cap + ease, u));
    double r = s.radius * (1 - (1 - s.outline.waist) * between);
    const double round = s.outline.tipRound * s.radius;
    const double fromTip = std::min(u, s.length - u);
    if (fromTip < round) {
        const double t = (round - fromTip) / round;
        r *= std::sqrt(std::max(0.0, 1 - t * t));
    }
    return r;
}

// A point on a round surface `t` of its half-width off its middle line (-1..1), the middle line
// lying along `across`'s quarter turn: how much light it takes in and reflects.
struct Lit
{
    double diffuse;
    double specular;
    double facing; // the surface's slope toward the camera, 1 in the middle
};

Lit LightRound(const Scene& s, double t, double shininess)
{
    const Light light;
    const double norm = std::hypot(light.x, light.y, light.z);
    const double lx = light.x / norm;
    const double ly = light.y / norm;
    const double lz = light.z / norm;
    t = std::clamp(t, -1.0, 1.0);
    const double nz = std::sqrt(1 - t * t);
    const double nx = s.across.x() * t;
    const double ny = s.across.y() * t;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    // Blinn's half vector, the camera looking straight down.
    const double hx = lx;
    const double hy = ly;
    const double hz = lz + 1;
    const double hn = std::hypot(hx, hy, hz);
    const double nh = std::max(0.0, (nx * hx + ny * hy + nz * hz) / hn);
    return {diffuse, std::pow(nh, shininess), nz};
}

// How far a point (u along the axis from End1, v across it) is off the middle of the nearer lead,
// signed across; far off when no lead is near. Each lead leaves its end along the axis, then
// strays a little and bends, as leads do once handled.
double LeadOffset(const Scene& s, double u, double v)
{
    double nearest = 1e9;
    if (!s.spec.Leads)
        return nearest;
    const double start = s.spec.BodyShown ? 0.0 : s.length / 2;
    for (std::size_t side = 0; side < 2; ++side) {
        const double along = side == 0 ? start - u : u - (s.length - start);
        if (along < -0.04 * s.length || along > 4 * s.length)
            continue;
        const double a = std::max(0.0, along);
        const double middle = s.leadSlope[side] * a + s.leadBend[side] * a * a;
        const double gradient = s.leadSlope[side] + 2 * s.leadBend[side] * a;
        const double off = (v - middle) / std::sqrt(1 + gradient * gradient);
        if (std::abs(off) < std::abs(nearest))
            nearest = off;
    }
    return nearest;
}

struct Sample
{
    Rgb colour;
    bool covered = false;
};

// The part at a point of the photo: the body over its leads.
Sample ShadePart(const Scene& s, double x, double y)
{
    const QPointF p(x - s.centre.x(), y - s.centre.y());
    const double u = QPointF::dotProduct(p, s.axis) + s.length / 2;
    const double v = QPointF::dotProduct(p, s.across);

    if (s.spec.BodyShown) {
        const double r = RadiusAt(s, u);
        if (r > 0 && std::abs(v) < r) {
            const double t = v / r;
            Rgb paint = s.bodyPaint;
            Rgb reflection;
            for (const Band& band : s.bands) {
                if (u >= band.from && u < band.to) {
                    paint = band.paint.albedo;
                    reflection = band.paint.reflection;
                }
            }
            // Carbon-film lacquer is not even: a faint mottling.
            paint = paint * (0.94 + 0.12 * Fractal(u * 0.08, v * 0.08, s.seed + 7u, 3));
            Rgb colour;
            const bool metal = reflection.r > 0;
            if (metal) {
                // A metal mirrors the room: bright toward the light, dark on the far side, with a
                // wide sheen along the axis.
                const Lit lit = LightRound(s, t, 9);
                const double room = 0.2 + 0.8 * SmoothStep(-0.9, 0.7, lit.diffuse - 0.35);
                colour = paint * (0.25 + 0.5 * lit.diffuse) + reflection * (0.35 * room)
                    + reflection * (0.8 * lit.specular);
            } else {
                // Exposed for the body: only the highlight line comes near white.
                const Lit lit = LightRound(s, t, 40);
                colour = paint * (0.25 + 0.65 * lit.diffuse) + Rgb {1, 1, 1} * (0.2 * lit.specular);
            }
            if (s.spec.Glare) {
                const Lit lit = LightRound(s, t, 70);
                const double along = (u - s.glareAt) / (0.13 * s.length);
                colour = colour + Rgb {1, 1, 1} * (6.0 * lit.specular * std::exp(-along * along));
            }
            // The very rim turns away from the camera and reflects little.
            const Lit lit = LightRound(s, t, 1);
            colour = colour * (0.55 + 0.45 * std::sqrt(lit.facing));
            return {colour * s.partLight, true};
        }
    }

    if (!s.spec.Leads)
        return {};
    const double off = LeadOffset(s, u, v);
    if (std::abs(off) < s.leadRadius) {
        const Lit lit = LightRound(s, off / s.leadRadius, 20);
        const Rgb wire = Srgb(150, 152, 156);
        const Rgb colour = wire * (0.35 + 0.6 * lit.diffuse) + Rgb {1, 1, 1} * (0.7 * lit.specular);
        return {colour * s.partLight + s.mirrored * lit.facing, true};
    }
    return {};
}

// How much of the light the part keeps off the background at a point: its soft shadow, cast down
// and to the right, away from the lamp.
double ShadowAt(const Scene& s, double x, double y)
{
    const double dx = 0.12 * s.radius * 2;
    const double dy = 0.2 * s.radius * 2;
    const QPointF p(x - dx - s.centre.x(), y - dy - s.centre.y());
    const double u = QPointF::dotProduct(p, s.axis) + s.length / 2;
    const double across = QPointF::dotProduct(p, s.across);
    const double v = std::abs(across);
    double shadow = 0;
    if (s.spec.BodyShown) {
        const double outside
            = std::hypot(std::max({0.0, -u, u - s.length}), std::max(0.0, v - s.radius * 0.9));
        shadow = 0.42 * (1 - SmoothStep(0, 0.9 * s.radius, outside));
    }
    const double lead = std::abs(LeadOffset(s, u, across));
    shadow = std::max(shadow, 0.22 * (1 - SmoothStep(0, 3 * s.leadRadius, lead)));
    return shadow;
}

using Buffer = std::vector<Rgb>;

Buffer DrawPlain(const Scene& s, int w, int h)
{
    Buffer out(std::size_t(w) * std::size_t(h));
    const Rgb paper = Srgb(232, 229, 222);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The lamp lights the top left best.
            const double fx = double(x) / w - 0.3;
            const double fy = double(y) / h - 0.3;
            const double light = 1.0 - 0.35 * (fx * fx + fy * fy);
            const double grain = 0.97 + 0.06 * Fractal(x * 0.05, y * 0.05, s.seed + 11u, 3);
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)]
                = paper * (light * grain * (1 - ShadowAt(s, x, y)));
        }
    }
    return out;
}

// A light box as photographed: lit from below, so bright and even under the part, blue where the
// camera balanced for the room's warmer light; two lamps reflected in its face; its dark rim and
// the rough cloth around it along the top and left edges.
Buffer DrawLightBox(const Scene& s, int w, int h, Dice& dice)
{
    Buffer out(std::size_t(w) * std::size_t(h));
    const Rgb face = Srgb(158, 186, 222);
    const Rgb cloth = Srgb(150, 140, 118);
    const Rgb rim = Srgb(24, 26, 30);
    const double scale = w / 640.0;
    const std::array<QPointF, 2> lamps {
        QPointF(w * dice.Uniform(0.14, 0.24), h * dice.Uniform(0.4, 0.55)),
        QPointF(w * dice.Uniform(0.72, 0.82), h * dice.Uniform(0.4, 0.55))};
    const double lampRadius = 26 * scale;
    const double frame = 20 * scale;
    const double rimWidth = 6 * scale;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double fx = double(x) / w - 0.5;
            const double fy = double(y) / h - 0.5;
            Rgb c = face * (1.0 - 0.55 * (fx * fx + fy * fy));
            for (const QPointF& lamp : lamps) {
                const double d = std::hypot(x - lamp.x(), y - lamp.y()) / lampRadius;
                c = c + Rgb {1.3, 1.4, 1.5} * (2.5 * (1 - SmoothStep(0.6, 1.1, d)))
                    + face * (0.5 * std::exp(-0.5 * d * d / 4));
            }
            // The rim is not quite straight.
            const double edge = std::min(x, y) + 3 * scale * ValueNoise(x * 0.02, y * 0.02, s.seed);
            if (edge < frame + rimWidth) {
                const double roughness = Fractal(x * 0.35, y * 0.35, s.seed + 3u, 3);
                const Rgb surround = cloth * (0.55 + 0.7 * roughness);
                c = Mix(surround, rim, SmoothStep(frame - 1, frame + 1, edge));
            }
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = c;
        }
    }
    return out;
}

// A pixel painted with QPainter (premultiplied) laid over `under`, in linear light.
Rgb Over(Rgb under, QRgb painted)
{
    const double alpha = qAlpha(painted) / 255.0;
    if (alpha <= 0)
        return under;
    // Premultiplied: undo it before taking the paint's colour.
    const Rgb paint = Srgb(std::min(255, int(qRed(painted) / alpha)),
        std::min(255, int(qGreen(painted) / alpha)), std::min(255, int(qBlue(painted) / alpha)));
    return Mix(under, paint, alpha);
}

QImage Transparent(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// A surface (`surface(x, y)` its colour) with `art` painted on it, lit best at the top left by
// the lamp, the part's shadow on both.
template <typename Surface>
Buffer OnSurface(const Scene& s, int w, int h, const QImage& art, Surface surface)
{
    Buffer out(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double fx = double(x) / w - 0.3;
            const double fy = double(y) / h - 0.3;
            const double light = 1.0 - 0.3 * (fx * fx + fy * fy);
            const Rgb c = Over(surface(x, y), art.pixel(x, y));
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)]
                = c * (light * (1 - ShadowAt(s, x, y)));
        }
    return out;
}

// A green self-healing cutting mat, seen a little askew: fine pale grid lines a centimetre apart,
// every fifth heavier, and the pale scratches of old cuts.
Buffer DrawMat(const Scene& s, int w, int h, Dice& dice)
{
    QImage lines = Transparent(w, h);
    {
        QPainter painter(&lines);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(w / 2.0, h / 2.0);
        painter.rotate(dice.Uniform(-15, 15));
        const double cell = dice.Uniform(0.03, 0.045) * w;
        const int reach = int(std::ceil(0.75 * std::hypot(w, h) / cell));
        const QColor grid = QColor::fromRgb(0xFFB4D2BE);
        for (int i = -reach; i <= reach; ++i) {
            QPen pen(grid, (i % 5 == 0 ? 2.2 : 1.0) * w / 640.0);
            painter.setPen(pen);
            const double at = i * cell;
            const double far = reach * cell;
            painter.drawLine(QPointF(at, -far), QPointF(at, far));
            painter.drawLine(QPointF(-far, at), QPointF(far, at));
        }
        painter.setPen(QPen(QColor::fromRgb(0x8096B4A0), 0.8 * w / 640.0));
        for (int i = 0; i < 14; ++i) {
            const QPointF from(dice.Uniform(-0.5, 0.5) * w, dice.Uniform(-0.5, 0.5) * h);
            const double turn = dice.Uniform(0, std::numbers::pi);
            const double length = dice.Uniform(0.1, 0.5) * w;
            painter.drawLine(from, from + QPointF(std::cos(turn), std::sin(turn)) * length);
        }
    }
    const Rgb mat = Srgb(40, 106, 80);
    return OnSurface(s, w, h, lines, [&](int x, int y) {
        return mat * (0.94 + 0.12 * Fractal(x * 0.03, y * 0.03, s.seed + 13u, 3));
    });
}

// A populated circuit board: green solder mask over copper traces, tinned pads and vias, white
// silkscreen outlines and lettering, and a few parts of its own: a black chip with its pins, a
// blue ceramic capacitor, a yellow one.
Buffer DrawBoard(const Scene& s, int w, int h, Dice& dice)
{
    QImage art = Transparent(w, h);
    {
        QPainter painter(&art);
        painter.setRenderHint(QPainter::Antialiasing);
        const double unit = w / 640.0;
        // Traces, under the mask: a shade lighter than bare mask, running square and at 45°.
        const QColor trace = QColor::fromRgb(0xFF2E7E48);
        const QColor tin = QColor::fromRgb(0xFFC4C4BE);
        for (int i = 0; i < 26; ++i) {
            QPointF at(dice.Uniform(0, w), dice.Uniform(0, h));
            QPainterPath path(at);
            for (int leg = 0; leg < 3; ++leg) {
                const double turn = (dice.Next() % 8) * std::numbers::pi / 4;
                at += QPointF(std::cos(turn), std::sin(turn)) * dice.Uniform(20, 140) * unit;
                path.lineTo(at);
            }
            painter.setPen(
                QPen(trace, dice.Uniform(2, 7) * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(path);
            // Each trace ends on a pad or a via.
            painter.setPen(Qt::NoPen);
            painter.setBrush(tin);
            const double pad = dice.Uniform(3, 7) * unit;
            painter.drawEllipse(at, pad, pad);
            painter.setBrush(QColor::fromRgb(0xFF14321E));
            painter.drawEllipse(at, 0.4 * pad, 0.4 * pad);
        }
        // Silkscreen: the outlines of parts not fitted, and lettering.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor::fromRgb(0xFFEDEDE6), 1.6 * unit));
        for (int i = 0; i < 8; ++i) {
            const QPointF at(dice.Uniform(0, w), dice.Uniform(0, h));
            const double a = dice.Uniform(20, 70) * unit;
            const double b = dice.Uniform(8, 24) * unit;
            if (dice.Next() % 2 == 0)
                painter.drawRect(QRectF(at, QSizeF(a, b)));
            else
                painter.drawRect(QRectF(at, QSizeF(b, a)));
            // Lettering beside it: short strokes of a letter's height.
            for (int k = 0; k < 4; ++k) {
                const QPointF letter = at + QPointF((k * 7 - 2) * unit, -10 * unit);
                painter.drawLine(letter, letter + QPointF(dice.Uniform(-3, 3), 7) * unit);
            }
        }
        // Parts of the board's own: a chip with its pins along both long sides, two discs.
        painter.save();
        painter.translate(dice.Uniform(0.1, 0.35) * w, dice.Uniform(0.65, 0.9) * h);
        painter.rotate(dice.Uniform(-20, 20));
        const double chip = 90 * unit;
        painter.setPen(Qt::NoPen);
        painter.setBrush(tin);
        for (int pin = 0; pin < 8; ++pin) {
            const double x = -chip / 2 + (pin + 0.5) * chip / 8 - 2.5 * unit;
            painter.drawRect(QRectF(x, -24 * unit, 5 * unit, 48 * unit));
        }
        painter.setBrush(QColor::fromRgb(0xFF26262A));
        painter.drawRect(QRectF(-chip / 2, -17 * unit, chip, 34 * unit));
        painter.restore();
        for (const QRgb disc : {0xFF3A62A8u, 0xFFD8A838u}) {
            painter.setBrush(QColor::fromRgb(disc));
            const QPointF at(dice.Uniform(0.6, 0.92) * w, dice.Uniform(0.1, 0.9) * h);
            const double r = dice.Uniform(12, 20) * unit;
            painter.drawEllipse(at, r, r * dice.Uniform(0.8, 1.0));
        }
    }
    const Rgb mask = Srgb(30, 98, 56);
    return OnSurface(s, w, h, art, [&](int, int) { return mask; });
}

// Other parts lying about, as on a bench: an electrolytic capacitor on its side (a dark blue can
// with a pale stripe along it, both leads out of one end), a ceramic disc capacitor with its two
// leads, a black diode and cut-off lead ends. None nearer the part's middle than its own length.
void DrawNeighbours(const Scene& s, Buffer& image, int w, int h, Dice& dice)
{
    QImage parts = Transparent(w, h);
    {
        QPainter painter(&parts);
        painter.setRenderHint(QPainter::Antialiasing);
        const double unit = s.length / 150.0;
        const auto place = [&] {
            for (;;) {
                const QPointF at(dice.Uniform(0.08, 0.92) * w, dice.Uniform(0.08, 0.92) * h);
                if (QLineF(at, s.centre).length() > s.length)
                    return at;
            }
        };
        const QColor wire = QColor::fromRgb(0xFF9A9CA0);
        const auto leads = [&](QPointF from, double turn, double length, double apart) {
            painter.setPen(QPen(wire, 2.4 * unit, Qt::SolidLine, Qt::RoundCap));
            const QPointF along(std::cos(turn), std::sin(turn));
            const QPointF side(-along.y(), along.x());
            for (const double k : {-0.5, 0.5})
                painter.drawLine(
                    from + side * (k * apart), from + side * (k * apart) + along * length);
        };
        // The electrolytic capacitor: a shaded can, lit from above left.
        {
            const QPointF at = place();
            const double turn = dice.Uniform(0, 2 * std::numbers::pi);
            painter.save();
            painter.translate(at);
            painter.rotate(turn * 180 / std::numbers::pi);
            leads(QPointF(55 * unit, 0), 0, 70 * unit, 14 * unit);
            QLinearGradient shade(0, -22 * unit, 0, 22 * unit);
            shade.setColorAt(0, QColor::fromRgb(0xFF1C2C5A));
            shade.setColorAt(0.35, QColor::fromRgb(0xFF3A5494));
            shade.setColorAt(1, QColor::fromRgb(0xFF101830));
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawRoundedRect(
                QRectF(-55 * unit, -22 * unit, 110 * unit, 44 * unit), 6 * unit, 6 * unit);
            painter.setBrush(QColor::fromRgb(0xFFA8B0C0));
            painter.drawRect(QRectF(-50 * unit, 8 * unit, 100 * unit, 8 * unit));
            painter.restore();
        }
        // The disc capacitor, its leads side by side out of its edge.
        {
            const QPointF at = place();
            const double turn = dice.Uniform(0, 2 * std::numbers::pi);
            leads(at, turn, 80 * unit, 10 * unit);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(0xFFC8782C));
            painter.drawEllipse(at, 22 * unit, 22 * unit);
        }
        // The diode: a small black body with a grey ring at one end, a lead out of each end.
        {
            const QPointF at = place();
            const double turn = dice.Uniform(0, 180);
            painter.save();
            painter.translate(at);
            painter.rotate(turn);
            leads(QPointF(-110 * unit, 0), 0, 220 * unit, 0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(0xFF202022));
            painter.drawRoundedRect(
                QRectF(-26 * unit, -12 * unit, 52 * unit, 24 * unit), 5 * unit, 5 * unit);
            painter.setBrush(QColor::fromRgb(0xFFB8B8B8));
            painter.drawRect(QRectF(14 * unit, -12 * unit, 6 * unit, 24 * unit));
            painter.restore();
        }
        // Cut-off lead ends.
        for (int i = 0; i < 4; ++i) {
            const QPointF at = place();
            leads(at, dice.Uniform(0, 2 * std::numbers::pi), dice.Uniform(30, 90) * unit, 0);
        }
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Rgb& pixel = image[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            pixel = Over(pixel, parts.pixel(x, y));
        }
}

// A wooden desk with scraps of coloured paper, tape and a pen on it: edges and colours that are
// not the part, some of them band colours.
Buffer DrawBusy(const Scene& s, int w, int h, Dice& dice)
{
    QImage scraps = Transparent(w, h);
    {
        QPainter painter(&scraps);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        static constexpr std::array<QRgb, 8> kScrapColours {0xFFD8D2C4, 0xFF3A66A8, 0xFFB83A30,
            0xFF4C8A52, 0xFFE0B840, 0xFF303030, 0xFFF0EEE8, 0xFF8A5A9A};
        for (int i = 0; i < 22; ++i) {
            QColor colour = QColor::fromRgb(kScrapColours[dice.Next() % kScrapColours.size()]);
            colour.setAlphaF(float(dice.Uniform(0.6, 1.0)));
            painter.setBrush(colour);
            painter.save();
            painter.translate(dice.Uniform(0, w), dice.Uniform(0, h));
            painter.rotate(dice.Uniform(0, 180));
            const double a = dice.Uniform(0.03, 0.16) * w;
            const double b = dice.Uniform(0.01, 0.1) * w;
            switch (dice.Next() % 3) {
            case 0:
                painter.drawRect(QRectF(-a / 2, -b / 2, a, b));
                break;
            case 1:
                painter.drawEllipse(QRectF(-a / 2, -b / 2, a, b));
                break;
            default:
                painter.drawRoundedRect(QRectF(-a, -0.012 * w, 2 * a, 0.024 * w), 4, 4);
                break;
            }
            painter.restore();
        }
    }

    Buffer out(std::size_t(w) * std::size_t(h));
    const Rgb dark = Srgb(92, 58, 34);
    const Rgb light = Srgb(168, 118, 74);
    const double grainAngle = dice.Uniform(-0.4, 0.4);
    const double ca = std::cos(grainAngle);
    const double sa = std::sin(grainAngle);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double gx = x * ca + y * sa;
            const double gy = -x * sa + y * ca;
            const double warp = Fractal(gx * 0.004, gy * 0.02, s.seed + 5u, 4);
            const double rings = 0.5 + 0.5 * std::sin(gy * 0.11 + 14 * warp);
            const double fibre = Fractal(gx * 0.01, gy * 0.3, s.seed + 9u, 3);
            Rgb c = Mix(dark, light, Clamp01(0.65 * rings + 0.5 * fibre - 0.1));
            c = Over(c, scraps.pixel(x, y));
            out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = c * (1 - ShadowAt(s, x, y));
        }
    }
    return out;
}

void BlurRows(Buffer& image, int w, int h, double sigma, bool vertical)
{
    const int reach = int(std::ceil(3 * sigma));
    std::vector<double> kernel(std::size_t(2 * reach + 1));
    double total = 0;
    for (int i = -reach; i <= reach; ++i) {
        kernel[std::size_t(i + reach)] = std::exp(-0.5 * i * i / (sigma * sigma));
        total += kernel[std::size_t(i + reach)];
    }
    for (double& k : kernel)
        k /= total;
    const int lines = vertical ? w : h;
    const int span = vertical ? h : w;
    std::vector<Rgb> line(static_cast<std::size_t>(span));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> Rgb& {
            const int x = vertical ? l : i;
            const int y = vertical ? i : l;
            return image[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        };
        for (int i = 0; i < span; ++i) {
            Rgb sum;
            for (int k = -reach; k <= reach; ++k)
                sum = sum + at(std::clamp(i + k, 0, span - 1)) * kernel[std::size_t(k + reach)];
            line[std::size_t(i)] = sum;
        }
        for (int i = 0; i < span; ++i)
            at(i) = line[std::size_t(i)];
    }
}

// What the camera's white balance makes of the light: tungsten seen as if it were daylight is
// orange, shade or a cloudy sky blue. Multipliers in linear light.
Rgb Cast(TFixtureLight light)
{
    switch (light) {
    case TFixtureLight::Daylight:
        break;
    case TFixtureLight::Tungsten:
        return {1.12, 0.8, 0.46};
    case TFixtureLight::Cool:
        return {0.76, 0.9, 1.16};
    }
    return {1, 1, 1};
}

// Empty when it could not be written.
QByteArray JpegBytes(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(quality);
    if (!writer.write(image))
        return {};
    buffer.close();
    return bytes;
}

QImage Jpeg(const QImage& image, int quality)
{
    const QByteArray bytes = JpegBytes(image, quality);
    if (bytes.isEmpty())
        return {};
    return QImage::fromData(bytes, "JPEG").convertToFormat(QImage::Format_RGB32);
}

} // namespace

TFixture DrawPhotoFixture(const TFixtureSpec& given)
{
    TFixtureSpec spec = given;
    if (spec.Crop) {
        spec.Leads = false;
        spec.Angle = 0;
        spec.Length = 0.97 * spec.Size.width();
        spec.Diameter = 0.86 * spec.Size.height();
        spec.Centre = QPointF(spec.Size.width() / 2.0, spec.Size.height() / 2.0);
    }
    const int w = spec.Size.width();
    const int h = spec.Size.height();
    Dice dice(spec.Seed);

    Scene s;
    s.spec = spec;
    s.seed = dice.Next();
    s.centre = spec.Centre.isNull() ? QPointF(w / 2.0, h / 2.0) : spec.Centre;
    s.length = spec.Length;
    s.radius = spec.Diameter / 2;
    const double angle = spec.Angle * std::numbers::pi / 180;
    s.axis = QPointF(std::cos(angle), -std::sin(angle));
    s.across = QPointF(-s.axis.y(), s.axis.x());
    s.outline = BodyOutline(spec.Body);
    s.bodyPaint = BodyPaint(spec.Body);
    s.bands = LayBands(spec, s.length);
    s.leadRadius = std::max(1.2, 0.05 * spec.Diameter);
    for (std::size_t i = 0; i < 2; ++i) {
        s.leadSlope[i] = dice.Uniform(-0.5, 0.5) * spec.LeadBend;
        s.leadBend[i] = dice.Sign() * dice.Uniform(0.5, 1.0) * spec.LeadBend / s.length;
    }
    s.glareAt = dice.Uniform(0.35, 0.6) * s.length;
    // A light box outshines the room that lights the part from above; its blue light, thrown
    // back from all round, cools the part a little.
    if (spec.Background == TFixtureBackground::LightBox) {
        s.partLight = Rgb {0.56, 0.6, 0.66};
        s.mirrored = Srgb(96, 110, 128);
    } else {
        s.partLight = Rgb {1, 1, 1};
    }

    Buffer image;
    switch (spec.Background) {
    case TFixtureBackground::Plain:
        image = DrawPlain(s, w, h);
        break;
    case TFixtureBackground::LightBox:
        image = DrawLightBox(s, w, h, dice);
        break;
    case TFixtureBackground::Busy:
        image = DrawBusy(s, w, h, dice);
        break;
    case TFixtureBackground::CuttingMat:
        image = DrawMat(s, w, h, dice);
        break;
    case TFixtureBackground::Board:
        image = DrawBoard(s, w, h, dice);
        break;
    }
    if (spec.Neighbours)
        DrawNeighbours(s, image, w, h, dice);

    // Three by three samples a pixel where the part is, for smooth edges.
    constexpr int kSamples = 3;
    const double reach = std::max(s.radius, 2 * s.leadRadius) + 2;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QPointF p(x + 0.5 - s.centre.x(), y + 0.5 - s.centre.y());
            const double v = QPointF::dotProduct(p, s.across);
            const double u = QPointF::dotProduct(p, s.axis);
            // Off the body, no nearer the axis than a lead can stray.
            const double beyond = std::max(0.0, std::abs(u) - (spec.BodyShown ? s.length / 2 : 0));
            const double stray = spec.LeadBend * (0.5 * beyond + beyond * beyond / s.length);
            if (std::abs(v) > reach + stray)
                continue;
            Rgb sum;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Sample sample
                        = ShadePart(s, x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
                    if (sample.covered) {
                        sum = sum + sample.colour;
                        ++covered;
                    }
                }
            }
            if (covered == 0)
                continue;
            Rgb& pixel = image[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            const double share = double(covered) / (kSamples * kSamples);
            pixel = pixel * (1 - share) + sum * (1.0 / (kSamples * kSamples));
        }
    }

    Rgb mean;
    for (const Rgb& pixel : image)
        mean = mean + pixel;
    const Rgb veil = mean * (spec.Flare / double(image.size()));
    const Rgb cast = Cast(spec.Light) * spec.Exposure;
    for (Rgb& pixel : image)
        pixel = (pixel + veil) * cast;
    if (spec.Blur > 0) {
        BlurRows(image, w, h, spec.Blur, false);
        BlurRows(image, w, h, spec.Blur, true);
    }

    // Sensor noise: part shared by the three channels (brightness), part each channel's own.
    QImage photo(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const Rgb& pixel = image[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            const double shared = 0.7 * spec.Noise * dice.RoughNormal();
            auto level = [&](double linear) {
                const double l = ToLevel(linear) + shared + 0.7 * spec.Noise * dice.RoughNormal();
                return int(std::clamp(l, 0.0, 255.0) + 0.5);
            };
            const int r = level(pixel.r);
            const int g = level(pixel.g);
            const int b = level(pixel.b);
            row[x] = qRgb(r, g, b);
        }
    }
    if (spec.JpegQuality > 0)
        photo = Jpeg(photo, spec.JpegQuality);

    TFixture fixture;
    fixture.Image = photo;
    fixture.End1 = s.centre - s.axis * (s.length / 2);
    fixture.End2 = s.centre + s.axis * (s.length / 2);
    fixture.Width = spec.Diameter;
    return fixture;
}

// A JPEG with an EXIF block that gives only the orientation, right after the start of image:
//   FF E1 00 22           APP1, 34 bytes with the length itself
//   45 78 69 66 00 00     "Exif", two zero bytes
//   4D 4D 00 2A           TIFF header, big-endian ("MM"), the number 42
//   00 00 00 08           the first directory 8 bytes from the header's start
//   00 01                 one entry:
//   01 12 00 03           tag 0x0112 (orientation), type 3 (16-bit)
//   00 00 00 01           one value,
//   00 0n 00 00           n, in the first two of the four value bytes
//   00 00 00 00           no further directory
QByteArray WithOrientation(const QByteArray& jpeg, quint8 orientation)
{
    QByteArray app1 = QByteArray::fromHex("FFE10022"
                                          "457869660000"
                                          "4D4D002A00000008"
                                          "0001"
                                          "011200030000000100000000"
                                          "00000000");
    app1[29] = char(orientation);
    return jpeg.left(2) + app1 + jpeg.mid(2);
}

QByteArray PhonePhoto(const QImage& upright, quint8 orientation, int quality)
{
    // How the sensor lay, as a turn of the upright picture clockwise as seen (QTransform's
    // sense): what the orientation says to undo. 6 is shown turned a quarter clockwise, so it
    // was stored a quarter anticlockwise.
    double turn = 0;
    if (orientation == 6)
        turn = -90;
    else if (orientation == 8)
        turn = 90;
    else if (orientation == 3)
        turn = 180;
    const QByteArray bytes = JpegBytes(upright.transformed(QTransform().rotate(turn)), quality);
    return bytes.isEmpty() ? bytes : WithOrientation(bytes, orientation);
}
