// SPDX-License-Identifier: GPL-3.0-or-later
// From the colour odds of the bands seen to the markings they are, with the scheme's rings, the
// standard series and both reading directions. The odds are made by hand, as an image stage
// would give them; the markings expected are read off the colour tables: yellow, violet, red,
// gold is 47 × 100 Ω = 4.7 kΩ ±5 %.

#include "JointDecode.h"
#include "TestSupport.h"

#include <QTest>
#include <initializer_list>
#include <numeric>

namespace {

using Kinds = QList<int>;

// One band: the colours it may be with their odds; what is left is spread over the other
// colours, as a stage that saw the band clearly would leave it.
struct TBandOdds
{
    std::initializer_list<std::pair<quint8, double>> Colours;
    double Presence = 1;
};

TColourOdds Odds(std::initializer_list<std::pair<quint8, double>> colours)
{
    TColourOdds odds {};
    double left = 1;
    for (const auto& [kind, p] : colours) {
        odds[kind] = p;
        left -= p;
    }
    const double rest = std::max(left, 0.004) / double(kBandColours.size());
    for (const quint8 kind : kBandColours)
        odds[kind] += rest;
    return odds;
}

// Bands evenly spaced from `first` on, 0.08 of the body wide with gaps of 0.06; a gap of
// `apartGap` before band `apart` (the tolerance band set apart), none when -1.
std::vector<TBandSeen> Bands(std::initializer_list<TBandOdds> bands, double first = 0.15,
    int apart = -1, double apartGap = 0.16)
{
    std::vector<TBandSeen> seen;
    double at = first;
    int i = 0;
    for (const TBandOdds& b : bands) {
        if (i > 0)
            at += i == apart ? apartGap : 0.06;
        TBandSeen band;
        band.Start = at;
        band.End = at + 0.08;
        band.Odds = Odds(b.Colours);
        band.Presence = b.Presence;
        seen.push_back(band);
        at = band.End;
        ++i;
    }
    return seen;
}

Kinds ColoursOf(const TCandidate& c)
{
    return Kinds(c.Colours.begin(), c.Colours.end());
}

QString FirstLine(const QString& text)
{
    return text.section(u'\n', 0, 0).trimmed();
}

} // namespace

Q_DECLARE_METATYPE(std::vector<TBandSeen>)

