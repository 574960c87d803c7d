// SPDX-License-Identifier: GPL-3.0-or-later
// The image stages of the photo reading on pictures drawn here: a resistor body with bands of
// known colours at known places, turned, cast, noisy, cropped; and pictures with nothing to read.
#include "BodyFinder.h"
#include "ColourOdds.h"
#include "Lab.h"
#include "Light.h"
#include "ReadBands.h"

#include <QColor>
#include <QElapsedTimer>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Paint a person would choose for each band (sRGB).
QColor Paint(quint8 colour)
{
    switch (colour) {
    case pcBlack:
        return {30, 30, 30};
    case pcBrown:
        return {120, 62, 40};
    case pcRed:
        return {200, 35, 35};
    case pcOrange:
        return {235, 120, 30};
    case pcYellow:
        return {240, 210, 40};
    case pcGreen:
        return {40, 140, 70};
    case pcLightBlue:
        return {40, 70, 190};
    case pcViolet:
        return {130, 60, 160};
    case pcGrey:
        return {128, 128, 128};
    case pcWhite:
        return {245, 245, 245};
    default:
        return {190, 150, 70};
    }
}

const QColor kBeige(214, 178, 140);
const QColor kBlueBody(95, 150, 200);

struct TDrawn
{
    QImage Image;
    QPointF End1;
    QPointF End2;
    double Width = 0;
};

struct TScene
{
    std::vector<quint8> Bands;
    // Each band's start and end along the body from End1, as fractions of its length.
    std::vector<std::pair<double, double>> Places;
    QSize Size {640, 480};
    QPointF Centre {320, 240};
    double Length = 160;
    double Diameter = 48;
    double Angle = 0; // degrees, counter-clockwise as seen
    QColor Body = kBeige;
    QColor Background {236, 236, 230};
    bool Leads = true;
};

// The usual places of a 4-band resistor: three bands evenly from near End1, the tolerance band
// apart near End2.
std::vector<std::pair<double, double>> FourPlaces()
{
    return {{0.15, 0.24}, {0.31, 0.40}, {0.47, 0.56}, {0.76, 0.85}};
}

TDrawn Draw(const TScene& scene)
{
    TDrawn drawn;
    drawn.Image = QImage(scene.Size, QImage::Format_RGB32);
    drawn.Image.fill(scene.Background);
    QPainter p(&drawn.Image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(scene.Centre);
    p.rotate(-scene.Angle);
    const double half = scene.Length / 2;
    const double r = scene.Diameter / 2;
    if (scene.Leads) {
        p.setPen(QPen(QColor(150, 150, 150), 3));
        p.drawLine(QPointF(-half - 400, 0), QPointF(half + 400, 0));
    }
    QPainterPath body;
    body.addRoundedRect(QRectF(-half, -r, scene.Length, scene.Diameter), r * 0.8, r * 0.8);
    // Lit from above: lighter along the top, darker towards the edges.
    QLinearGradient shade(0, -r, 0, r);
    shade.setColorAt(0, scene.Body.darker(130));
    shade.setColorAt(0.35, scene.Body.lighter(108));
    shade.setColorAt(0.6, scene.Body);
    shade.setColorAt(1, scene.Body.darker(150));
    p.fillPath(body, shade);
    p.setClipPath(body);
    for (size_t i = 0; i < scene.Bands.size(); ++i) {
        const auto [from, to] = scene.Places[i];
        const QColor paint = Paint(scene.Bands[i]);
        QLinearGradient band(0, -r, 0, r);
        band.setColorAt(0, paint.darker(130));
        band.setColorAt(0.35, paint.lighter(108));
        band.setColorAt(0.6, paint);
        band.setColorAt(1, paint.darker(150));
        p.fillRect(
            QRectF(-half + from * scene.Length, -r, (to - from) * scene.Length, 2 * r), band);
    }
    p.end();
    const double a = -scene.Angle * std::numbers::pi / 180;
    const QPointF dir(std::cos(a), std::sin(a));
    drawn.End1 = scene.Centre - dir * half;
    drawn.End2 = scene.Centre + dir * half;
    drawn.Width = scene.Diameter;
    return drawn;
}

void AddNoise(QImage& image, int level, quint32 seed)
{
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto jitter = [&](int v) {
                return std::clamp(
                    v + static_cast<int>(random.bounded(2 * level + 1)) - level, 0, 255);
            };
            line[x] = qRgb(jitter(qRed(line[x])), jitter(qGreen(line[x])), jitter(qBlue(line[x])));
        }
    }
}

