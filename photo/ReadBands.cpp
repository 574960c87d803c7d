// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadBands.h"

#include "BandFinder.h"
#include "BodyFinder.h"
#include "BodySpan.h"
#include "ColourOdds.h"
#include "ColourProfile.h"
#include "Light.h"
#include "Strip.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Larger photos are read scaled down: a body that fills this still has bands tens of pixels wide.
constexpr int kReadSide = 1600;
// The profile needs no more positions than this along the body.
constexpr double kProfileLength = 400;
constexpr double kSpanLength = 200;

struct TPrepared
{
    QImage Image; // Format_RGB32
    double Scale = 1; // its pixels per photo pixel
};

TPrepared Prepare(const QImage& photo)
{
    TPrepared p;
    if (photo.isNull())
        return p;
    QImage image = photo.convertToFormat(QImage::Format_RGB32);
    const int side = std::max(image.width(), image.height());
    if (side > kReadSide) {
        p.Scale = static_cast<double>(kReadSide) / side;
        image = image.scaled(std::max(1, qRound(image.width() * p.Scale)),
            std::max(1, qRound(image.height() * p.Scale)), Qt::IgnoreAspectRatio,
            Qt::SmoothTransformation);
    }
    p.Image = std::move(image);
    return p;
}

QString NoComponent()
{
    return QCoreApplication::translate("Photo", "Компонент на фото не найден");
}

QString NoBands()
{
    return QCoreApplication::translate("Photo", "На корпусе не найдено полос");
}

// The background on both sides of a strip laid wider than the body: its outer rows.
std::vector<TLinear> Beside(const TStrip& strip)
{
    std::vector<TLinear> samples;
    const int rows = std::max(1, strip.Rows() / 6);
    for (int u = 0; u < strip.Columns; ++u)
        for (int k = 0; k < rows; ++k) {
            samples.push_back(strip.At(u, -strip.HalfRows + k));
            samples.push_back(strip.At(u, strip.HalfRows - k));
        }
    return samples;
}

// How much brighter the photo must be for the body to look as light as bodies of its kind
// usually do (lacquered beige about L* 72, light blue metal film about L* 62, green about L* 50).
float ExposureGain(const TLab& body, TBodyColour kind)
{
    float target = 0;
    switch (kind) {
    case TBodyColour::Beige:
        target = 72;
        break;
    case TBodyColour::Blue:
        target = 62;
        break;
    case TBodyColour::Green:
        target = 50;
        break;
    default:
        return 1;
    }
    const auto luminance = [](float l) { return std::pow((l + 16) / 116, 3.0f); };
    // Within what a camera's automatic exposure leaves, from a dark corner to a bright table.
    return std::clamp(luminance(target) / std::max(1e-4f, luminance(body.L)), 0.5f, 8.0f);
}

// A marking has three bands at least.
constexpr int kFewestBands = 3;

// Bands surely there.
int Clear(const TPhotoReading& reading)
{
    return static_cast<int>(std::count_if(reading.Bands.begin(), reading.Bands.end(),
        [](const TBandSeen& band) { return band.Presence >= 0.5; }));
}

