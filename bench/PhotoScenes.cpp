// SPDX-License-Identifier: GPL-3.0-or-later
// How well the photo reading reads scenes the real photos do not show: photos drawn by the tests'
// fixture (tests/PhotoFixture) on paper, a light box, a wooden desk strewn with scraps, a green
// cutting mat, a circuit board, among other parts; beige four-band and blue five-band bodies;
// blurred, in warm light, cropped. Each row draws the same photos every run (fixed seeds), the
// part placed, turned and sized at random within what a photo of one part shows.
//   bench_photo_scenes [photos per row, default 30]
// Per row: the body found where it was drawn, the marking read first, among the first three, and
// the processor time per photo (the reading alone, not the drawing).
#include "Element.h"
#include "PhotoFixture.h"
#include "ReadPhoto.h"
#include "RingCol.h"

#include <QCoreApplication>
#include <QLineF>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

namespace {

using Colours = std::vector<quint8>;

// Markings read off the colour tables: two digits, multiplier, gold ±5 %; three digits,
// multiplier, brown ±1 % (E96 values).
const std::vector<Colours> kFourBands {{pcLightBlue, pcGrey, pcBrown, pcGold},
    {pcYellow, pcViolet, pcRed, pcGold}, {pcBrown, pcBlack, pcOrange, pcGold},
    {pcRed, pcRed, pcBrown, pcGold}, {pcOrange, pcWhite, pcRed, pcGold},
    {pcBrown, pcGreen, pcRed, pcGold}, {pcGreen, pcLightBlue, pcRed, pcGold},
    {pcGrey, pcRed, pcBrown, pcGold}, {pcOrange, pcOrange, pcYellow, pcGold},
    {pcBrown, pcBlack, pcBrown, pcGold}};
const std::vector<Colours> kFiveBands {{pcBrown, pcBlack, pcBlack, pcRed, pcBrown},
    {pcYellow, pcWhite, pcWhite, pcBrown, pcBrown}, {pcRed, pcViolet, pcYellow, pcRed, pcBrown},
    {pcOrange, pcOrange, pcBlack, pcBrown, pcBrown}};

struct TRow
{
    const char* Name;
    TFixtureBackground Background;
    bool Neighbours = false;
    bool Blue = false;
    double Blur = 0;
    TFixtureLight Light = TFixtureLight::Daylight;
    bool Crop = false;
};

double ThreadMs()
{
    timespec ts {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BuildElemList();
    const int photos = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    using B = TFixtureBackground;
    const std::vector<TRow> rows {
        {"paper", B::Plain},
        {"light box", B::LightBox},
        {"wooden desk, scraps", B::Busy},
        {"cutting mat", B::CuttingMat},
        {"circuit board", B::Board},
        {"paper, other parts", B::Plain, true},
        {"desk, scraps, other parts", B::Busy, true},
        {"paper, blurred 2.5 px", B::Plain, false, false, 2.5},
        {"paper, warm light", B::Plain, false, false, 0, TFixtureLight::Tungsten},
        {"crop of the body", B::Plain, false, false, 0, TFixtureLight::Daylight, true},
        {"blue: paper", B::Plain, false, true},
        {"blue: light box", B::LightBox, false, true},
        {"blue: cutting mat", B::CuttingMat, false, true},
        {"blue: circuit board", B::Board, false, true},
        {"blue: paper, blurred 2.5 px", B::Plain, false, true, 2.5},
        {"blue: paper, warm light", B::Plain, false, true, 0, TFixtureLight::Tungsten},
        {"blue: crop of the body", B::Plain, false, true, 0, TFixtureLight::Daylight, true},
    };
    std::printf(
        "%-30s %6s %6s %6s %6s %9s\n", "scene", "photos", "body", "first", "three", "ms/photo");
    for (size_t r = 0; r < rows.size(); ++r) {
        const TRow& row = rows[r];
        int body = 0, first = 0, three = 0;
        std::vector<double> times;
        for (int k = 1; k <= photos; ++k) {
            // The same photos every run, other photos in every row.
            std::mt19937 dice(static_cast<quint32>(k * 7919 + static_cast<int>(r) * 104729));
            const auto uniform
                = [&](double lo, double hi) { return lo + (hi - lo) * (dice() / 4294967296.0); };
            TFixtureSpec spec;
            spec.Body = row.Blue ? TFixtureBody::Blue : TFixtureBody::Beige;
            const std::vector<Colours>& markings = row.Blue ? kFiveBands : kFourBands;
            spec.Bands = markings[dice() % markings.size()];
            spec.Angle = uniform(-180, 180);
            spec.Centre = QPointF(uniform(200, 440), uniform(160, 320));
            spec.Length = uniform(110, 200);
            spec.Diameter = spec.Length * uniform(0.28, 0.36);
            spec.Background = row.Background;
            spec.Neighbours = row.Neighbours;
            spec.Blur = row.Blur;
            spec.Light = row.Light;
            if (row.Crop) {
                spec.Crop = true;
                spec.Size = QSize(int(uniform(360, 640)), int(uniform(110, 200)));
            }
            spec.Seed = static_cast<quint32>(k);
            const TFixture fixture = DrawPhotoFixture(spec);
            const double t0 = ThreadMs();
            const TPhotoResult result = ReadPhoto(fixture.Image, std::nullopt, 0, 0);
            times.push_back(ThreadMs() - t0);
            // As tst_photoread judges a row: both ends within 8 % of the length, the thickness
            // that of the body.
            const TBodySeen& seen = result.Reading.Body;
            const double length = QLineF(fixture.End1, fixture.End2).length();
            const auto apart = [](QPointF a, QPointF b) { return QLineF(a, b).length(); };
            const double off
                = std::min(std::max(apart(seen.End1, fixture.End1), apart(seen.End2, fixture.End2)),
                    std::max(apart(seen.End1, fixture.End2), apart(seen.End2, fixture.End1)));
            body += seen.Found && off <= std::max(5.0, 0.08 * length)
                && seen.Width > 0.6 * fixture.Width && seen.Width < 1.3 * fixture.Width;
            for (size_t i = 0; i < std::min<size_t>(3, result.Candidates.size()); ++i)
                if (result.Candidates[i].Colours == spec.Bands) {
                    first += i == 0;
                    ++three;
                }
        }
        std::sort(times.begin(), times.end());
        std::printf("%-30s %6d %6d %6d %6d %9.1f\n", row.Name, photos, body, first, three,
            times[times.size() / 2]);
    }
    return 0;
}
