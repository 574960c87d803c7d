// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Decimal.h"

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>
#include <span>

// Reading a value as a user types it, or as a decoder writes it: "4k7", "4,7 кОм", "100 нФ",
// "0.1u", "10 мкГн", " 33.0 кOm ±0.25%\n\r±5ppm/°C", "0.47мкФ  250В  ±20%" ... The value comes
// first; after it, in any order, what the marking may also carry: tolerance, voltage,
// temperature coefficient and the texts a scheme lists (a group, a purpose).

enum class TQuantityKind : quint8 { Unknown, Resistance, Capacitance, Inductance };

// One thing written after the value.
struct TExtra
{
    enum class TKind : quint8 { Tolerance, Voltage, TempCoefficient, Phrase };
    TKind Kind = TKind::Tolerance;
    // Tolerance: -Minus .. +Plus, in per cent or, when Absolute, in picofarads ("±0.1пФ").
    // Voltage: the volts in Minus, a second value of a pair ("20/25В") in Plus.
    // TempCoefficient: ppm/°C in Minus.
    TDecimal Minus;
    TDecimal Plus;
    bool Absolute = false;
    // Phrase: the ring and entry of the phrase it matched.
    int Ring = -1;
    int Entry = 0;
    // Where it was written in TParsedText::Plain, for messages.
    qsizetype Start = 0;
    qsizetype Length = 0;
};

// Whether `wanted` is said by `said`: the same tolerance or coefficient, a phrase of the same
// ring entry, a voltage whose values are among said's ("25 В" is said by "20/25В").
bool ExtraSaidBy(const TExtra& wanted, const TExtra& said);

// A text of a scheme that can follow the value (a group "NPO", a purpose "Резистор-
// предохранитель"), and the ring and entry it stands for; Ring -1 for a label that only names
// what follows.
struct TPhrase
{
    QString Text;
    int Ring = -1;
    int Entry = 0;
};

struct TParsedText
{
    // Empty when the text was read; otherwise what is wrong, in Russian.
    QString Error;
    // The text as read: blanks made plain, invisible marks and a colour list left out.
    QString Plain;
    // The value in ohms, farads or henries.
    TDecimal Value;
    bool Negative = false;
    // From the unit, or from an ohm letter ("4R7", "470R"); Unknown when none was written.
    TQuantityKind Kind = TQuantityKind::Unknown;
    // A unit or a prefix was written ("кOm", "k", "4k7", "Om"), and its power of ten.
    bool ScaleWritten = false;
    int Scale = 0;
    // Digits written after the decimal separator of the value ("  4.70 мкГн": 2).
    int Decimals = 0;
    // A copied result: it holds a line break, or the copy format's colour list after a dash.
    // Everything such a text could carry is then taken to be there.
    bool Complete = false;
    QVarLengthArray<TExtra, 6> Extras;
};

// Longest text read; a pasted result with its colour names is far shorter.
constexpr qsizetype kMaxMarkingText = 256;

// Reads `text`; `phrases` are the texts the scheme at hand may show after the value. Never
// fails otherwise than through Error.
TParsedText ParseMarkingText(QStringView text, std::span<const TPhrase> phrases);

// One tolerance, voltage or coefficient as a ring's value text writes it ("±5%", "6.3В",
// "±100ppm/°C", "+80/-20%", "0.25пФ"), the whole text and nothing else.
std::optional<TExtra> ParseExtra(QStringView text);

// Case and look-alike letters folded (Cyrillic о and Latin o, digit 0 and letter O ...), so
// that "NP0", "npo" and "NPO" are one phrase.
char16_t FoldForPhrase(QChar c);
