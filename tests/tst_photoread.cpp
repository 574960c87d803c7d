// SPDX-License-Identifier: GPL-3.0-or-later
// The whole photo reading on photos drawn with known bands: the body found where it was drawn,
// the marking read in its reading direction. Every marking expected is read off the colour
// tables by hand: yellow, violet, red, gold is 47 × 100 Ω = 4.7 kΩ ±5 %.

#include "LoadPhoto.h"
#include "PhotoFixture.h"
#include "ReadPhoto.h"
#include "TestSupport.h"

#include <QLineF>
#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace {

using Colours = std::vector<quint8>;

// What a row asks of the candidates: the best one is the marking, or (where the photo is hard
// enough that a person would hesitate too) the marking is among the first three.
enum class TRule : quint8 { Best, AmongThree };

// The resistor packages: the first shows three to six rings. The inductor's third package shows
// four.
constexpr int kResistorBody = 0;
constexpr int kInductorFourBands = 2;

QString Words(const Colours& colours)
{
    QStringList words;
    for (const quint8 c : colours)
        words << QString(EnglishColourName(c));
    return words.join(u' ');
}

QString Listed(const std::vector<TCandidate>& candidates)
{
    QStringList lines;
    for (const TCandidate& c : candidates)
        lines << QStringLiteral("%1 (%2)").arg(Words(c.Colours)).arg(c.Confidence, 0, 'f', 3);
    return lines.isEmpty() ? QStringLiteral("no candidates") : lines.join(QStringLiteral("; "));
}

// The line a user draws from lead to lead: past both ends of the body along its axis.
QLineF LeadToLead(const TFixture& fixture)
{
    const QPointF along = fixture.End2 - fixture.End1;
    return {fixture.End1 - along * 0.4, fixture.End2 + along * 0.4};
}

// Where a failing row's photo goes when COLORMARK_PHOTO_OUT names a folder, to be looked at.
void Keep(const QImage& image)
{
    const QString folder = qEnvironmentVariable("COLORMARK_PHOTO_OUT");
    if (folder.isEmpty())
        return;
    QString name = QString::fromLatin1(QTest::currentDataTag());
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    image.save(folder + u'/' + name + QStringLiteral(".png"));
}

} // namespace

Q_DECLARE_METATYPE(TFixtureSpec)
Q_DECLARE_METATYPE(TRule)

class TestPhotoRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }

    void reads_data();
    void reads();
    void nothingToRead_data();
    void nothingToRead();
    void nothingOnTheLine_data();
    void nothingOnTheLine();
    void phonePhoto_data();
    void phonePhoto();
    void samePhotoEveryTime();
};