// The light's colour on everything: each channel scaled.
void Cast(QImage& image, double red, double green, double blue)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const TLinear c = ToLinear(line[x]);
            line[x] = ToRgb({static_cast<float>(c.R * red), static_cast<float>(c.G * green),
                static_cast<float>(c.B * blue)});
        }
    }
}

double Distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

quint8 Likeliest(const TColourOdds& odds)
{
    quint8 best = kBandColours[0];
    for (const quint8 c : kBandColours)
        if (odds[c] > odds[best])
            best = c;
    return best;
}

QString Name(quint8 colour)
{
    static const char* const names[] = {"none", "silver", "gold", "black", "brown", "red", "orange",
        "yellow", "green", "blue", "violet", "grey", "white", "pink"};
    return QString::fromLatin1(colour < std::size(names) ? names[colour] : "?");
}

} // namespace

class TestPhotoStages : public QObject
{
    Q_OBJECT

private slots:
    void lab_data();
    void lab();
    void lightFromBackground_data();
    void lightFromBackground();
    void bodyFound_data();
    void bodyFound();
    void bandsRead_data();
    void bandsRead();
    void blueOnBlueIsDoubtful();
    void metalShines();
    void oddsAreProbabilities();
    void alongALine();
    void nothingToRead_data();
    void nothingToRead();
    void quickEnough();
};

void TestPhotoStages::lab_data()
{
    QTest::addColumn<QColor>("rgb");
    QTest::addColumn<double>("l");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    // CIELAB of the sRGB primaries and greys under D65, as colour-science tables give them.
    QTest::newRow("white") << QColor(255, 255, 255) << 100.0 << 0.0 << 0.0;
    QTest::newRow("black") << QColor(0, 0, 0) << 0.0 << 0.0 << 0.0;
    QTest::newRow("grey 128") << QColor(128, 128, 128) << 53.59 << 0.0 << 0.0;
    QTest::newRow("red") << QColor(255, 0, 0) << 53.24 << 80.09 << 67.20;
    QTest::newRow("green") << QColor(0, 255, 0) << 87.73 << -86.18 << 83.18;
    QTest::newRow("blue") << QColor(0, 0, 255) << 32.30 << 79.19 << -107.86;
}

void TestPhotoStages::lab()
{
    QFETCH(QColor, rgb);
    QFETCH(double, l);
    QFETCH(double, a);
    QFETCH(double, b);
    const TLab lab = LabOf(rgb.rgb());
    QVERIFY2(std::abs(lab.L - l) < 0.2 && std::abs(lab.A - a) < 0.3 && std::abs(lab.B - b) < 0.3,
        qPrintable(QStringLiteral("%1 %2 %3").arg(lab.L).arg(lab.A).arg(lab.B)));
}

