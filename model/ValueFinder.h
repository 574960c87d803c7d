// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

// From a typed value to a marking: the colours of the current scheme that its decoder reads as
// that value.
//
// The window's value editor (edValue) hands its text and the marking on screen to
// FindMarking(). When a marking comes back, the window applies it as a user would set it: the
// package (udImg) first, then the ring count (udCount, so the scheme's OnRings runs with it),
// then each ring row's entry; the decoder then shows Text again in lbResult. Message goes to the
// hint label (lbHint): empty for an exact marking, a note for the nearest one, the reason when
// nothing is found (then the window changes nothing).
//
// What is understood, for the scheme's kind of component (either decimal separator, Cyrillic or
// Latin letters, spaces where a person puts them):
//   resistors   "4k7", "4,7к", "4.7 kOhm", "4.7 кОм", "4700", "470R", "R47", "0R22", "2M2", "1G"
//   capacitors  "100n", "100 нФ", "0.1u", "0,1 мкФ", "4p7", "4.7 пФ", "2.2 мкФ"
//   inductors   "10u", "10 мкГн", "4.7mH"
// then, in any order, what the scheme's rings can carry: a tolerance ("5%", "±1 %", "0.25пФ",
// "-20..+50%"), a voltage ("16V", "16В", "20/25В"), a temperature coefficient ("50ppm",
// "±50ppm/°C"), a group ("NPO") or a purpose ("Резистор-предохранитель", "ANTI-PULSE").
// The program's own result text is understood too, with its lines apart or joined, and the copy
// format "<result> — <colour names>" that ResultLine() writes (the colour names are not read). A
// text with a line break or a colour list is taken as a copied result: everything it could carry is
// read as said, so that the marking found shows the same text again.
//
// Which marking, when several give the value: the current package and ring count first; another
// ring count of the package when the value or something asked needs it (a third digit, a
// temperature coefficient), the fewest rings then; another package only when the current one
// cannot carry it exactly. Rings the input says nothing about keep their colour (a tolerance not
// typed stays as it is), or take a usual one when they have none.
//
// A value that no marking gives exactly gets the nearest one the current package shows, with
// the note "Точно не кодируется; ближайший 4.7 кOm (−1.1 %)". Nothing is found for a text that
// is no value ("Не понял значение"), the wrong kind of quantity ("Это не сопротивление"), a
// value out of the scheme's reach ("Вне возможностей схемы") or something the scheme cannot
// carry ("Схема не кодирует «50ppm»").
//
// Every marking found has been read by the scheme's own decoder, at its ring count, and shows the
// value asked for. The catalogue is left as it was: ring counts and Visible flags are put back.
// Nothing is prepared when the program starts; each scheme is looked at once, on first use.

// A marking as the window holds it.
struct TMarking
{
    int Body = 0; // the package selector's position
    int RingCount = 0; // the ring count selector's position
    std::array<int, 6> Sel {}; // the entry chosen in each ring row, 0 for none

    friend bool operator==(const TMarking&, const TMarking&) = default;
};

struct TFoundMarking
{
    enum class TStatus : quint8 {
        Exact, // the marking means exactly the value asked for
        Nearest, // no marking does; this is the nearest one
        None, // nothing found; Message says why
    };
    TStatus Status = TStatus::None;
    TMarking Marking;
    // The decoder's text for Marking, as lbResult will show it.
    QString Text;
    // Empty for Exact; the note for Nearest; the reason for None. Russian, one line.
    QString Message;
};

// Looks for the marking of scheme `scheme` (its catalogue index) that `input` asks for, starting
// from `current`, the marking the window shows. `current` is only read; entries that do not fit
// the scheme count as no colour.
TFoundMarking FindMarking(int scheme, QStringView input, const TMarking& current);