void TestPhotoRead::reads_data()
{
    QTest::addColumn<TFixtureSpec>("spec");
    QTest::addColumn<int>("scheme");
    QTest::addColumn<int>("body");
    QTest::addColumn<bool>("alongLine");
    QTest::addColumn<Colours>("expected");
    QTest::addColumn<TRule>("rule");

    using enum TRule;
    using B = TFixtureBackground;
    using L = TFixtureLight;
    const auto row = [](const char* name, const TFixtureSpec& spec, const Colours& expected,
                         TRule rule, bool alongLine = false) {
        QTest::newRow(name) << spec << kGost << kResistorBody << alongLine << expected << rule;
    };

    // Four bands: two digits, the multiplier, the tolerance set apart.
    const Colours k4k7 {pcYellow, pcViolet, pcRed, pcGold};
    row("4k7 5% beige on paper", {.Bands = k4k7}, k4k7, Best);
    // Drawn End1 on the right: the gold band is at the left end, so the reading must turn round.
    row("4k7 5% reversed", {.Bands = k4k7, .Angle = 180}, k4k7, Best);
    row("220R 5% rotated 30", {.Bands = {pcRed, pcRed, pcBrown, pcGold}, .Angle = 30},
        {pcRed, pcRed, pcBrown, pcGold}, Best);
    row("1k 5% upright", {.Bands = {pcBrown, pcBlack, pcRed, pcGold}, .Angle = 90},
        {pcBrown, pcBlack, pcRed, pcGold}, Best);
    row("100k 5% rotated -45", {.Bands = {pcBrown, pcBlack, pcYellow, pcGold}, .Angle = -45},
        {pcBrown, pcBlack, pcYellow, pcGold}, Best);
    row("150R 5% near a corner",
        {.Bands = {pcBrown, pcGreen, pcBrown, pcGold}, .Centre = QPointF(170, 130), .Angle = 10},
        {pcBrown, pcGreen, pcBrown, pcGold}, Best);
    row("820R 5% small", {.Bands = {pcGrey, pcRed, pcBrown, pcGold}, .Length = 80, .Diameter = 25},
        {pcGrey, pcRed, pcBrown, pcGold}, Best);
    row("39k 10% silver", {.Bands = {pcOrange, pcWhite, pcOrange, pcSilver}, .Angle = -10},
        {pcOrange, pcWhite, pcOrange, pcSilver}, Best);
    // Small parts space their bands evenly and mark the direction with a wide first band.
    row("5k6 5% wide first band",
        {.Bands = {pcGreen, pcLightBlue, pcRed, pcGold},
            .WideFirst = true,
            .ToleranceGap = 0,
            .Angle = 200},
        {pcGreen, pcLightBlue, pcRed, pcGold}, Best);

    // The camera's faults.
    row("330R 5% tungsten", {.Bands = {pcOrange, pcOrange, pcBrown, pcGold}, .Light = L::Tungsten},
        {pcOrange, pcOrange, pcBrown, pcGold}, Best);
    row("68k 5% cool light", {.Bands = {pcLightBlue, pcGrey, pcOrange, pcGold}, .Light = L::Cool},
        {pcLightBlue, pcGrey, pcOrange, pcGold}, Best);
    row("2k2 5% blurred", {.Bands = {pcRed, pcRed, pcRed, pcGold}, .Angle = 15, .Blur = 2.5},
        {pcRed, pcRed, pcRed, pcGold}, Best);
    // Small and blurred: little of each band is left undiluted by the body beside it. In warm
    // light as well, red diluted with beige is hard to tell from brown.
    row("56k 5% small, blurred",
        {.Bands = {pcGreen, pcLightBlue, pcOrange, pcGold},
            .Length = 110,
            .Diameter = 34,
            .Angle = 12,
            .Blur = 2.5},
        {pcGreen, pcLightBlue, pcOrange, pcGold}, Best);
    row("3k9 5% blurred, white band",
        {.Bands = {pcOrange, pcWhite, pcRed, pcGold},
            .Centre = QPointF(355, 235),
            .Length = 153,
            .Diameter = 54,
            .Angle = 24,
            .Blur = 2.5,
            .Seed = 11},
        {pcOrange, pcWhite, pcRed, pcGold}, Best);
    row("4k7 5% small, blurred, warm light",
        {.Bands = {pcYellow, pcViolet, pcRed, pcGold},
            .Length = 110,
            .Diameter = 34,
            .Angle = -8,
            .Light = L::Tungsten,
            .Blur = 2.5},
        {pcYellow, pcViolet, pcRed, pcGold}, AmongThree);
    row("10k 5% noisy", {.Bands = {pcBrown, pcBlack, pcOrange, pcGold}, .Noise = 12},
        {pcBrown, pcBlack, pcOrange, pcGold}, Best);
    row("47k 5% jpeg q40",
        {.Bands = {pcYellow, pcViolet, pcOrange, pcGold}, .Angle = -20, .JpegQuality = 40},
        {pcYellow, pcViolet, pcOrange, pcGold}, Best);
    row("1k5 5% glare", {.Bands = {pcBrown, pcGreen, pcRed, pcGold}, .Glare = true},
        {pcBrown, pcGreen, pcRed, pcGold}, Best);
    // As on a light box lit from below: the part darker than its background, lamps reflected,
    // the bands' contrast lowered by the light scattered in the lens.
    row("100R 5% dim light box",
        {.Bands = {pcBrown, pcBlack, pcBrown, pcGold},
            .Angle = -12,
            .Background = B::LightBox,
            .Exposure = 0.7,
            .Flare = 0.06,
            .Blur = 0.8,
            .Noise = 4,
            .JpegQuality = 75},
        {pcBrown, pcBlack, pcBrown, pcGold}, Best);

    // Five and six bands on blue metal film: three digits, multiplier, tolerance (and the
    // temperature coefficient). ±1 % parts are E96 values: 499 and 274 are.
    row("10k 1% blue five bands",
        {.Bands = {pcBrown, pcBlack, pcBlack, pcRed, pcBrown}, .Body = TFixtureBody::Blue},
        {pcBrown, pcBlack, pcBlack, pcRed, pcBrown}, Best);
    row("4k99 1% blue five bands reversed",
        {.Bands = {pcYellow, pcWhite, pcWhite, pcBrown, pcBrown},
            .Body = TFixtureBody::Blue,
            .Angle = 195},
        {pcYellow, pcWhite, pcWhite, pcBrown, pcBrown}, Best);
    row("27k4 1% 50ppm six bands",
        {.Bands = {pcRed, pcViolet, pcYellow, pcRed, pcBrown, pcRed},
            .Body = TFixtureBody::Blue,
            .Length = 170},
        {pcRed, pcViolet, pcYellow, pcRed, pcBrown, pcRed}, Best);
    // Three bands: ±20 %, no tolerance band; the bands keep to the first end.
    row("47k 20% three bands", {.Bands = {pcYellow, pcViolet, pcOrange}, .Angle = 8},
        {pcYellow, pcViolet, pcOrange}, Best);

    row("3k3 5% crop of the body",
        {.Bands = {pcOrange, pcOrange, pcRed, pcGold}, .Size = QSize(480, 150), .Crop = true},
        {pcOrange, pcOrange, pcRed, pcGold}, Best);
    row("10k 1% crop of a blue five-band body",
        {.Bands = {pcBrown, pcBlack, pcBlack, pcRed, pcBrown},
            .Body = TFixtureBody::Blue,
            .Size = QSize(520, 140),
            .Crop = true},
        {pcBrown, pcBlack, pcBlack, pcRed, pcBrown}, Best);
    row("68k 5% crop cut close",
        {.Bands = {pcLightBlue, pcGrey, pcOrange, pcGold}, .Size = QSize(400, 120), .Crop = true},
        {pcLightBlue, pcGrey, pcOrange, pcGold}, Best);
    row("1M2 5% along a line", {.Bands = {pcBrown, pcRed, pcGreen, pcGold}, .Angle = 25},
        {pcBrown, pcRed, pcGreen, pcGold}, Best, true);

    row("680R 5% busy desk",
        {.Bands = {pcLightBlue, pcGrey, pcBrown, pcGold}, .Angle = 20, .Background = B::Busy},
        {pcLightBlue, pcGrey, pcBrown, pcGold}, AmongThree);
    // A workbench: a green cutting mat with its grid, a circuit board with its traces, pads,
    // lettering and parts, and other parts lying about (a capacitor, a diode, cut-off leads).
    row("2k2 5% green cutting mat",
        {.Bands = {pcRed, pcRed, pcRed, pcGold}, .Angle = -25, .Background = B::CuttingMat},
        {pcRed, pcRed, pcRed, pcGold}, Best);
    row("4k99 1% blue on a cutting mat",
        {.Bands = {pcYellow, pcWhite, pcWhite, pcBrown, pcBrown},
            .Body = TFixtureBody::Blue,
            .Angle = 160,
            .Background = B::CuttingMat},
        {pcYellow, pcWhite, pcWhite, pcBrown, pcBrown}, Best);
    row("470R 5% on a circuit board",
        {.Bands = {pcYellow, pcViolet, pcBrown, pcGold}, .Angle = 35, .Background = B::Board},
        {pcYellow, pcViolet, pcBrown, pcGold}, Best);
    row("1k 5% among other parts",
        {.Bands = {pcBrown, pcBlack, pcRed, pcGold}, .Angle = 10, .Neighbours = true},
        {pcBrown, pcBlack, pcRed, pcGold}, Best);
    row("33k 5% among other parts on a desk",
        {.Bands = {pcOrange, pcOrange, pcOrange, pcGold},
            .Angle = -30,
            .Background = B::Busy,
            .Neighbours = true},
        {pcOrange, pcOrange, pcOrange, pcGold}, AmongThree);
    row("3k9 5% everything at once",
        {.Bands = {pcOrange, pcWhite, pcRed, pcGold},
            .Angle = 15,
            .Background = B::LightBox,
            .Light = L::Tungsten,
            .Flare = 0.06,
            .Blur = 1.2,
            .Noise = 6,
            .JpegQuality = 60},
        {pcOrange, pcWhite, pcRed, pcGold}, AmongThree);

    // A moulded inductor: 10 × 1 µH = 10 µH, silver ±10 %.
    QTest::newRow("10uH 10% green inductor")
        << TFixtureSpec {.Bands = {pcBrown, pcBlack, pcBlack, pcSilver},
               .Body = TFixtureBody::Green,
               .Length = 120,
               .Diameter = 40,
               .Angle = 5}
        << kInductor << kInductorFourBands << false << Colours {pcBrown, pcBlack, pcBlack, pcSilver}
        << Best;
}

