// SPDX-License-Identifier: GPL-3.0-or-later
// Every marking of every scheme: each ring count its packages allow, and every selection of the
// rings that take part at that count (the empty entry included), decoded as the window does it:
// the ring-count handler first, then the decoder with six selections, where the rings that do not
// take part and the rows the scheme has no ring for hold stray entries that must not matter.
//
// What a colour means is written down here again, ring by ring, from the marking tables: digits,
// multipliers as powers of ten, tolerance, voltage, TCR and group texts. The decoder's text is
// then read back: the number is parsed and compared with the nominal value of the digit and
// multiplier colours in the unit the multiplier picks, and every other part of the text must be
// what its ring's colour says. Nothing here calls the decoders' helpers or reads the scheme
// tables' values; the catalogue is read only to enumerate the entries of each ring, to learn
// which colour (palette index) each entry is, and to learn the ring counts of the packages.

#include "TestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <array>
#include <set>
#include <span>
#include <vector>

namespace {

// Palette indices of the marking colours.
enum : quint8 {
    kSilver = 1,
    kGold = 2,
    kBlack = 3,
    kBrown = 4,
    kRed = 5,
    kOrange = 6,
    kYellow = 7,
    kGreen = 8,
    kLightBlue = 9,
    kViolet = 10,
    kGrey = 11,
    kWhite = 12,
    kPink = 13,
};
constexpr int kKinds = 14;
constexpr int kRows = 6; // the window always passes six selections

// What one colour means in one ring: a digit, a power of ten or an ordinal in `Number`, or the
// text it puts into the result in `Text` (UTF-8).
struct TMeaning
{
    quint8 Kind;
    int Number;
    const char* Text;
};

struct TRingTable
{
    std::span<const TMeaning> Colours;
    // The ring takes part from this ring count on (0: at every count).
    int From;
    // Its texts are numbers, so a point in them is the decimal separator; otherwise they are
    // fixed texts that keep their point.
    bool Numeric;
};

// ---- digits and multipliers shared by several schemes ----

constexpr TMeaning kFirstDigit[] = {{kBrown, 1, nullptr}, {kRed, 2, nullptr}, {kOrange, 3, nullptr},
    {kYellow, 4, nullptr}, {kGreen, 5, nullptr}, {kLightBlue, 6, nullptr}, {kViolet, 7, nullptr},
    {kGrey, 8, nullptr}, {kWhite, 9, nullptr}};
constexpr TMeaning kDigit[] = {{kBlack, 0, nullptr}, {kBrown, 1, nullptr}, {kRed, 2, nullptr},
    {kOrange, 3, nullptr}, {kYellow, 4, nullptr}, {kGreen, 5, nullptr}, {kLightBlue, 6, nullptr},
    {kViolet, 7, nullptr}, {kGrey, 8, nullptr}, {kWhite, 9, nullptr}};
// Multipliers as powers of ten, silver 0.01 up to white 10^9.
constexpr TMeaning kPowerToWhite[]
    = {{kSilver, -2, nullptr}, {kGold, -1, nullptr}, {kBlack, 0, nullptr}, {kBrown, 1, nullptr},
        {kRed, 2, nullptr}, {kOrange, 3, nullptr}, {kYellow, 4, nullptr}, {kGreen, 5, nullptr},
        {kLightBlue, 6, nullptr}, {kViolet, 7, nullptr}, {kGrey, 8, nullptr}, {kWhite, 9, nullptr}};
// The same without white, up to grey 10^8.
constexpr std::span<const TMeaning> kPowerToGrey(kPowerToWhite, 11);

// ---- GOST 175-72 / IEC 62 resistors ----

constexpr TMeaning kGostTolerance[] = {{kSilver, 0, "±10%"}, {kGold, 0, "±5%"}, {kBrown, 0, "±1%"},
    {kRed, 0, "±2%"}, {kGreen, 0, "±0.5%"}, {kLightBlue, 0, "±0.25%"}, {kViolet, 0, "±0.1%"},
    {kGrey, 0, "±0.05%"}};
constexpr TMeaning kGostTcr[] = {{kBrown, 0, "±100ppm/°C"}, {kRed, 0, "±50ppm/°C"},
    {kOrange, 0, "±15ppm/°C"}, {kYellow, 0, "±25ppm/°C"}, {kLightBlue, 0, "±10ppm/°C"},
    {kViolet, 0, "±5ppm/°C"}, {kGrey, 0, "±1ppm/°C"}};
constexpr TRingTable kGost[] = {{kFirstDigit, 0, false}, {kDigit, 0, false}, {kDigit, 5, false},
    {kPowerToWhite, 0, false}, {kGostTolerance, 4, true}, {kGostTcr, 6, false}};

// ---- PHILIPS resistors ----

constexpr std::span<const TMeaning> kPhilipsTolerance(kGostTolerance, 7); // no grey
constexpr std::span<const TMeaning> kPhilipsTcr(kGostTcr, 4); // brown, red, orange, yellow
constexpr TRingTable kPhilips[] = {{kFirstDigit, 0, false}, {kDigit, 0, false}, {kDigit, 5, false},
    {kPowerToGrey, 0, false}, {kPhilipsTolerance, 0, true}, {kPhilipsTcr, 6, false}};

// ---- PANASONIC resistors ----

constexpr TMeaning kPanasonicPurpose[] = {{kBlack, 0, "Огнестойкий типа ANTI-PULSE"},
    {kYellow, 0, "Высококач. ERDAS3 для звукотехники"}, {kWhite, 0, "Резистор-предохранитель"}};
constexpr TRingTable kPanasonic[] = {{kFirstDigit, 0, false}, {kDigit, 0, false},
    {kPowerToWhite, 0, false}, {kGostTolerance, 5, true}, {kPanasonicPurpose, 0, false}};

// ---- capacitors, variant 1: microfarads and a voltage ----

constexpr TMeaning kCap1Power[] = {{kBlack, 0, nullptr}, {kBrown, 1, nullptr}, {kRed, 2, nullptr},
    {kGrey, -2, nullptr}, {kWhite, -1, nullptr}};
constexpr TMeaning kCap1Voltage[] = {{kBlack, 0, "10В"}, {kYellow, 0, "6.3В"}, {kGreen, 0, "16В"},
    {kLightBlue, 0, "20В"}, {kGrey, 0, "25В"}, {kWhite, 0, "3В"}, {kPink, 0, "35В"}};
constexpr TRingTable kCap1[] = {
    {kFirstDigit, 0, false}, {kDigit, 0, false}, {kCap1Power, 0, false}, {kCap1Voltage, 4, true}};

// ---- capacitors, variant 2: picofarads, tolerance and group ----

constexpr TMeaning kCap2Tolerance[] = {{kSilver, 0, "±10%"}, {kGold, 0, "±5%"}, {kBlack, 0, "±20%"},
    {kBrown, 0, "±1%"}, {kRed, 0, "±2%"}, {kGrey, 0, "±30%"}, {kWhite, 0, "+80/-20%"}};
constexpr TMeaning kCap2Group[] = {{kSilver, 0, "Y5P"}, {kBlack, 0, "NPO"}, {kBrown, 0, "Y5S/N33"},
    {kRed, 0, "N75"}, {kOrange, 0, "N150"}, {kYellow, 0, "N220"}, {kGreen, 0, "N330"},
    {kLightBlue, 0, "N470"}, {kViolet, 0, "N750"}, {kGrey, 0, "Y5R"}, {kWhite, 0, "SL"}};
constexpr TRingTable kCap2[] = {{kFirstDigit, 0, false}, {kDigit, 0, false}, {kDigit, 6, false},
    {kPowerToGrey, 0, false}, {kCap2Tolerance, 4, false}, {kCap2Group, 5, false}};

// ---- capacitors, variant 3: one ring for both digits ----

constexpr TMeaning kCap3Digits[] = {{kBlack, 10, nullptr}, {kBrown, 12, nullptr},
    {kRed, 15, nullptr}, {kOrange, 18, nullptr}, {kYellow, 22, nullptr}, {kGreen, 27, nullptr},
    {kLightBlue, 33, nullptr}, {kViolet, 39, nullptr}, {kGrey, 47, nullptr}, {kWhite, 56, nullptr},
    {kSilver, 68, nullptr}, {kGold, 82, nullptr}};
constexpr TMeaning kCap3Power[] = {{kBlack, 0, nullptr}, {kBrown, 1, nullptr}, {kRed, 2, nullptr},
    {kOrange, 3, nullptr}, {kYellow, 4, nullptr}, {kGreen, 5, nullptr}, {kLightBlue, 6, nullptr},
    {kViolet, 7, nullptr}, {kGrey, -2, nullptr}, {kWhite, -1, nullptr}};
constexpr TMeaning kCap3Tolerance[] = {{kBlack, 0, "±20%"}, {kBrown, 0, "±1%"}, {kRed, 0, "±2%"},
    {kOrange, 0, "0.25пФ"}, {kYellow, 0, "0.5пФ"}, {kGreen, 0, "±5%"}, {kLightBlue, 0, "±1%"},
    {kViolet, 0, "-20..+50%"}, {kGrey, 0, "-20..+80%"}, {kWhite, 0, "±10%"}, {kGold, 0, "±5%"}};
constexpr TMeaning kCap3Voltage[] = {{kBlack, 0, "4В"}, {kBrown, 0, "6.3В"}, {kRed, 0, "10В"},
    {kOrange, 0, "16В"}, {kYellow, 0, "40В"}, {kGreen, 0, "20/25В"}, {kLightBlue, 0, "30/32В"},
    {kGrey, 0, "3.2В"}, {kWhite, 0, "63В"}, {kSilver, 0, "2.5В"}, {kGold, 0, "1.6В"}};
constexpr TRingTable kCap3[] = {{kCap3Digits, 0, false}, {kCap3Power, 0, false},
    {kCap3Tolerance, 0, false}, {kCap3Voltage, 0, true}};

// ---- film capacitors: the first three bands as one combination ----

constexpr TMeaning kFilmFirst[] = {{kBrown, 0, nullptr}, {kRed, 0, nullptr}, {kOrange, 0, nullptr},
    {kYellow, 0, nullptr}, {kLightBlue, 0, nullptr}};
constexpr TMeaning kFilmSecond[] = {{kBlack, 0, nullptr}, {kGreen, 0, nullptr}, {kRed, 0, nullptr},
    {kOrange, 0, nullptr}, {kViolet, 0, nullptr}, {kGrey, 0, nullptr}};
// The third band picks the column of the value table.
constexpr TMeaning kFilmThird[]
    = {{kOrange, 0, nullptr}, {kYellow, 1, nullptr}, {kGreen, 2, nullptr}};
constexpr TMeaning kFilmTolerance[] = {{kBlack, 0, "±20%"}, {kWhite, 0, "±10%"}};
constexpr TMeaning kFilmVoltage[] = {{kYellow, 0, "400В"}, {kRed, 0, "250В"}};
constexpr TRingTable kFilm[] = {{kFilmFirst, 0, false}, {kFilmSecond, 0, false},
    {kFilmThird, 0, false}, {kFilmTolerance, 0, false}, {kFilmVoltage, 0, false}};

struct TFilmValue
{
    quint8 First;
    quint8 Second;
    const char* Texts[3]; // third band orange, yellow, green
};
constexpr TFilmValue kFilmValues[] = {
    {kBrown, kBlack, {"0.01", "0.10", "1.0"}},
    {kBrown, kGreen, {"0.015", "0.15", "1.5"}},
    {kRed, kRed, {"0.022", "0.22", "2.2"}},
    {kOrange, kOrange, {"0.033", "0.33", "3.3"}},
    {kYellow, kViolet, {"0.047", "0.47", "4.7"}},
    {kLightBlue, kGrey, {"0.068", "0.68", "6.8"}},
};

// ---- inductors, IEC 62 ----

constexpr std::span<const TMeaning> kIndPower(kPowerToWhite, 6); // silver 0.01 to orange 1000
constexpr TMeaning kIndTolerance[] = {{kSilver, 0, "±10%"}, {kGold, 0, "±5%"}, {kBlack, 0, "±20%"}};
constexpr TRingTable kInd[] = {
    {kFirstDigit, 0, false}, {kDigit, 0, false}, {kIndPower, 0, false}, {kIndTolerance, 4, false}};

// ---- reading a result back ----

qint64 Power10(int exponent)
{
    qint64 scale = 1;
    for (int i = 0; i < exponent; ++i)
        scale *= 10;
    return scale;
}

// Whether `units` (in units of 10^-decimals) is n × 10^exponent rounded half away from zero:
// an exact half such as 15 × 0.01 = 0.15 must read 0.2, although the product, formed in binary,
// lands just below 0.15.
bool WithinHalfUnit(qint64 units, int decimals, qint64 n, int exponent)
{
    const int shift = exponent + decimals; // the nominal value in units of the last decimal
    if (shift >= 0)
        return units == n * Power10(shift);
    const qint64 scale = Power10(-shift);
    const qint64 twice = 2 * (units * scale - n);
    return twice <= scale && -twice < scale;
}

// n × 10^exponent written out in full, for messages.
QString DecimalText(qint64 n, int exponent)
{
    QString digits = QString::number(n);
    if (exponent >= 0)
        return digits + QString(exponent, u'0');
    const int decimals = -exponent;
    if (digits.size() <= decimals)
        digits.prepend(QString(decimals - digits.size() + 1, u'0'));
    digits.insert(digits.size() - decimals, u'.');
    return digits;
}

// Walks a decoder's text from the start; the first part that is not what is expected is kept as
// the error and the rest is skipped.
class TReader
{
public:
    TReader(QStringView text, QChar separator)
        : FText(text)
        , FSeparator(separator)
    { }

