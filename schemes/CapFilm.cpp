// SPDX-License-Identifier: GPL-3.0-or-later
// Film capacitors marked with five bands: the first three together name the capacitance (one of
// eighteen known combinations, 0.01 to 6.8 µF), then tolerance and rated voltage.
#include "MarkingText.h"
#include "PictureNames.h"
#include "SchemeData.h"
#include "Schemes.h"
#include "Selection.h"

#include <QCoreApplication>

namespace {

// In the three combination bands only the colour counts; the value shown by the ring is 0.
constexpr TColourRow kBand1[] {
    {pcBrown, Int(0)},
    {pcRed, Int(0)},
    {pcOrange, Int(0)},
    {pcYellow, Int(0)},
    {pcLightBlue, Int(0)},
};

constexpr TColourRow kBand2[] {
    {pcBlack, Int(0)},
    {pcGreen, Int(0)},
    {pcRed, Int(0)},
    {pcOrange, Int(0)},
    {pcViolet, Int(0)},
    {pcGrey, Int(0)},
};

constexpr TColourRow kBand3[] {
    {pcOrange, Int(0)},
    {pcYellow, Int(0)},
    {pcGreen, Int(0)},
};

constexpr TColourRow kTolerance[] {
    {pcBlack, Int(20)},
    {pcWhite, Int(10)},
};

constexpr TColourRow kVoltage[] {
    {pcYellow, Int(400)},
    {pcRed, Int(250)},
};

enum Ring { rBand1, rBand2, rBand3, rTolerance, rVoltage };

constexpr TRingRow kRings[] {
    {QT_TRANSLATE_NOOP("Marking", "Комбинация трех колец"), "", QT_TRANSLATE_NOOP("Unit", "мкФ"),
        kBand1},
    {QT_TRANSLATE_NOOP("Marking", "Комбинация трех колец"), "", "", kBand2},
    {QT_TRANSLATE_NOOP("Marking", "Комбинация трех колец"), "", "", kBand3},
    {QT_TRANSLATE_NOOP("Marking", "Допуск"), "±", QT_TRANSLATE_NOOP("Unit", "%"), kTolerance},
    {QT_TRANSLATE_NOOP("Marking", "Напряжение"), "", QT_TRANSLATE_NOOP("Unit", "В"), kVoltage},
};

// The known combinations: the first two colours pick the row, the third the decade. The texts
// are microfarads, the first two colours being the significant figures of the value in
// picofarads and the third its power of ten (orange 10^3, yellow 10^4, green 10^5). The
// program's own texts show them exactly as written here, whatever the decimal separator; a
// translation with the separator of the rest of the line.
struct Combination
{
    quint8 first;
    quint8 second;
    const char* value[3]; // with an orange, yellow or green third band
};

constexpr Combination kCombinations[] {
    {pcBrown, pcBlack, {"0.01", "0.10", "1.0"}},
    {pcBrown, pcGreen, {"0.015", "0.15", "1.5"}},
    {pcRed, pcRed, {"0.022", "0.22", "2.2"}},
    {pcOrange, pcOrange, {"0.033", "0.33", "3.3"}},
    {pcYellow, pcViolet, {"0.047", "0.47", "4.7"}},
    {pcLightBlue, pcGrey, {"0.068", "0.68", "6.8"}},
};

constexpr quint8 kDecades[] {pcOrange, pcYellow, pcGreen};

constexpr TPointRow kDisc[] {{75, 50}, {85, 50}, {100, 50}, {110, 50}, {125, 50}};
constexpr TPointRow kBlock[] {{65, 50}, {80, 50}, {95, 50}, {110, 50}, {125, 50}};

constexpr TBodyRow kBodys[] {
    {Picture::Capacitor11, 5, 65, 50, kDisc},
    {Picture::Capacitor12, 5, 140, 50, kBlock},
};

constexpr const char* kTheory[] {
    QT_TRANSLATE_NOOP(
        "Theory", "     Пленочные конденсаторы маркируют пятью цветными полосами или точками."),
    QT_TRANSLATE_NOOP("Theory",
        "     Первые три из них вместе задают номинальную емкость, четвертая - допуск, а пятая - "
        "номинальное рабочее напряжение."),
};

// The value text of the combination of the first three band colours, or null if it is none of
// the known ones.
const char* CombinationText(quint8 first, quint8 second, quint8 third)
{
    for (const Combination& row : kCombinations) {
        if (row.first != first || row.second != second)
            continue;
        for (int d = 0; d < 3; ++d) {
            if (kDecades[d] == third)
                return row.value[d];
        }
    }
    return nullptr;
}

} // namespace

void BuildCapFilm(int Index)
{
    BuildScheme(Index, {kRings, kBodys, kTheory});
}

void ValueCapFilm(int Index, std::span<const int> Sel, QString& Text)
{
    // An incomplete marking is reported as such before any combination is looked at.
    const auto m = ReadSelection(Index, Sel, Text, {rBand1, rBand2, rBand3, rTolerance, rVoltage});
    if (!m)
        return;

    const char* value
        = CombinationText(m->Entry(rBand1).Kind, m->Entry(rBand2).Kind, m->Entry(rBand3).Kind);
    if (!value) {
        Text = QCoreApplication::translate("Marking", "Недопустимая комбинация");
        return;
    }
    // The voltage is written before the tolerance.
    Text = ResultItems(ResultItems(RegionalNumbers(QString::fromUtf8(value)) + UnitText("мкФ"),
                           m->ValueText(rVoltage)),
        m->ValueText(rTolerance));
}
