// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Value.h"

#include <QString>
#include <QtGlobal>

// Palette indices of the thirteen marking colours; 0 (and anything above 13) is the empty entry.
enum TPaletteIndex : quint8 {
    pcNone = 0,
    pcSilver = 1,
    pcGold = 2,
    pcBlack = 3,
    pcBrown = 4,
    pcRed = 5,
    pcOrange = 6,
    pcYellow = 7,
    pcGreen = 8,
    pcLightBlue = 9,
    pcViolet = 10,
    pcGrey = 11,
    pcWhite = 12,
    pcPink = 13,
};

constexpr int kPaletteSize = 13;

// Display colour of a palette index in the layout 0x00BBGGRR (white for the empty entry).
quint32 PaletteColor(quint8 index);
// Listed name of a palette index in the program's language (" " for the empty entry).
QString PaletteName(quint8 index);
// Reads the names again from the installed translation; the catalogue's builder calls it.
void TranslatePaletteNames();

// 0x00BBGGRR to Qt's 0xAARRGGBB, opaque.
constexpr quint32 BgrToRgb(quint32 bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// One colour choice of a ring: the palette colour and what it means in that ring.
class TRingCol
{
public:
    TRingCol(quint8 index, const TValue& value);

    quint8 Kind;
    QString ColName;
    quint32 Color; // 0x00BBGGRR
    TValue Value;
};