void TestPhotoRead::reads()
{
    QFETCH(TFixtureSpec, spec);
    QFETCH(int, scheme);
    QFETCH(int, body);
    QFETCH(bool, alongLine);
    QFETCH(Colours, expected);
    QFETCH(TRule, rule);

    const TFixture fixture = DrawPhotoFixture(spec);
    QVERIFY2(!fixture.Image.isNull(), "the photo could not be drawn (JPEG not written or read)");
    Keep(fixture.Image);

    const std::optional<QLineF> line
        = alongLine ? std::optional(LeadToLead(fixture)) : std::nullopt;
    const TPhotoResult result = ReadPhoto(fixture.Image, line, scheme, body);

    // The body where it was drawn, its ends either way round.
    const TBodySeen& seen = result.Reading.Body;
    QVERIFY2(seen.Found, qPrintable(result.Problem));
    const double length = QLineF(fixture.End1, fixture.End2).length();
    const double tolerance = std::max(5.0, 0.08 * length);
    const auto apart = [](QPointF a, QPointF b) { return QLineF(a, b).length(); };
    const double off
        = std::min(std::max(apart(seen.End1, fixture.End1), apart(seen.End2, fixture.End2)),
            std::max(apart(seen.End1, fixture.End2), apart(seen.End2, fixture.End1)));
#ifdef Q_OS_WASM
    // The browser's painter and mathematics draw the desk's scraps a little otherwise, and there
    // a scrap lying against the body still joins its outline: the busy desk is the reading's known
    // weakness (bench_photo_scenes reads 18 of its 30 desks).
    QEXPECT_FAIL("680R 5% busy desk", "a scrap against the body joins its outline", Abort);
#endif
    QVERIFY2(off <= tolerance,
        qPrintable(QStringLiteral("body found from (%1, %2) to (%3, %4), drawn from (%5, %6) to "
                                  "(%7, %8): an end %9 px off")
                       .arg(seen.End1.x())
                       .arg(seen.End1.y())
                       .arg(seen.End2.x())
                       .arg(seen.End2.y())
                       .arg(fixture.End1.x())
                       .arg(fixture.End1.y())
                       .arg(fixture.End2.x())
                       .arg(fixture.End2.y())
                       .arg(off, 0, 'f', 1)));
    // Its thickness between the waist and the caps: not a lead's, not the body with its shadow.
    QVERIFY2(seen.Width > 0.6 * fixture.Width && seen.Width < 1.3 * fixture.Width,
        qPrintable(QStringLiteral("width %1, drawn %2").arg(seen.Width).arg(fixture.Width)));

    const std::size_t within = rule == TRule::Best ? 1 : 3;
    bool read = false;
    for (std::size_t i = 0; i < std::min(within, result.Candidates.size()); ++i)
        read = read || result.Candidates[i].Colours == expected;
    QVERIFY2(read,
        qPrintable(QStringLiteral("expected %1 %2, read %3")
                       .arg(rule == TRule::Best ? QStringLiteral("first:")
                                                : QStringLiteral("among the first three:"),
                           Words(expected), Listed(result.Candidates))));
}