// The body between `end1` and `end2` (prepared image's pixels), `halfWidth` either side.
TPhotoReading ReadBody(const TPrepared& prepared, QPointF end1, QPointF end2, double halfWidth,
    const TLight& lightSeen)
{
    TPhotoReading reading;
    const double length = std::hypot(end2.x() - end1.x(), end2.y() - end1.y());
    if (!(length >= 8 && halfWidth >= 1)) {
        reading.Problem = NoComponent();
        return reading;
    }
    reading.Body.Found = true;
    reading.Body.End1 = end1 / prepared.Scale;
    reading.Body.End2 = end2 / prepared.Scale;
    reading.Body.Width = 2 * halfWidth / prepared.Scale;

    const double step = std::max(1.0, length / kProfileLength);
    // The sheen needs the body's whole width but its rounded edges; the colour only the middle.
    const TStrip strip = SampleStrip(prepared.Image, end1, end2, 0.85 * halfWidth, step);
    const std::vector<TProfilePoint> profile = ColourProfile(strip, 0.6 / 0.85);
    std::vector<float> sheen;
    for (const TProfilePoint& p : profile)
        sheen.push_back(p.Sheen);
    TLight light = lightSeen;
    const auto balanced = [&](float gain) {
        std::vector<TLab> lab;
        for (const TProfilePoint& p : profile) {
            const TLinear c = light.Balance(p.Colour);
            lab.push_back(ToLab({c.R * gain, c.G * gain, c.B * gain}));
        }
        return lab;
    };
    std::vector<TLab> colours = balanced(1);
    TBandsFound found = FindBands(colours, sheen);
    // A warm background (wood, cork) passes for warm light on white paper: corrected for it, a
    // beige body turns green or grey. Where the camera's own balance shows the body as one of
    // the common kinds, beige or blue, and the correction does not, the camera is believed.
    const auto common
        = [](TBodyColour kind) { return kind == TBodyColour::Beige || kind == TBodyColour::Blue; };
    if (!common(found.BodyColour)) {
        light = TLight {};
        std::vector<TLab> plain = balanced(1);
        TBandsFound asShot = FindBands(plain, sheen);
        if (common(asShot.BodyColour)) {
            colours = std::move(plain);
            found = std::move(asShot);
        } else {
            light = lightSeen;
        }
    }
    const TLinear white = light.White;
    const float brightest = std::max({white.R, white.G, white.B});
    reading.Body.Light
        = QColor::fromRgb(ToRgb({white.R / brightest, white.G / brightest, white.B / brightest}));
    // The exposure, from the body: a body of a known kind is about as light in every photo,
    // while the background may be lit from behind, dark or missing.
    if (const float gain = ExposureGain(found.Body, found.BodyColour); gain != 1) {
        colours = balanced(gain);
        found = FindBands(colours, sheen);
    }
    reading.Body.Colour = found.BodyColour;
    // The body's colour as the camera saw it: the light put back.
    {
        TLinear raw;
        std::vector<TLinear> body;
        for (size_t i = 0; i < profile.size(); ++i)
            if (DeltaE(colours[i], found.Body) < 10)
                body.push_back(profile[i].Colour);
        for (const TLinear& c : body) {
            raw.R += c.R / static_cast<float>(body.size());
            raw.G += c.G / static_cast<float>(body.size());
            raw.B += c.B / static_cast<float>(body.size());
        }
        reading.Body.Shade = QColor::fromRgb(ToRgb(raw));
    }
    const auto columns = static_cast<double>(std::max(1, strip.Columns));
    for (const TBandFound& band : found.Bands) {
        TBandSeen seen;
        seen.Start = std::clamp(band.Start / columns, 0.0, 1.0);
        seen.End = std::clamp(band.End / columns, 0.0, 1.0);
        seen.Odds = ColourOdds(band, found.BodyColour);
        seen.Presence = band.Presence;
        reading.Bands.push_back(seen);
    }
    if (reading.Bands.empty())
        reading.Problem = NoBands();
    return reading;
}

// Whether the ends found along a strip are those of `outline`, the body the finder saw: about as
// long and as thick, about where it is.
bool Agrees(QPointF end1, QPointF end2, double halfWidth, const TBodyAxis& outline)
{
    const double length = QLineF(end1, end2).length();
    const double expected = QLineF(outline.End1, outline.End2).length();
    const QPointF middle = (end1 + end2) / 2;
    const QPointF expectedMiddle = (outline.End1 + outline.End2) / 2;
    return length > 0.75 * expected && length < 1.3 * expected
        && QLineF(middle, expectedMiddle).length() < 0.15 * expected
        && 2 * halfWidth > 0.5 * outline.Width && 2 * halfWidth < 1.6 * outline.Width;
}

// Along a line through the body (prepared image's pixels): finds where on it the body is and
// reads it; `reach` is how far either side of the line to look. With `outline`, the body the
// finder saw along the line, which is read instead where the ends found disagree with it.
TPhotoReading ReadNear(const TPrepared& prepared, QPointF from, QPointF to, double reach,
    bool onLine = false, std::optional<TLight> light = std::nullopt,
    const TBodyAxis* outline = nullptr)
{
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    // Finding the ends needs no more than a few hundred positions along the line.
    const double step = std::max(1.0, length / kSpanLength);
    const TStrip wide = SampleStrip(prepared.Image, from, to, reach, step);
    const std::optional<TBodySpan> span = FindBodySpan(wide);
    // Along a line the user drew, what stands out beside the line (a lamp's reflection, another
    // part) is not what was meant: the body must lie across the line, its axis no further off
    // it than the body is thick.
    const auto offLine = [&] {
        const double most = 2 * span->HalfWidth;
        return std::abs(span->CentreStart) > most || std::abs(span->CentreEnd) > most;
    };
    if (span && !light)
        light = EstimateLight(Beside(wide));
    // Where the ends found along the strip and the finder's outline disagree, either may be
    // wrong. On a background much like the body (beige on light wood, things lying against it)
    // the ends along the strip may run on into the background at one end and stop at a band at
    // the other, while the outline was whole. But the outline may as well have broken at a band
    // as light as the background, which the ends along the strip bridge, or have run on into a
    // lamp's glare or along the leads, showing bands that are none. So the outline is read
    // only where the ends along the strip ran on past it, or show too few bands for a marking
    // and the outline more.
    if (outline && span
        && !Agrees(wide.PointAt(span->Start, span->CentreStart),
            wide.PointAt(span->End, span->CentreEnd), span->HalfWidth * step, *outline)) {
        const QPointF a = wide.PointAt(span->Start, span->CentreStart);
        const QPointF b = wide.PointAt(span->End, span->CentreEnd);
        // Across, the outline may include what lies against the body; the strip's count of
        // the body's rows does not.
        const TPhotoReading whole = ReadBody(prepared, outline->End1, outline->End2,
            std::min(0.5 * outline->Width, span->HalfWidth * step), *light);
        const TPhotoReading spanned = ReadBody(prepared, a, b, span->HalfWidth * step, *light);
        // Ran on: neither end where the outline's is, and one beyond it. (Where the outline ran
        // on into glare or along a lead, the ends along the strip lie inside it.)
        const double near = 0.1 * QLineF(outline->End1, outline->End2).length();
        const auto at = [near](QPointF p, QPointF q) { return QLineF(p, q).length() < near; };
        const bool oneEnd = at(a, outline->End1) || at(a, outline->End2) || at(b, outline->End1)
            || at(b, outline->End2);
        const QPointF axis = outline->End2 - outline->End1;
        const double squared = QPointF::dotProduct(axis, axis);
        const auto beyond = [&](QPointF p) {
            const double t = QPointF::dotProduct(p - outline->End1, axis) / squared;
            return t < -0.1 || t > 1.1;
        };
        const bool ranOn = !oneEnd && (beyond(a) || beyond(b));
        const bool tooFew = Clear(spanned) < kFewestBands && Clear(whole) > Clear(spanned);
        return ranOn || tooFew ? whole : spanned;
    }
    if (!span || (onLine && offLine())) {
        TPhotoReading none;
        none.Problem = NoComponent();
        return none;
    }
    const QPointF end1 = wide.PointAt(span->Start, span->CentreStart);
    const QPointF end2 = wide.PointAt(span->End, span->CentreEnd);
    return ReadBody(prepared, end1, end2, span->HalfWidth * step, *light);
}

} // namespace