    // A number with `decimals` digits after the decimal separator, blank-padded on the left to at
    // least `width` characters, that lies within half a unit of its last decimal of the nominal
    // value n × 10^exponent (in `unit`, which follows the number).
    void Number(int width, int decimals, qint64 n, int exponent, QStringView unit)
    {
        if (Failed())
            return;
        const qsizetype start = FPos;
        while (FPos < FText.size() && FText[FPos] == u' ')
            ++FPos;
        const qsizetype first = FPos;
        qint64 units = 0;
        const auto digits = [&](qsizetype most) {
            const qsizetype from = FPos;
            while (FPos < FText.size() && FText[FPos].isDigit() && FPos - from < most) {
                units = units * 10 + FText[FPos].digitValue();
                ++FPos;
            }
            return FPos - from;
        };
        const qsizetype whole = digits(15);
        if (whole == 0)
            return Fail(QStringLiteral("no number at column %1").arg(start));
        if (whole > 1 && FText[first] == u'0')
            return Fail(QStringLiteral("leading zero in the number"));
        if (decimals > 0) {
            if (FPos >= FText.size() || FText[FPos] != FSeparator)
                return Fail(QStringLiteral("no decimal separator '%1' after the whole part")
                                .arg(FSeparator));
            ++FPos;
            if (digits(decimals) != decimals)
                return Fail(QStringLiteral("fewer than %1 decimals").arg(decimals));
        }
        if (FPos < FText.size() && FText[FPos].isDigit())
            return Fail(QStringLiteral("more than %1 decimals").arg(decimals));
        const qsizetype length = FPos - first;
        if (FPos - start != std::max<qsizetype>(width, length))
            return Fail(QStringLiteral("the number is not padded to %1 characters").arg(width));
        if (!WithinHalfUnit(units, decimals, n, exponent))
            return Fail(
                QStringLiteral("the number reads %1, more than half a unit of its last "
                               "decimal away from the nominal value %2 %3")
                    .arg(DecimalText(units, -decimals), DecimalText(n, exponent), unit.toString()));
    }