void TestPhotoStages::lightFromBackground_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<double>("g");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("whiteR");
    QTest::addColumn<double>("whiteG");
    QTest::addColumn<double>("whiteB");
    // White is the sample over its luminance 0.2126 R + 0.7152 G + 0.0722 B.
    QTest::newRow("grey paper") << 0.5 << 0.5 << 0.5 << 1.0 << 1.0 << 1.0;
    // Y = 0.48596
    QTest::newRow("bluish light box") << 0.4 << 0.5 << 0.6 << 0.8231 << 1.0289 << 1.2347;
    // Y = 0.46745 gives 1.2836, 0.9627, 0.5348, warm as a lamp (ln(R/B) = 0.876, within 1.1)
    // and hardly green (ln G - (ln R + ln B) / 2 = 0.150, within 0.25), so trusted: blue is
    // held at 1/1.6 = 0.625, and the luminance 1.00654 divided by again.
    QTest::newRow("warm lamp on paper, held") << 0.6 << 0.45 << 0.25 << 1.2753 << 0.9565 << 0.6209;
    // Y = 0.44384 gives 0.225, 1.127, 2.028: ln(R/B) = -2.197, bluer than any light (beyond
    // 1.8): a coloured mat, not the light, so nothing is corrected.
    QTest::newRow("blue-green mat, not the light") << 0.1 << 0.5 << 0.9 << 1.0 << 1.0 << 1.0;
    // Y = 0.21668 gives 1.7997, 0.8306, 0.3230: ln(R/B) = 1.718 is warmer than a lamp, trusted
    // (1.8 - 1.718) / 0.7 = 0.1176. Held at 1.6 and 0.625 and divided by its luminance 0.9793:
    // 1.6338, 0.8482, 0.6382; each to the power 0.1176, then divided by the luminance 0.99520.
    QTest::newRow("wood, hardly the light") << 0.39 << 0.18 << 0.07 << 1.0646 << 0.9855 << 0.9531;
}

void TestPhotoStages::lightFromBackground()
{
    QFETCH(double, r);
    QFETCH(double, g);
    QFETCH(double, b);
    QFETCH(double, whiteR);
    QFETCH(double, whiteG);
    QFETCH(double, whiteB);
    std::vector<TLinear> samples(
        200, TLinear {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)});
    // Dark specks and clipped glare among them must not count.
    for (int i = 0; i < 50; ++i) {
        samples.push_back({0.01f, 0.01f, 0.01f});
        samples.push_back({1.0f, 0.2f, 1.0f});
    }
    const TLight light = EstimateLight(samples);
    QVERIFY2(std::abs(light.White.R - whiteR) < 0.01 && std::abs(light.White.G - whiteG) < 0.01
            && std::abs(light.White.B - whiteB) < 0.01,
        qPrintable(
            QStringLiteral("%1 %2 %3").arg(light.White.R).arg(light.White.G).arg(light.White.B)));
    const TLinear balanced = light.Balance(light.White);
    QVERIFY(std::abs(balanced.R - balanced.G) < 1e-4 && std::abs(balanced.B - balanced.G) < 1e-4);
}

void TestPhotoStages::bodyFound_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("length");
    QTest::addColumn<bool>("leads");
    QTest::newRow("level") << 0.0 << QPointF(320, 240) << 160.0 << true;
    QTest::newRow("turned 30") << 30.0 << QPointF(320, 240) << 160.0 << true;
    QTest::newRow("upright") << 90.0 << QPointF(300, 250) << 160.0 << true;
    QTest::newRow("turned -60, off the middle") << -60.0 << QPointF(200, 160) << 140.0 << true;
    QTest::newRow("small") << 15.0 << QPointF(420, 300) << 80.0 << true;
    QTest::newRow("no leads") << 170.0 << QPointF(320, 240) << 200.0 << false;
}

void TestPhotoStages::bodyFound()
{
    QFETCH(double, angle);
    QFETCH(QPointF, centre);
    QFETCH(double, length);
    QFETCH(bool, leads);
    TScene scene;
    scene.Bands = {pcBrown, pcBlack, pcRed, pcGold};
    scene.Places = FourPlaces();
    scene.Angle = angle;
    scene.Centre = centre;
    scene.Length = length;
    scene.Diameter = length * 0.3;
    scene.Leads = leads;
    TDrawn drawn = Draw(scene);
    AddNoise(drawn.Image, 4, 7);
    const TPhotoReading reading = ReadBands(drawn.Image);
    QVERIFY(reading.Body.Found);
    // The ends within a tenth of the body, either way round.
    const double off = std::min(
        std::max(Distance(reading.Body.End1, drawn.End1), Distance(reading.Body.End2, drawn.End2)),
        std::max(Distance(reading.Body.End1, drawn.End2), Distance(reading.Body.End2, drawn.End1)));
    QVERIFY2(off < 0.1 * length,
        qPrintable(QStringLiteral("ends (%1, %2) (%3, %4), %5 px off")
                       .arg(reading.Body.End1.x())
                       .arg(reading.Body.End1.y())
                       .arg(reading.Body.End2.x())
                       .arg(reading.Body.End2.y())
                       .arg(off)));
    QVERIFY2(reading.Body.Width > 0.5 * drawn.Width && reading.Body.Width < 1.3 * drawn.Width,
        qPrintable(QString::number(reading.Body.Width)));
    QCOMPARE(reading.Body.Colour, TBodyColour::Beige);
}