TPhotoReading ReadBands(const QImage& photo)
{
    const TPrepared prepared = Prepare(photo);
    if (prepared.Image.isNull() || prepared.Image.width() < 4 || prepared.Image.height() < 4) {
        TPhotoReading none;
        none.Problem = NoComponent();
        return none;
    }
    TPhotoReading reading;
    reading.Problem = NoComponent();
    const std::optional<TBodyAxis> axis = FindBodyAxis(prepared.Image);
    if (axis) {
        // Along the axis found, a good deal further than the body's ends and sides, so that the
        // strip's edges show the background and the body's true ends are inside it.
        const QPointF d = axis->End2 - axis->End1;
        reading = ReadNear(prepared, axis->End1 - 0.3 * d, axis->End2 + 0.3 * d,
            std::max(6.0, axis->Width), false, std::nullopt, &*axis);
        // A photo at least twice as long as it is high may be a crop of the body alone, and
        // what was found in it one of its bands, or a piece of one: unless it shows bands
        // enough for a marking and is short beside the photo's height, the crop is read too,
        // and the reading with more bands wins.
        const double shorter = std::min(prepared.Image.width(), prepared.Image.height());
        const double longer = std::max(prepared.Image.width(), prepared.Image.height());
        const bool band = Clear(reading) < kFewestBands
            || QLineF(axis->End1, axis->End2).length() > 0.5 * shorter;
        if (reading.Body.Found && !axis->AtEdge && !(longer >= 2 * shorter && band))
            return reading;
    }
    // No background to tell it from, what stood out reaches the edge, or it may be a band of a
    // crop: perhaps a crop of the body alone, whose bands stood out from it. Taken only with bands
    // enough for a marking, as a wire or an edge across an empty photo shows one or two.
    const TBodyAxis crop = CropAxis(prepared.Image);
    TPhotoReading cropped = ReadBody(prepared, crop.End1, crop.End2, 0.5 * crop.Width, TLight {});
    if (Clear(cropped) >= std::max(kFewestBands, Clear(reading) + 1))
        return cropped;
    return reading;
}

TPhotoReading ReadBandsAlong(const QImage& photo, const QLineF& line)
{
    const TPrepared prepared = Prepare(photo);
    const QPointF from = line.p1() * prepared.Scale;
    const QPointF to = line.p2() * prepared.Scale;
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (prepared.Image.isNull() || !std::isfinite(length) || length < 8) {
        TPhotoReading none;
        none.Problem = NoComponent();
        return none;
    }
    // Drawn lead to lead the body is a third of the line or less; drawn along the body alone it
    // may be a third as thick as the line is long. A little past the ends catches a short line.
    const QPointF d = (to - from) * 0.1;
    TPhotoReading reading = ReadNear(prepared, from - d, to + d, 0.4 * length, true);
    if (reading.Body.Found)
        return reading;
    // The body fills the strip: take the line for its axis. Taken only with bands enough for a
    // marking, as a line across an empty background shows none, or a lead or an edge.
    TPhotoReading along = ReadBody(prepared, from, to, 0.15 * length, TLight {});
    if (Clear(along) >= kFewestBands)
        return along;
    reading.Body = {};
    reading.Bands.clear();
    reading.Problem = NoComponent();
    return reading;
}