    void Text(QStringView expected, const char* what)
    {
        if (Failed())
            return;
        if (!FText.sliced(FPos).startsWith(expected))
            return Fail(QStringLiteral("%1 at column %2 should be \"%3\"")
                            .arg(QLatin1String(what))
                            .arg(FPos)
                            .arg(Visible(expected)));
        FPos += expected.size();
    }

    void End()
    {
        if (!Failed() && FPos != FText.size())
            Fail(QStringLiteral("the text goes on after column %1").arg(FPos));
    }

    bool Failed() const { return !FError.isEmpty(); }
    const QString& Error() const { return FError; }

    // The line breaks made visible, for messages.
    static QString Visible(QStringView text)
    {
        QString out = text.toString();
        out.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r"));
        return out;
    }

private:
    void Fail(const QString& error) { FError = error; }

    QStringView FText;
    QChar FSeparator;
    qsizetype FPos = 0;
    QString FError;
};

// For one sweep: what each colour means in each ring, with the texts in the current separator.
class TTables
{
public:
    int Number(int ring, quint8 kind) const { return FNumber[ring][kind]; }
    QStringView Text(int ring, quint8 kind) const { return FText[ring][kind]; }

    // Fills ring `ring` from its table; false if a colour is listed twice.
    bool Fill(int ring, const TRingTable& table, QChar separator)
    {
        for (const TMeaning& m : table.Colours) {
            if (FOffered[ring][m.Kind])
                return false;
            FOffered[ring][m.Kind] = true;
            FNumber[ring][m.Kind] = m.Number;
            if (m.Text) {
                QString text = QString::fromUtf8(m.Text);
                if (table.Numeric)
                    text.replace(u'.', separator);
                FText[ring][m.Kind] = text;
            }
        }
        return true;
    }
    bool Offered(int ring, quint8 kind) const { return kind < kKinds && FOffered[ring][kind]; }

private:
    std::array<std::array<bool, kKinds>, kRows> FOffered {};
    std::array<std::array<int, kKinds>, kRows> FNumber {};
    std::array<std::array<QString, kKinds>, kRows> FText;
};

using TKinds = std::array<quint8, kRows>;
using TCheck = void (*)(const TTables& t, int count, const TKinds& k, TReader& r);

struct TUnit
{
    const char16_t* Text;
    int Shift; // the unit is 10^Shift of the base unit
};

// The unit follows the multiplier's power of ten, not the size of the value.
TUnit ResistorUnit(int power)
{
    if (power <= 1)
        return {u"Om", 0};
    if (power <= 4)
        return {u"кOm", 3};
    if (power <= 7)
        return {u"МOm", 6};
    return {u"ГOm", 9};
}

TUnit PicofaradUnit(int power)
{
    if (power <= 1)
        return {u"пФ", 0};
    if (power <= 4)
        return {u"нФ", 3};
    return {u"мкФ", 6};
}

// GOST 175-72 and PHILIPS: "%5.1f unit tolerance", line break, TCR with six rings.
void CheckResistor(const TTables& t, int count, const TKinds& k, TReader& r)
{
    qint64 n = t.Number(0, k[0]) * 10 + t.Number(1, k[1]);
    if (count >= 5)
        n = n * 10 + t.Number(2, k[2]);
    const int power = t.Number(3, k[3]);
    const TUnit unit = ResistorUnit(power);
    r.Number(5, 1, n, power - unit.Shift, unit.Text);
    r.Text(u" ", "blank");
    r.Text(unit.Text, "unit");
    r.Text(u" ", "blank");
    r.Text(count == 3 ? QStringView(u"±20%") : t.Text(4, k[4]), "tolerance");
    r.Text(u"\n\r", "line break");
    if (count == 6)
        r.Text(t.Text(5, k[5]), "TCR");
    r.End();
}

// PANASONIC: "%5.1f unit tolerance" (tolerance with five rings only), line break, purpose.
void CheckPanasonic(const TTables& t, int count, const TKinds& k, TReader& r)
{
    const qint64 n = t.Number(0, k[0]) * 10 + t.Number(1, k[1]);
    const int power = t.Number(2, k[2]);
    const TUnit unit = ResistorUnit(power);
    r.Number(5, 1, n, power - unit.Shift, unit.Text);
    r.Text(u" ", "blank");
    r.Text(unit.Text, "unit");
    r.Text(u" ", "blank");
    if (count == 5)
        r.Text(t.Text(3, k[3]), "tolerance");
    r.Text(u"\n\r", "line break");
    r.Text(t.Text(4, k[4]), "purpose");
    r.End();
}

// Capacitor variant 1: microfarads above 1 µF, nanofarads up to it; voltage with four rings.
void CheckCap1(const TTables& t, int count, const TKinds& k, TReader& r)
{
    const qint64 n = t.Number(0, k[0]) * 10 + t.Number(1, k[1]);
    const int power = t.Number(2, k[2]);
    // In hundredths of a microfarad; the smallest multiplier is 0.01.
    const bool microfarads = n * Power10(power + 2) > 100;
    const QStringView unit = microfarads ? u"мкФ" : u"нФ";
    r.Number(7, 2, n, microfarads ? power : power + 3, unit);
    r.Text(u" ", "blank");
    r.Text(unit, "unit");
    r.Text(u"\n\r", "line break");
    if (count == 4)
        r.Text(t.Text(3, k[3]), "voltage");
    r.End();
}

// Capacitor variant 2: "%7.1f unit tolerance", line break, group.
void CheckCap2(const TTables& t, int count, const TKinds& k, TReader& r)
{
    qint64 n = t.Number(0, k[0]) * 10 + t.Number(1, k[1]);
    if (count == 6)
        n = n * 10 + t.Number(2, k[2]);
    const int power = t.Number(3, k[3]);
    const TUnit unit = PicofaradUnit(power);
    r.Number(7, 1, n, power - unit.Shift, unit.Text);
    r.Text(u" ", "blank");
    r.Text(unit.Text, "unit");
    r.Text(u" ", "blank");
    if (count >= 4) {
        // Below 10 pF black and brown give the tolerance in picofarads. The value is taken in
        // hundredths of a picofarad; the smallest multiplier is 0.01.
        const bool small = n * Power10(power + 2) < 1000;
        if (small && k[4] == kBlack)
            r.Text(u"±2пФ", "tolerance");
        else if (small && k[4] == kBrown)
            r.Text(u"±0.1пФ", "tolerance");
        else
            r.Text(t.Text(4, k[4]), "tolerance");
    }
    r.Text(u"\n\r", "line break");
    if (count >= 5) {
        r.Text(u"Группа ТКЕ:  ", "group caption");
        r.Text(t.Text(5, k[5]), "group");
    }
    r.End();
}

// Capacitor variant 3: "%7.2f unit  voltage", line break, "Допуск:  " and the tolerance.
void CheckCap3(const TTables& t, int, const TKinds& k, TReader& r)
{
    const int power = t.Number(1, k[1]);
    const TUnit unit = PicofaradUnit(power);
    r.Number(7, 2, t.Number(0, k[0]), power - unit.Shift, unit.Text);
    r.Text(u" ", "blank");
    r.Text(unit.Text, "unit");
    r.Text(u"  ", "two blanks");
    r.Text(t.Text(3, k[3]), "voltage");
    r.Text(u"\n\r", "line break");
    r.Text(u"Допуск:  ", "tolerance caption");
    r.Text(t.Text(2, k[2]), "tolerance");
    r.End();
}

// Film capacitors: a fixed value text for each known combination of the first three bands.
void CheckFilm(const TTables& t, int, const TKinds& k, TReader& r)
{
    for (const TFilmValue& v : kFilmValues) {
        if (v.First == k[0] && v.Second == k[1]) {
            r.Text(QString::fromUtf8(v.Texts[t.Number(2, k[2])]), "value");
            r.Text(u"мкФ  ", "unit");
            r.Text(t.Text(4, k[4]), "voltage");
            r.Text(u"  ", "two blanks");
            r.Text(t.Text(3, k[3]), "tolerance");
            r.End();
            return;
        }
    }
    r.Text(u"Недопустимая комбинация", "rejection");
    r.End();
}

// Inductors: "%6.2f unit tolerance", ±20% with three rings.
void CheckInductor(const TTables& t, int count, const TKinds& k, TReader& r)
{
    const qint64 n = t.Number(0, k[0]) * 10 + t.Number(1, k[1]);
    const int power = t.Number(2, k[2]);
    const bool millihenries = power >= 2 && power <= 4;
    const QStringView unit = millihenries ? u"мГн" : u"мкГн";
    r.Number(6, 2, n, millihenries ? power - 3 : power, unit);
    r.Text(u" ", "blank");
    r.Text(unit, "unit");
    r.Text(u" ", "blank");
    r.Text(count == 4 ? t.Text(3, k[3]) : QStringView(u"±20%"), "tolerance");
    r.End();
}

struct TModel
{
    const char* Name;
    int MinCount;
    int MaxCount;
    std::span<const TRingTable> Rings;
    TCheck Check;
};

const TModel kModels[] = {
    {"ГОСТ175-72 и Публикация 62 IEC", 3, 6, kGost, CheckResistor},
    {"Маркировка PHILIPS", 4, 6, kPhilips, CheckResistor},
    {"Маркировка PANASONIC", 4, 5, kPanasonic, CheckPanasonic},
    {"1 вариант", 3, 4, kCap1, CheckCap1},
    {"2 вариант", 3, 6, kCap2, CheckCap2},
    {"3 вариант", 4, 4, kCap3, CheckCap3},
    {"Пленочный (5 пол.)", 5, 5, kFilm, CheckFilm},
    {"Публикация 62 IEC", 3, 4, kInd, CheckInductor},
};

// Sampled (COLORMARK_SAMPLED) under the sanitizers, where a marking costs fifteen to twenty times
// more. There a scheme with up to 100000 markings is still checked whole; of a larger one every 7th
// marking in enumeration order, and with a comma, which only changes how numbers are written, every
// 29th marking of every scheme. Both strides are prime to every ring's entry count, so the sample
// still meets every colour of every ring in every position. The normal build checks every marking
// with both separators.
#ifdef COLORMARK_SAMPLED
int Stride(qint64 markings, QChar separator)
{
    if (separator != u'.')
        return 29;
    return markings > 100000 ? 7 : 1;
}
#else
int Stride(qint64, QChar)
{
    return 1;
}
#endif

qint64 g_total = 0;

} // namespace