void TestPhotoRead::nothingToRead_data()
{
    QTest::addColumn<TFixtureSpec>("spec");

    using B = TFixtureBackground;
    QTest::newRow("bare paper") << TFixtureSpec {.BodyShown = false, .Leads = false};
    QTest::newRow("empty light box")
        << TFixtureSpec {.BodyShown = false, .Leads = false, .Background = B::LightBox};
    QTest::newRow("busy desk") << TFixtureSpec {
        .BodyShown = false, .Leads = false, .Background = B::Busy};
    QTest::newRow("cutting mat") << TFixtureSpec {
        .BodyShown = false, .Leads = false, .Background = B::CuttingMat};
    QTest::newRow("circuit board")
        << TFixtureSpec {.BodyShown = false, .Leads = false, .Background = B::Board};
    // A diode is a banded body too, but of one band.
    QTest::newRow("other parts, no resistor")
        << TFixtureSpec {.BodyShown = false, .Leads = false, .Neighbours = true};
    // A wire is long and thin, a body is not.
    QTest::newRow("a wire alone") << TFixtureSpec {.Angle = 20, .BodyShown = false};
    // A body, but nothing on it to read.
    QTest::newRow("a body without bands") << TFixtureSpec {.Angle = -15};
}

void TestPhotoRead::nothingToRead()
{
    QFETCH(TFixtureSpec, spec);

    const TFixture fixture = DrawPhotoFixture(spec);
    Keep(fixture.Image);
    const TPhotoResult result = ReadPhoto(fixture.Image, std::nullopt, kGost, kResistorBody);
    QVERIFY2(result.Candidates.empty(), qPrintable(Listed(result.Candidates)));
    QVERIFY(!result.Problem.isEmpty());
}

