// Fixed resistors as PANASONIC marks them: four or five rings, the last one telling the kind of
// resistor rather than a number.
#include "DigitRings.h"
#include "ResistanceText.h"
#include "ResistorRings.h"
#include "SchemeData.h"
#include "Schemes.h"
#include "Selection.h"

namespace {

constexpr TColourRow kPurpose[] {
    {pcBlack, Str("Огнестойкий типа ANTI-PULSE")},
    {pcYellow, Str("Высококач. ERDAS3 для звукотехники")},
    {pcWhite, Str("Резистор-предохранитель")},
};

enum Ring { rDigit1, rDigit2, rMultiplier, rTolerance, rPurpose };
constexpr int kRingCount = 5;

constexpr TRingRow kRings[] {
    {"1-я цифра", "", "", kFirstDigit},
    {"2-я цифра", "", "", kDigit},
    {"Множитель", "", "", kMultiplierToWhite},
    {"Допуск", "±", "%", kResistorTolerance},
    {"Назначение", "", "", kPurpose},
};

// Left cap band, three narrow bands, right cap band.
constexpr TPointRow kLongBody[] {{55, 24}, {80, 24}, {100, 24}, {120, 24}, {170, 24}};

constexpr TBodyRow kBodys[] {
    {"RESISTOR4", 4, 45, 24, kLongBody},
};

constexpr const char* kTheory[] {
    "     Фирма PANASONIC маркирует резисторы четырьмя или пятью кольцами: два кольца задают "
    "цифры номинала, одно задает множитель, а последнее указывает назначение резистора или, "
    "прочитанное вместе с четвертым кольцом, дает две цифры температурного коэффициента в "
    "единицах 100 ppm/°C.",
};

// Rings 0 to 4: digits, multiplier, tolerance, purpose.
constexpr TRingCountRow kByCount[] {
    {4, "11101"},
    {5, "11111"},
};

} // namespace

void BuildResPanasonic(int Index)
{
    BuildScheme(Index, {kRings, kBodys, kTheory});
}

void RingsResPanasonic(int Index, quint8 Count)
{
    SetRingsByCount(Index, Count, kByCount);
}

void ValueResPanasonic(int Index, std::span<const int> Sel, QString& Text)
{
    Text = QStringLiteral("Не хватает данных");
    const TElement& scheme = *(*ElemList)[Index];
    if (Sel.size() < static_cast<std::size_t>(scheme.RingCount))
        return;
    // With four rings the purpose still sits in the fifth selection, so four selections are not
    // enough even though they match the ring count.
    int sel[kRingCount];
    for (int i = 0; i < kRingCount; ++i)
        sel[i] = Selected(*scheme.Rings[i], Sel, i);
    if (sel[rDigit1] == 0 || sel[rDigit2] == 0 || sel[rMultiplier] == 0 || sel[rPurpose] == 0)
        return;
    if (sel[rTolerance] == 0 && scheme.Rings[rTolerance]->Visible)
        return;
    auto value = [&](int r) { return (*scheme.Rings[r])[sel[r]]->Value; };

    const double digits = (value(rDigit1) * TValue(qint32(10)) + value(rDigit2)).ToDouble();
    const double multiplier = value(rMultiplier).ToDouble();
    const double ohms = digits * multiplier;

    // Only the five-ring form carries a tolerance; with four rings the first line ends in the
    // blank after the unit.
    const QString tolerance
        = scheme.RingCount == 5 ? scheme.Rings[rTolerance]->ValueText(sel[rTolerance]) : QString();
    const QString purpose = scheme.Rings[rPurpose]->ValueText(sel[rPurpose]);

    Text = ResistanceText(ohms, multiplier) + u' ' + tolerance + QStringLiteral("\n\r") + purpose;
}