void TestPhotoStages::bandsRead_data()
{
    QTest::addColumn<std::vector<quint8>>("bands");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("noise");
    // The light's colour: each channel's factor.
    QTest::addColumn<QVector3D>("cast");
    QTest::addColumn<bool>("crop");
    const QVector3D none(1, 1, 1);
    QTest::newRow("brown black red")
        << std::vector<quint8> {pcBrown, pcBlack, pcRed, pcGold} << 0.0 << 0 << none << false;
    QTest::newRow("yellow violet orange, turned")
        << std::vector<quint8> {pcYellow, pcViolet, pcOrange, pcGold} << 25.0 << 0 << none << false;
    QTest::newRow("green blue red, noisy")
        << std::vector<quint8> {pcGreen, pcLightBlue, pcRed, pcGold} << -10.0 << 6 << none << false;
    QTest::newRow("white grey black, warm light")
        << std::vector<quint8> {pcWhite, pcGrey, pcBlack, pcGold} << 0.0 << 2
        << QVector3D(1.25f, 1.0f, 0.7f) << false;
    QTest::newRow("red red orange, cool light")
        << std::vector<quint8> {pcRed, pcRed, pcOrange, pcGold} << 60.0 << 2
        << QVector3D(0.8f, 1.0f, 1.3f) << false;
    QTest::newRow("orange white brown, crop")
        << std::vector<quint8> {pcOrange, pcWhite, pcBrown, pcGold} << 0.0 << 2 << none << true;
}

void TestPhotoStages::bandsRead()
{
    QFETCH(std::vector<quint8>, bands);
    QFETCH(double, angle);
    QFETCH(int, noise);
    QFETCH(QVector3D, cast);
    QFETCH(bool, crop);
    TScene scene;
    scene.Bands = bands;
    scene.Places = FourPlaces();
    scene.Angle = angle;
    if (crop) {
        // Only the body's middle, from cap to cap, across the whole picture.
        scene.Size = QSize(300, 90);
        scene.Centre = QPointF(150, 45);
        scene.Length = 300;
        scene.Diameter = 120;
        scene.Leads = false;
    }
    TDrawn drawn = Draw(scene);
    if (noise > 0)
        AddNoise(drawn.Image, noise, 11);
    Cast(drawn.Image, cast.x(), cast.y(), cast.z());
    const TPhotoReading reading = ReadBands(drawn.Image);
    QVERIFY2(reading.Body.Found, qPrintable(reading.Problem));
    std::vector<const TBandSeen*> seen;
    for (const TBandSeen& band : reading.Bands)
        if (band.Presence >= 0.5)
            seen.push_back(&band);
    QCOMPARE(seen.size(), bands.size());
    // End1 may be either end: read from the drawn End1's side.
    const bool reversed = !crop
        && Distance(reading.Body.End1, drawn.End2) < Distance(reading.Body.End1, drawn.End1);
    const bool reversedCrop = crop && reading.Body.End1.x() > reading.Body.End2.x();
    const bool flip = reversed || reversedCrop;
    for (size_t i = 0; i < bands.size(); ++i) {
        const TBandSeen& band = *seen[flip ? bands.size() - 1 - i : i];
        const double start = flip ? 1 - band.End : band.Start;
        const double end = flip ? 1 - band.Start : band.End;
        const double middle = (scene.Places[i].first + scene.Places[i].second) / 2;
        // The crop's ends are the picture's, a little beyond the drawn body: a looser place.
        const double slack = crop ? 0.06 : 0.04;
        QVERIFY2(std::abs((start + end) / 2 - middle) < slack,
            qPrintable(QStringLiteral("band %1 at %2..%3, drawn at %4")
                           .arg(i)
                           .arg(start)
                           .arg(end)
                           .arg(middle)));
        // Gold is drawn without the shine of metal: only the painted colours must be read.
        if (bands[i] != pcGold)
            QVERIFY2(Likeliest(band.Odds) == bands[i],
                qPrintable(QStringLiteral("band %1 read as %2 (%3), drawn %4")
                               .arg(i)
                               .arg(Name(Likeliest(band.Odds)))
                               .arg(band.Odds[Likeliest(band.Odds)])
                               .arg(Name(bands[i]))));
    }
}

