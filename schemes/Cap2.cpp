// SPDX-License-Identifier: GPL-3.0-or-later
// Capacitors marked in picofarads with three to six rings: two digits (three with six rings), a
// multiplier, a tolerance and a temperature-coefficient group.
#include "CapacitanceText.h"
#include "CapacitorTheory.h"
#include "DigitRings.h"
#include "MarkingText.h"
#include "PictureNames.h"
#include "ResistorRings.h"
#include "SchemeData.h"
#include "Schemes.h"
#include "Selection.h"

#include <QCoreApplication>

namespace {

// The sign is part of each text, so the ring has no prefix.
constexpr TColourRow kTolerance[] {
    {pcSilver, Str("±10")},
    {pcGold, Str("±5")},
    {pcBlack, Str("±20")},
    {pcBrown, Str("±1")},
    {pcRed, Str("±2")},
    {pcGrey, Str("±30")},
    {pcWhite, Str(QT_TRANSLATE_NOOP("Marking", "+80/-20"))},
};

// Group names in Latin letters; "NPO" is written with the letter O, which a language may write
// as the class-1 code's zero.
constexpr TColourRow kGroup[] {
    {pcSilver, Str("Y5P")},
    {pcBlack, Str(QT_TRANSLATE_NOOP("Marking", "NPO"))},
    {pcBrown, Str("Y5S/N33")},
    {pcRed, Str("N75")},
    {pcOrange, Str("N150")},
    {pcYellow, Str("N220")},
    {pcGreen, Str("N330")},
    {pcLightBlue, Str("N470")},
    {pcViolet, Str("N750")},
    {pcGrey, Str("Y5R")},
    {pcWhite, Str("SL")},
};

enum Ring { rDigit1, rDigit2, rDigit3, rMultiplier, rTolerance, rGroup };

// The group ring's caption is two Cyrillic letters and a Latin E.
constexpr TRingRow kRings[] {
    {QT_TRANSLATE_NOOP("Marking", "1-я цифра"), "", "", kFirstDigit},
    {QT_TRANSLATE_NOOP("Marking", "2-я цифра"), "", "", kDigit},
    {QT_TRANSLATE_NOOP("Marking", "3-я цифра"), "", "", kDigit},
    {QT_TRANSLATE_NOOP("Marking", "Множитель"), "", "", kMultiplierToGrey},
    {QT_TRANSLATE_NOOP("Marking", "Допуск"), "", QT_TRANSLATE_NOOP("Unit", "%"), kTolerance},
    {QT_TRANSLATE_NOOP("Marking", "ТКE"), "", "", kGroup},
};

constexpr TPointRow kDrop[] {{50, 25}, {60, 25}, {80, 25}};
constexpr TPointRow kBoxTop[] {{100, 32}, {115, 32}, {130, 32}, {127, 63}};
constexpr TPointRow kBoxFront[] {{100, 80}, {110, 60}, {130, 80}, {140, 60}};
constexpr TPointRow kBead[] {{75, 50}, {90, 50}, {105, 50}, {120, 50}};
constexpr TPointRow kAxial[] {{60, 24}, {80, 24}, {100, 24}, {120, 24}, {140, 24}, {170, 24}};

constexpr TBodyRow kBodys[] {
    {Picture::Capacitor3, 3, 40, 25, kDrop},
    {Picture::Capacitor4, 4, 150, 50, kBoxTop},
    {Picture::Capacitor5, 4, 70, 50, kBoxFront},
    {Picture::Capacitor6, 4, 60, 50, kBead},
    {Picture::Capacitor7, 4, 45, 24, kAxial},
};

constexpr const char* kTheory[] {
    kCapacitorMarkingMethods,
    QT_TRANSLATE_NOOP("Theory",
        "     Если кольцо допуска черное, то у конденсаторов емкостью меньше 10 пФ допуск равен "
        "±2 пФ, а если коричневое, то ±0,1 пФ."),
};

// Rings 0 to 5: digits, third digit, multiplier, tolerance, group.
constexpr TRingCountRow kByCount[] {
    {3, "110100"},
    {4, "110110"},
    {5, "110111"},
    {6, "111111"},
};

} // namespace

void BuildCap2(int Index)
{
    BuildScheme(Index, {kRings, kBodys, kTheory});
}

void RingsCap2(int Index, quint8 Count)
{
    SetRingsByCount(Index, Count, kByCount);
}

void ValueCap2(int Index, std::span<const int> Sel, QString& Text)
{
    const auto m = ReadSelection(
        Index, Sel, Text, {rDigit1, rDigit2, rMultiplier}, {rDigit3, rTolerance, rGroup});
    if (!m)
        return;

    const double multiplier = m->Value(rMultiplier).ToDouble();
    double digits = (m->Value(rDigit1) * TValue(qint32(10)) + m->Value(rDigit2)).ToDouble();
    if (m->RingCount() == 6)
        digits = (TValue(digits * 10) + m->Value(rDigit3)).ToDouble();
    const double picofarads = digits * multiplier;

    QString tolerance;
    if (m->RingCount() >= 4) {
        tolerance = m->ValueText(rTolerance);
        // Below 10 pF a black or brown tolerance ring gives an absolute tolerance. The program's
        // own text keeps its point; a translation's takes the separator of the line.
        if (picofarads < 10) {
            const quint8 kind = m->Entry(rTolerance).Kind;
            if (kind == pcBlack)
                tolerance = QCoreApplication::translate("Marking", "±2пФ");
            else if (kind == pcBrown)
                tolerance = RegionalNumbers(QCoreApplication::translate("Marking", "±0.1пФ"));
        }
    }
    // Cyrillic letters throughout, unlike the ring's caption.
    const QString group = m->RingCount() >= 5
        ? QCoreApplication::translate("Marking", "Группа ТКЕ:  ") + m->ValueText(rGroup)
        : QString();

    Text = CapacitanceText(picofarads, multiplier, 1) + u' ' + tolerance + QStringLiteral("\n\r")
        + group;
}
