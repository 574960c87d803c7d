// SPDX-License-Identifier: GPL-3.0-or-later
// Capacitors marked with four rings, the first of which alone carries both significant digits
// (one colour per value of the E12 series from 10 to 82 pF): value, multiplier, tolerance and
// rated voltage.
#include "CapacitanceText.h"
#include "CapacitorTheory.h"
#include "MarkingText.h"
#include "PictureNames.h"
#include "SchemeData.h"
#include "Schemes.h"
#include "Selection.h"

#include <QCoreApplication>

namespace {

constexpr TColourRow kDigits[] {
    {pcBlack, Int(10)},
    {pcBrown, Int(12)},
    {pcRed, Int(15)},
    {pcOrange, Int(18)},
    {pcYellow, Int(22)},
    {pcGreen, Int(27)},
    {pcLightBlue, Int(33)},
    {pcViolet, Int(39)},
    {pcGrey, Int(47)},
    {pcWhite, Int(56)},
    {pcSilver, Int(68)},
    {pcGold, Int(82)},
};

constexpr TColourRow kMultiplier[] {
    {pcBlack, Int(1)},
    {pcBrown, Int(10)},
    {pcRed, Int(100)},
    {pcOrange, Dbl(1e3)},
    {pcYellow, Dbl(1e4)},
    {pcGreen, Dbl(1e5)},
    {pcLightBlue, Dbl(1e6)},
    {pcViolet, Dbl(1e7)},
    {pcGrey, Cur(0.01)},
    {pcWhite, Cur(0.1)},
};

// The program's own texts are shown as they stand, so the picofarad tolerances keep their point;
// a translation's take the separator of the line. Each is written as the language shown writes
// it (a blank before "%", the order of a range).
constexpr TColourRow kTolerance[] {
    {pcBlack, Str(QT_TRANSLATE_NOOP("Marking", "±20%"))},
    {pcBrown, Str(QT_TRANSLATE_NOOP("Marking", "±1%"))},
    {pcRed, Str(QT_TRANSLATE_NOOP("Marking", "±2%"))},
    {pcOrange, Str(QT_TRANSLATE_NOOP("Marking", "0.25пФ"))},
    {pcYellow, Str(QT_TRANSLATE_NOOP("Marking", "0.5пФ"))},
    {pcGreen, Str(QT_TRANSLATE_NOOP("Marking", "±5%"))},
    {pcLightBlue, Str(QT_TRANSLATE_NOOP("Marking", "±1%"))},
    {pcViolet, Str(QT_TRANSLATE_NOOP("Marking", "-20..+50%"))},
    {pcGrey, Str(QT_TRANSLATE_NOOP("Marking", "-20..+80%"))},
    {pcWhite, Str(QT_TRANSLATE_NOOP("Marking", "±10%"))},
    {pcGold, Str(QT_TRANSLATE_NOOP("Marking", "±5%"))},
};

constexpr TColourRow kVoltage[] {
    {pcBlack, Int(4)},
    {pcBrown, Cur(6.3)},
    {pcRed, Int(10)},
    {pcOrange, Int(16)},
    {pcYellow, Int(40)},
    {pcGreen, Str("20/25")},
    {pcLightBlue, Str("30/32")},
    {pcGrey, Cur(3.2)},
    {pcWhite, Int(63)},
    {pcSilver, Cur(2.5)},
    {pcGold, Cur(1.6)},
};

enum Ring { rDigits, rMultiplier, rTolerance, rVoltage };

constexpr TRingRow kRings[] {
    {QT_TRANSLATE_NOOP("Marking", "1-я и 2-я цифры"), "", QT_TRANSLATE_NOOP("Unit", "пФ"), kDigits},
    {QT_TRANSLATE_NOOP("Marking", "Множитель"), "", "", kMultiplier},
    {QT_TRANSLATE_NOOP("Marking", "Допуск"), "", "", kTolerance},
    {QT_TRANSLATE_NOOP("Marking", "Напряжение"), "", QT_TRANSLATE_NOOP("Unit", "В"), kVoltage},
};

constexpr TPointRow kBox[] {{85, 50}, {110, 50}, {135, 50}, {160, 50}};
constexpr TPointRow kDiscBands[] {{75, 50}, {90, 50}, {105, 50}, {120, 50}};
constexpr TPointRow kDiscDots[] {{75, 60}, {74, 40}, {90, 25}, {115, 25}};

constexpr TBodyRow kBodys[] {
    {Picture::Capacitor8, 4, 120, 50, kBox},
    {Picture::Capacitor9, 4, 65, 50, kDiscBands},
    {Picture::Capacitor10, 4, 65, 50, kDiscDots},
};

constexpr const char* kTheory[] {
    kCapacitorMarkingMethods,
};

} // namespace

void BuildCap3(int Index)
{
    BuildScheme(Index, {kRings, kBodys, kTheory});
}

void ValueCap3(int Index, std::span<const int> Sel, QString& Text)
{
    // Every ring always takes part, so each one needs a colour.
    const auto m = ReadSelection(Index, Sel, Text, {rDigits, rMultiplier, rTolerance, rVoltage});
    if (!m)
        return;

    const double multiplier = m->Value(rMultiplier).ToDouble();
    const double picofarads = (m->Value(rDigits) * TValue(multiplier)).ToDouble();

    Text = ResultItems(CapacitanceText(picofarads, multiplier, 2), m->ValueText(rVoltage))
        + QStringLiteral("\n\r") + QCoreApplication::translate("Marking", "Допуск:  ")
        + m->ValueText(rTolerance);
}