void TestPhotoStages::blueOnBlueIsDoubtful()
{
    // A blue band on a blue metal-film body: whatever is read, blue, grey and white must all
    // keep a fair chance, none taken for certain.
    TScene scene;
    scene.Bands = {pcBrown, pcBlack, pcLightBlue, pcRed, pcBrown};
    scene.Places = {{0.14, 0.21}, {0.27, 0.34}, {0.40, 0.47}, {0.53, 0.60}, {0.78, 0.85}};
    scene.Body = kBlueBody;
    const TPhotoReading reading = ReadBands(Draw(scene).Image);
    QVERIFY(reading.Body.Found);
    QCOMPARE(reading.Body.Colour, TBodyColour::Blue);
    for (const TBandSeen& band : reading.Bands) {
        const double cool = band.Odds[pcLightBlue] + band.Odds[pcGrey] + band.Odds[pcWhite];
        if (cool < 0.5)
            continue;
        QVERIFY2(
            band.Odds[pcLightBlue] < 0.7 && band.Odds[pcGrey] < 0.7 && band.Odds[pcWhite] < 0.7,
            qPrintable(QStringLiteral("blue %1 grey %2 white %3")
                           .arg(band.Odds[pcLightBlue])
                           .arg(band.Odds[pcGrey])
                           .arg(band.Odds[pcWhite])));
    }
}

void TestPhotoStages::metalShines()
{
    // The same ochre band, dull and with a narrow bright reflection: the shine moves the odds
    // from the paints towards gold.
    TBandFound band;
    band.Colour = {60, 18, 40};
    band.Body = {72, 6, 22};
    band.Sheen = 1.0f;
    const TColourOdds dull = ColourOdds(band, TBodyColour::Beige);
    band.Sheen = 4.0f;
    const TColourOdds shiny = ColourOdds(band, TBodyColour::Beige);
    QVERIFY(shiny[pcGold] > dull[pcGold]);
    QCOMPARE(Likeliest(shiny), quint8(pcGold));
    // Grey paint with a reflection is silver.
    band.Colour = {64, 1, 2};
    QCOMPARE(Likeliest(ColourOdds(band, TBodyColour::Beige)), quint8(pcSilver));
    band.Sheen = 1.0f;
    QCOMPARE(Likeliest(ColourOdds(band, TBodyColour::Beige)), quint8(pcGrey));
}

void TestPhotoStages::oddsAreProbabilities()
{
    // Even a colour far from every paint gets odds that sum to 1, with no colour ruled out
    // and none but the band colours given any.
    for (const TLab colour : {TLab {50, 0, 0}, TLab {100, 120, -120}, TLab {0, 0, 0}}) {
        TBandFound band;
        band.Colour = colour;
        const TColourOdds odds = ColourOdds(band, TBodyColour::Beige);
        double sum = 0;
        for (const quint8 c : kBandColours) {
            QVERIFY(odds[c] > 0.001);
            sum += odds[c];
        }
        QVERIFY(std::abs(sum - 1) < 1e-9);
        QCOMPARE(odds[pcNone], 0.0);
        QCOMPARE(odds[pcPink], 0.0);
    }
}