class TestJointDecode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    void best_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("body");
        QTest::addColumn<std::vector<TBandSeen>>("bands");
        QTest::addColumn<Kinds>("colours");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("markingBody");
        QTest::addColumn<QString>("text");

        QTest::newRow("four clear bands")
            << kGost << 0
            << Bands(
                   {{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}}, {{{pcRed, 0.9}}}, {{{pcGold, 0.9}}}},
                   0.15, 3)
            << Kinds {pcYellow, pcViolet, pcRed, pcGold} << false << 0 << "4.7 кOm ±5%";
        QTest::newRow("gold at the first end: read from the other")
            << kGost << 0
            << Bands(
                   {{{{pcGold, 0.9}}}, {{{pcRed, 0.9}}}, {{{pcViolet, 0.9}}}, {{{pcYellow, 0.9}}}},
                   0.3, 1)
            << Kinds {pcYellow, pcViolet, pcRed, pcGold} << true << 0 << "4.7 кOm ±5%";
        // Brown is a little likelier for the second band, but 21 kΩ is in no series a ±5 % part
        // is made in (only E96 and E192), while 22 kΩ is an E6 value.
        QTest::newRow("brown or red: the series decides")
            << kGost << 0
            << Bands({{{{pcRed, 0.9}}}, {{{pcBrown, 0.5}, {pcRed, 0.45}}}, {{{pcOrange, 0.9}}},
                         {{{pcGold, 0.9}}}},
                   0.15, 3)
            << Kinds {pcRed, pcRed, pcOrange, pcGold} << false << 0 << "22.0 кOm ±5%";
        // The same doubt where both are series values: 1.0 and 1.2 kΩ are both E12, so the
        // colour odds decide.
        QTest::newRow("brown or red: the odds decide")
            << kGost << 0
            << Bands({{{{pcBrown, 0.9}}}, {{{pcRed, 0.55}, {pcBlack, 0.4}}}, {{{pcRed, 0.9}}},
                         {{{pcGold, 0.9}}}},
                   0.15, 3)
            << Kinds {pcBrown, pcRed, pcRed, pcGold} << false << 0 << "1.2 кOm ±5%";
        QTest::newRow("gold as multiplier and tolerance")
            << kGost << 0
            << Bands(
                   {{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}}, {{{pcGold, 0.9}}}, {{{pcGold, 0.9}}}},
                   0.15, 3)
            << Kinds {pcYellow, pcViolet, pcGold, pcGold} << false << 0 << "4.7 Om ±5%";
        // Red, red, brown, brown reads 220 Ω ±1 % from the first end and 1.1 kΩ ±2 % from the
        // other: both series values. The bands sit near the second end and the band set apart
        // is at the first: the tolerance band is there, so the row is read from the second end.
        QTest::newRow("the places decide the end")
            << kGost << 0
            << Bands({{{{pcRed, 0.9}}}, {{{pcRed, 0.9}}}, {{{pcBrown, 0.9}}}, {{{pcBrown, 0.9}}}},
                   0.3, 1)
            << Kinds {pcBrown, pcBrown, pcRed, pcRed} << true << 0 << "1.1 кOm ±2%";
        QTest::newRow("five bands")
            << kGost << 0
            << Bands({{{{pcBrown, 0.9}}}, {{{pcBlack, 0.9}}}, {{{pcBlack, 0.9}}}, {{{pcRed, 0.9}}},
                         {{{pcBrown, 0.9}}}},
                   0.12, 4)
            << Kinds {pcBrown, pcBlack, pcBlack, pcRed, pcBrown} << false << 0 << "10.0 кOm ±1%";
        // From the other end brown, brown, red, black, black, brown is 112 Ω ±1 %, in no series.
        QTest::newRow("six bands: the series tells the ends")
            << kGost << 0
            << Bands({{{{pcBrown, 0.9}}}, {{{pcBlack, 0.9}}}, {{{pcBlack, 0.9}}}, {{{pcRed, 0.9}}},
                         {{{pcBrown, 0.9}}}, {{{pcBrown, 0.9}}}},
                   0.1)
            << Kinds {pcBrown, pcBlack, pcBlack, pcRed, pcBrown, pcBrown} << false << 0
            << "10.0 кOm ±1%";
        QTest::newRow("three bands")
            << kGost << 0
            << Bands({{{{pcOrange, 0.9}}}, {{{pcOrange, 0.9}}}, {{{pcBrown, 0.9}}}}, 0.2)
            << Kinds {pcOrange, pcOrange, pcBrown} << false << 0 << "330.0 Om ±20%";
        // A glint the stage doubts, between violet and red: dropped, not read as a fifth band.
        QTest::newRow("a doubtful band dropped")
            << kGost << 0
            << Bands({{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}}, {{{pcWhite, 0.9}}, 0.15},
                         {{{pcRed, 0.9}}}, {{{pcGold, 0.9}}}},
                   0.12, 4)
            << Kinds {pcYellow, pcViolet, pcRed, pcGold} << false << 0 << "4.7 кOm ±5%";
        // The short body shows three rings only: four bands need the long one.
        QTest::newRow("package that shows the bands")
            << kGost << 1
            << Bands(
                   {{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}}, {{{pcRed, 0.9}}}, {{{pcGold, 0.9}}}},
                   0.15, 3)
            << Kinds {pcYellow, pcViolet, pcRed, pcGold} << false << 0 << "4.7 кOm ±5%";
        QTest::newRow("five-band package kept")
            << kGost << 2
            << Bands({{{{pcBrown, 0.9}}}, {{{pcBlack, 0.9}}}, {{{pcBlack, 0.9}}}, {{{pcRed, 0.9}}},
                         {{{pcBrown, 0.9}}}},
                   0.12, 4)
            << Kinds {pcBrown, pcBlack, pcBlack, pcRed, pcBrown} << false << 2 << "10.0 кOm ±1%";
        // Inductors: 47 × 1 µH ±10 % (yellow, violet, black, silver). The moulded body and the
        // three-band one show three rings: the first four-band package is the third.
        QTest::newRow("inductor") << kInductor << 0
                                  << Bands({{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}},
                                               {{{pcBlack, 0.9}}}, {{{pcSilver, 0.9}}}},
                                         0.15, 3)
                                  << Kinds {pcYellow, pcViolet, pcBlack, pcSilver} << false << 2
                                  << "47.00 мкГн ±10%";
    }

    void best()
    {
        QFETCH(int, scheme);
        QFETCH(int, body);
        QFETCH(std::vector<TBandSeen>, bands);
        QFETCH(Kinds, colours);
        QFETCH(bool, reversed);
        QFETCH(int, markingBody);
        QFETCH(QString, text);

        const std::vector<TCandidate> found = DecodeBands(scheme, body, bands);
        QVERIFY(!found.empty());
        const TCandidate& best = found.front();
        QCOMPARE(ColoursOf(best), colours);
        QCOMPARE(best.Reversed, reversed);
        QCOMPARE(best.Scheme, scheme);
        QCOMPARE(best.Marking.Body, markingBody);
        QCOMPARE(best.Marking.RingCount, int(colours.size()));
        QCOMPARE(FirstLine(best.Text), text);
        // Each colour comes from a band, in reading order along the body.
        QCOMPARE(best.Bands.size(), best.Colours.size());
        for (std::size_t i = 1; i < best.Bands.size(); ++i)
            QVERIFY(
                reversed ? best.Bands[i] < best.Bands[i - 1] : best.Bands[i] > best.Bands[i - 1]);
    }

    // The candidates are different markings, likeliest first, and their confidences are shares
    // of one whole; a clear reading is sure of itself, a doubtful one is not.
    void confidence()
    {
        const auto clear = DecodeBands(kGost, 0,
            Bands(
                {{{{pcYellow, 0.97}}}, {{{pcViolet, 0.97}}}, {{{pcRed, 0.97}}}, {{{pcGold, 0.97}}}},
                0.15, 3));
        const auto doubtful = DecodeBands(kGost, 0,
            Bands({{{{pcBrown, 0.9}}}, {{{pcRed, 0.5}, {pcBlack, 0.45}}}, {{{pcRed, 0.9}}},
                      {{{pcGold, 0.9}}}},
                0.15, 3));
        for (const auto* found : {&clear, &doubtful}) {
            QVERIFY(found->size() >= 2);
            double sum = 0;
            for (std::size_t i = 0; i < found->size(); ++i) {
                sum += (*found)[i].Confidence;
                if (i > 0)
                    QVERIFY((*found)[i].Confidence <= (*found)[i - 1].Confidence);
                for (std::size_t j = 0; j < i; ++j)
                    QVERIFY((*found)[i].Marking != (*found)[j].Marking);
            }
            QVERIFY(sum <= 1.0 + 1e-9);
        }
        QVERIFY(clear.front().Confidence > 0.8);
        QVERIFY(doubtful.front().Confidence < 0.7);
        // The runner-up of the doubtful reading is the other colour of the doubtful band.
        QCOMPARE(ColoursOf(doubtful[1]), (Kinds {pcBrown, pcBlack, pcRed, pcGold}));
        QCOMPARE(int(DecodeBands(kGost, 0, {}, 3).size()), 0);
        QVERIFY(int(DecodeBands(kGost, 0,
                    Bands({{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}}, {{{pcRed, 0.9}}},
                        {{{pcGold, 0.9}}}}),
                    2)
                        .size())
            <= 2);
    }

    // Nothing to read: no bands, too few for any ring count, or a scheme whose marks are not a
    // row of bands on an axial body.
    void nothing_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<std::vector<TBandSeen>>("bands");

        QTest::newRow("no bands") << kGost << std::vector<TBandSeen> {};
        QTest::newRow("two bands") << kGost << Bands({{{{pcRed, 0.9}}}, {{{pcRed, 0.9}}}});
        QTest::newRow("film capacitor") << kFilm
                                        << Bands({{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}},
                                               {{{pcRed, 0.9}}}, {{{pcGold, 0.9}}}});
        QTest::newRow("out of the catalogue")
            << 99 << Bands({{{{pcYellow, 0.9}}}, {{{pcViolet, 0.9}}}, {{{pcRed, 0.9}}}});
    }

    void nothing()
    {
        QFETCH(int, scheme);
        QFETCH(std::vector<TBandSeen>, bands);
        QVERIFY(DecodeBands(scheme, 0, bands).empty());
    }

    void photoScheme_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("read");
        QTest::newRow("GOST") << kGost << kGost;
        QTest::newRow("PHILIPS") << kPhilips << kPhilips;
        QTest::newRow("PANASONIC") << kPanasonic << kPanasonic;
        QTest::newRow("inductor") << kInductor << kInductor;
        QTest::newRow("variant 1 bead") << kCap1 << kGost;
        QTest::newRow("variant 3") << kCap3 << kGost;
        QTest::newRow("film") << kFilm << kGost;
    }

    void photoScheme()
    {
        QFETCH(int, current);
        QFETCH(int, read);
        QCOMPARE(PhotoScheme(current), read);
    }

    // Decoding leaves the catalogue as the window left it.
    void catalogueKept()
    {
        TElement& scheme = *(*ElemList)[kGost];
        scheme.OnRings(kGost, 4);
        const auto bands = Bands({{{{pcBrown, 0.9}}}, {{{pcBlack, 0.9}}}, {{{pcBlack, 0.9}}},
                                     {{{pcRed, 0.9}}}, {{{pcBrown, 0.9}}}},
            0.12, 4);
        QVERIFY(!DecodeBands(kGost, 0, bands).empty());
        QCOMPARE(int(scheme.RingCount), 4);
        QVERIFY(!scheme.Rings[2]->Visible);
    }
};

QTEST_GUILESS_MAIN(TestJointDecode)
#include "tst_jointdecode.moc"
