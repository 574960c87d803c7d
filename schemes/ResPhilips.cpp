// Fixed resistors as PHILIPS marks them: four, five or six rings.
#include "DigitRings.h"
#include "ResistanceText.h"
#include "ResistorRings.h"
#include "SchemeData.h"
#include "Schemes.h"
#include "Selection.h"

namespace {

// No grey tolerance here.
constexpr auto kTolerance = std::span(kResistorTolerance).first(std::size(kResistorTolerance) - 1);
static_assert(std::span(kResistorTolerance).back().Kind == pcGrey);

constexpr TColourRow kTempCoefficient[] {
    {pcBrown, Int(100)},
    {pcRed, Int(50)},
    {pcOrange, Int(15)},
    {pcYellow, Int(25)},
};

enum Ring { rDigit1, rDigit2, rDigit3, rMultiplier, rTolerance, rTempCoefficient };

constexpr TRingRow kRings[] {
    {"1-я цифра", "", "", kFirstDigit},
    {"2-я цифра", "", "", kDigit},
    {"3-я цифра", "", "", kDigit},
    {"Множитель", "", "", kMultiplierToGrey},
    {"Допуск", "±", "%", kTolerance},
    {"ТКС", "±", "ppm/°C", kTempCoefficient},
};

// Left cap band, four narrow bands, right cap band.
constexpr TPointRow kLongBody[] {{55, 24}, {80, 24}, {100, 24}, {120, 24}, {140, 24}, {170, 24}};

constexpr TBodyRow kBodys[] {
    {"RESISTOR1", 4, 45, 24, kLongBody},
};

constexpr const char* kTheory[] {
    "     Фирма PHILIPS маркирует постоянные резисторы 4, 5 или 6 цветными кольцами, которые "
    "обозначают номинал, допуск и ТКС, а цвет корпуса и расположение полос несут "
    "дополнительные сведения о резисторе.",
};

// Rings 0 to 5: digits, third digit, multiplier, tolerance, temperature coefficient.
constexpr TRingCountRow kByCount[] {
    {4, "110110"},
    {5, "111110"},
    {6, "111111"},
};

} // namespace

void BuildResPhilips(int Index)
{
    BuildScheme(Index, {kRings, kBodys, kTheory});
}

void RingsResPhilips(int Index, quint8 Count)
{
    SetRingsByCount(Index, Count, kByCount);
}

void ValueResPhilips(int Index, std::span<const int> Sel, QString& Text)
{
    Text = QStringLiteral("Не хватает данных");
    const TElement& scheme = *(*ElemList)[Index];
    int sel[6];
    for (int i = 0; i < 6; ++i)
        sel[i] = Selected(*scheme.Rings[i], Sel, i);
    if (sel[rDigit1] == 0 || sel[rDigit2] == 0 || sel[rMultiplier] == 0 || sel[rTolerance] == 0)
        return;
    for (const int r : {rDigit3, rTempCoefficient}) {
        if (sel[r] == 0 && scheme.Rings[r]->Visible)
            return;
    }
    auto value = [&](int r) { return (*scheme.Rings[r])[sel[r]]->Value; };

    double digits = (value(rDigit1) * TValue(qint32(10)) + value(rDigit2)).ToDouble();
    if (scheme.RingCount > 4)
        digits = (TValue(digits * 10) + value(rDigit3)).ToDouble();
    const double multiplier = value(rMultiplier).ToDouble();
    const double ohms = digits * multiplier;

    const QString tolerance = scheme.Rings[rTolerance]->ValueText(sel[rTolerance]);
    const QString tempCoefficient = scheme.Rings[rTempCoefficient]->Visible
        ? scheme.Rings[rTempCoefficient]->ValueText(sel[rTempCoefficient])
        : QString();

    Text = ResistanceText(ohms, multiplier) + u' ' + tolerance + QStringLiteral("\n\r")
        + tempCoefficient;
}