class TestSweep : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase()
    {
        qInfo("sweep: %lld markings checked in all", g_total);
        FreeElemList();
    }
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void sweep_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QChar>("separator");
        for (int m = 0; m < int(std::size(kModels)); ++m) {
            const QByteArray name = kModels[m].Name;
            QTest::newRow((name + ", point").constData()) << m << QChar(u'.');
            QTest::newRow((name + ", comma").constData()) << m << QChar(u',');
        }
    }

    void sweep()
    {
        QFETCH(int, model);
        QFETCH(QChar, separator);
        const TModel& m = kModels[model];
        const int index = SchemeIndex(QString::fromUtf8(m.Name));
        QVERIFY2(index >= 0, m.Name);
        TElement& scheme = *(*ElemList)[index];
        const int rings = scheme.Rings.Count();
        QCOMPARE(rings, int(m.Rings.size()));
        SetDecimalSeparator(separator);

        // The colours each ring offers are exactly the ones it has a meaning for.
        TTables tables;
        std::array<std::vector<quint8>, kRows> kinds; // palette index of each entry
        for (int r = 0; r < rings; ++r) {
            QVERIFY2(tables.Fill(r, m.Rings[r], separator), "a colour listed twice");
            const TColList& ring = *scheme.Rings[r];
            std::set<quint8> seen;
            for (int j = 0; j < ring.Count(); ++j) {
                const quint8 kind = ring[j]->Kind;
                kinds[r].push_back(kind);
                if (j == 0) {
                    QCOMPARE(int(kind), 0);
                    continue;
                }
                QVERIFY2(tables.Offered(r, kind) && seen.insert(kind).second,
                    qPrintable(QStringLiteral("ring %1 entry %2: colour %3 is not one of the "
                                              "ring's colours or comes twice")
                                   .arg(r)
                                   .arg(j)
                                   .arg(kind)));
            }
            QCOMPARE(seen.size(), m.Rings[r].Colours.size());
        }

        // Every ring count some package shows, as the window offers them.
        std::set<int> counts;
        for (int b = 0; b < scheme.Bodys.Count(); ++b) {
            for (int c = scheme.Bodys[b]->MinRings; c <= scheme.Bodys[b]->Count(); ++c)
                counts.insert(c);
        }
        std::set<int> expectedCounts;
        for (int c = m.MinCount; c <= m.MaxCount; ++c)
            expectedCounts.insert(c);
        QVERIFY2(counts == expectedCounts, "the packages allow other ring counts");
        qint64 markings = 0;
        for (const int count : counts) {
            qint64 product = 1;
            for (int r = 0; r < rings; ++r)
                product *= m.Rings[r].From <= count ? qint64(kinds[r].size()) : 1;
            markings += product;
        }
        const int stride = Stride(markings, separator);

        const QString missing = QStringLiteral("Не хватает данных");
        const QString undefined = QStringLiteral("Не определено");
        qint64 checked = 0, complete = 0, failures = 0;
        QStringList messages;
        QElapsedTimer timer;
        timer.start();
        for (const int count : counts) {
            scheme.OnRings(index, static_cast<quint8>(count));
            std::vector<int> taking, idle;
            for (int r = 0; r < rings; ++r)
                (m.Rings[r].From <= count ? taking : idle).push_back(r);
            std::array<int, kRows> sel {};
            qint64 n = 0;
            QString text;
            for (;;) {
                if (n++ % stride == 0) {
                    // Rings that do not take part, and rows the scheme has no ring for, hold
                    // whatever was picked there before: any entry, the empty one included.
                    const quint64 mix = quint64(n) * 0x9E3779B97F4A7C15ull;
                    for (const int r : idle)
                        sel[r] = int((mix >> (8 * r + 8)) % kinds[r].size());
                    for (int r = rings; r < kRows; ++r)
                        sel[r] = int((mix >> (8 * r + 8)) % 13);

                    text = QString();
                    scheme.OnValue(index, std::span<const int>(sel), text);
                    ++checked;

                    bool full = true;
                    for (const int r : taking)
                        full = full && sel[r] != 0;
                    QString error;
                    if (text.isEmpty()) {
                        error = QStringLiteral("the result is empty");
                    } else if (text.contains(undefined)) {
                        error = QStringLiteral("the result holds \"Не определено\"");
                    } else if (!full) {
                        if (text != missing)
                            error = QStringLiteral("a ring that takes part has no colour, so "
                                                   "the result should be \"Не хватает данных\"");
                    } else if (text == missing) {
                        ++complete;
                        error = QStringLiteral("every ring that takes part has a colour");
                    } else {
                        ++complete;
                        TKinds k {};
                        for (int r = 0; r < rings; ++r)
                            k[r] = kinds[r][sel[r]];
                        TReader reader(text, separator);
                        m.Check(tables, count, k, reader);
                        error = reader.Error();
                    }
                    if (!error.isEmpty() && ++failures <= 20) {
                        QStringList colours;
                        for (int r = 0; r < kRows; ++r) {
                            colours << (r < rings && sel[r] < scheme.Rings[r]->Count()
                                    ? QString::number(sel[r]) + u' '
                                        + (*scheme.Rings[r])[sel[r]]->ColName.trimmed()
                                    : QString::number(sel[r]));
                        }
                        messages << QStringLiteral("%1 rings, selections %2: got \"%3\": %4")
                                        .arg(count)
                                        .arg(colours.join(QLatin1String(", ")),
                                            TReader::Visible(text), error);
                    }
                }
                // Next selection of the rings that take part, the first one fastest.
                std::size_t i = 0;
                for (; i < taking.size(); ++i) {
                    const int r = taking[i];
                    if (++sel[r] < int(kinds[r].size()))
                        break;
                    sel[r] = 0;
                }
                if (i == taking.size())
                    break;
            }
        }
        g_total += checked;
        qInfo("sweep: %s, separator '%c', ring counts %d to %d: %lld of %lld markings checked "
              "(%lld complete, %lld incomplete; stride %d) in %lld ms",
            m.Name, separator.toLatin1(), m.MinCount, m.MaxCount, checked, markings, complete,
            checked - complete, stride, timer.elapsed());
        for (const QString& message : messages)
            qWarning("%s: %s", m.Name, qPrintable(message));
        QVERIFY2(
            failures == 0, qPrintable(QStringLiteral("%1 markings decoded wrongly").arg(failures)));
    }
};

QTEST_GUILESS_MAIN(TestSweep)
#include "tst_sweep.moc"