void TestPhotoRead::nothingOnTheLine_data()
{
    QTest::addColumn<TFixtureSpec>("spec");
    QTest::addColumn<QLineF>("line");

    using B = TFixtureBackground;
    // The part lies in the upper third; the line runs across the empty lower half, where the
    // light box shows a lamp's reflection (its lamps are drawn between 40 % and 55 % of the
    // height, one between 72 % and 82 % of the width) within reach of the line.
    const TFixtureSpec boxed {.Bands = {pcRed, pcRed, pcBrown, pcGold},
        .Centre = QPointF(300, 110),
        .Angle = 20,
        .Background = B::LightBox};
    QTest::newRow("light box, below the lamp") << boxed << QLineF(380, 320, 620, 320);
    QTest::newRow("light box, up to the lamp") << boxed << QLineF(330, 400, 560, 290);
    QTest::newRow("paper, beside the part")
        << TFixtureSpec {.Bands = {pcBrown, pcBlack, pcRed, pcGold}, .Centre = QPointF(320, 120)}
        << QLineF(120, 330, 520, 330);
}

// A line drawn across empty background reads nothing, whatever stands out nearby.
void TestPhotoRead::nothingOnTheLine()
{
    QFETCH(TFixtureSpec, spec);
    QFETCH(QLineF, line);

    const TFixture fixture = DrawPhotoFixture(spec);
    Keep(fixture.Image);
    const TPhotoResult result = ReadPhoto(fixture.Image, line, kGost, kResistorBody);
    QVERIFY2(!result.Reading.Body.Found,
        qPrintable(QStringLiteral("a body found from (%1, %2) to (%3, %4)")
                       .arg(result.Reading.Body.End1.x())
                       .arg(result.Reading.Body.End1.y())
                       .arg(result.Reading.Body.End2.x())
                       .arg(result.Reading.Body.End2.y())));
    QVERIFY2(result.Candidates.empty(), qPrintable(Listed(result.Candidates)));
    QVERIFY(!result.Problem.isEmpty());
}