void TestPhotoStages::alongALine()
{
    TScene scene;
    scene.Bands = {pcRed, pcRed, pcBrown, pcGold};
    scene.Places = FourPlaces();
    scene.Angle = 40;
    const TDrawn drawn = Draw(scene);
    // Drawn by hand from lead to lead, a little off the axis.
    const QPointF along = (drawn.End2 - drawn.End1) * 0.8;
    const QLineF line(drawn.End1 - along + QPointF(3, 2), drawn.End2 + along + QPointF(3, 2));
    const TPhotoReading reading = ReadBandsAlong(drawn.Image, line);
    QVERIFY2(reading.Body.Found, qPrintable(reading.Problem));
    const double off = std::min(
        std::max(Distance(reading.Body.End1, drawn.End1), Distance(reading.Body.End2, drawn.End2)),
        std::max(Distance(reading.Body.End1, drawn.End2), Distance(reading.Body.End2, drawn.End1)));
    QVERIFY2(off < 16, qPrintable(QString::number(off)));
    int present = 0;
    for (const TBandSeen& band : reading.Bands)
        present += band.Presence >= 0.5;
    QCOMPARE(present, 4);
}

void TestPhotoStages::nothingToRead_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QLineF>("line");
    const QLineF none;
    QTest::newRow("null") << QImage() << none;
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(Qt::red);
    QTest::newRow("one pixel") << one << none;
    QTest::newRow("one pixel, a line") << one << QLineF(0, 0, 0.5, 0.5);
    QImage tiny(3, 5, QImage::Format_ARGB32);
    tiny.fill(Qt::transparent);
    QTest::newRow("3x5 transparent") << tiny << none;
    QImage grey(640, 480, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    QTest::newRow("all grey") << grey << none;
    QTest::newRow("all grey, a line") << grey << QLineF(10, 10, 600, 400);
    QTest::newRow("all grey, a line outside") << grey << QLineF(-900, -900, -100, -50);
    QTest::newRow("all grey, a line of no length") << grey << QLineF(100, 100, 100, 100);
    QTest::newRow("all grey, a line to nowhere")
        << grey << QLineF(0, 0, std::numeric_limits<double>::infinity(), 5);
    QImage black(800, 600, QImage::Format_Grayscale8);
    black.fill(0);
    QTest::newRow("all black, grey format") << black << none;
    QImage mono(200, 100, QImage::Format_Mono);
    mono.fill(1);
    QTest::newRow("mono") << mono << none;
    QImage deep(300, 200, QImage::Format_RGBA64);
    deep.fill(QColor(250, 250, 250));
    QTest::newRow("64-bit white") << deep << none;
    QImage huge(6000, 4000, QImage::Format_RGB888);
    huge.fill(QColor(200, 210, 220));
    QTest::newRow("huge, plain") << huge << none;
    QImage wire(640, 480, QImage::Format_RGB32);
    wire.fill(QColor(236, 236, 230));
    {
        QPainter p(&wire);
        p.setPen(QPen(QColor(150, 150, 150), 3));
        p.drawLine(0, 200, 640, 260);
    }
    QTest::newRow("a wire alone") << wire << none;
}

void TestPhotoStages::nothingToRead()
{
    QFETCH(QImage, image);
    QFETCH(QLineF, line);
    const TPhotoReading reading = line.isNull() ? ReadBands(image) : ReadBandsAlong(image, line);
    QVERIFY(reading.Bands.empty());
    QVERIFY(!reading.Problem.isEmpty());
}

void TestPhotoStages::quickEnough()
{
    // Far within any machine's reach: a reading that takes seconds has gone astray (a loop over
    // every pixel per pixel), not merely a slow machine.
    TScene scene;
    scene.Bands = {pcBrown, pcBlack, pcRed, pcGold};
    scene.Places = FourPlaces();
    scene.Size = QSize(1600, 1200);
    scene.Centre = QPointF(800, 600);
    scene.Length = 500;
    scene.Diameter = 150;
    const QImage image = Draw(scene).Image;
    QElapsedTimer clock;
    clock.start();
    const TPhotoReading reading = ReadBands(image);
    QVERIFY(reading.Body.Found);
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
}

QTEST_GUILESS_MAIN(TestPhotoStages)
#include "tst_photostages.moc"