void TestPhotoRead::phonePhoto_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<double>("angle");
    QTest::addColumn<Colours>("bands");
    // A phone's photo: large, JPEG, its pixels stored as the sensor lay, the EXIF orientation
    // saying how to show them. 6 and 8 are held upright (portrait), 3 upside down.
    QTest::newRow("portrait, orientation 6")
        << 6 << 100.0 << Colours {pcRed, pcViolet, pcOrange, pcGold};
    QTest::newRow("portrait, orientation 8")
        << 8 << 75.0 << Colours {pcBrown, pcGrey, pcRed, pcGold};
    QTest::newRow("upside down, orientation 3")
        << 3 << -20.0 << Colours {pcYellow, pcViolet, pcBrown, pcGold};
}

// Read as a phone's photo is opened: loaded upright, the body where it shows, the bands in order.
void TestPhotoRead::phonePhoto()
{
    QFETCH(int, orientation);
    QFETCH(double, angle);
    QFETCH(Colours, bands);
    const bool portrait = orientation == 6 || orientation == 8;
    const QSize upright = portrait ? QSize(1500, 2000) : QSize(2000, 1500);
    const TFixture fixture = DrawPhotoFixture({.Bands = bands,
        .Size = upright,
        // Off the middle, so that a photo shown the wrong way round puts the body elsewhere.
        .Centre = QPointF(0.4 * upright.width(), 0.42 * upright.height()),
        .Length = 470,
        .Diameter = 145,
        .Angle = angle,
        .Noise = 3});
    const QByteArray jpeg = PhonePhoto(fixture.Image, quint8(orientation));
    QVERIFY(!jpeg.isEmpty());
    const TLoadedPhoto loaded = LoadPhotoData(jpeg);
    QVERIFY2(loaded.Error.isEmpty(), qPrintable(loaded.Error));
    QCOMPARE(loaded.FullSize, upright);
    Keep(loaded.Image);

    const TPhotoResult result = ReadPhoto(loaded.Image, std::nullopt, kGost, kResistorBody);
    QVERIFY2(result.Reading.Body.Found, qPrintable(result.Problem));
    // Where the loaded photo is scaled down, so are the body's ends.
    const double scale = double(loaded.Image.width()) / upright.width();
    const QPointF end1 = fixture.End1 * scale;
    const QPointF end2 = fixture.End2 * scale;
    const auto apart = [](QPointF a, QPointF b) { return QLineF(a, b).length(); };
    const TBodySeen& seen = result.Reading.Body;
    const double off = std::min(std::max(apart(seen.End1, end1), apart(seen.End2, end2)),
        std::max(apart(seen.End1, end2), apart(seen.End2, end1)));
    QVERIFY2(off <= 0.08 * apart(end1, end2),
        qPrintable(QStringLiteral("an end %1 px off").arg(off, 0, 'f', 1)));
    QVERIFY(!result.Candidates.empty());
    QCOMPARE(Words(result.Candidates.front().Colours), Words(bands));
}

// A failing row must fail again when run again, on every platform, to be looked into.
void TestPhotoRead::samePhotoEveryTime()
{
    const TFixtureSpec spec {.Bands = {pcRed, pcRed, pcBrown, pcGold},
        .Angle = 33,
        .Background = TFixtureBackground::Busy,
        .Glare = true,
        .Blur = 1,
        .Noise = 8,
        .JpegQuality = 70};
    const TFixture first = DrawPhotoFixture(spec);
    QVERIFY(!first.Image.isNull());
    QCOMPARE(DrawPhotoFixture(spec).Image, first.Image);
}

QTEST_GUILESS_MAIN(TestPhotoRead)
#include "tst_photoread.moc"
