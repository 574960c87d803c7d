// SPDX-License-Identifier: GPL-3.0-or-later
#include "RingCol.h"

#include <QCoreApplication>
#include <array>

namespace {

struct PaletteRow
{
    const char* name; // UTF-8
    quint32 color; // 0x00BBGGRR
};

// Grey is painted as silver (C0C0C0): the two are told apart by name only.
constexpr std::array<PaletteRow, kPaletteSize + 1> kPalette {{
    {" ", 0x00FFFFFF},
    {QT_TRANSLATE_NOOP("Marking", "Серебристый"), 0x00C0C0C0},
    {QT_TRANSLATE_NOOP("Marking", "Золотистый"), 0x003399CC},
    {QT_TRANSLATE_NOOP("Marking", "Черный"), 0x00000000},
    {QT_TRANSLATE_NOOP("Marking", "Коричневый"), 0x00336699},
    {QT_TRANSLATE_NOOP("Marking", "Красный"), 0x000000FF},
    {QT_TRANSLATE_NOOP("Marking", "Оранжевый"), 0x00327FFF},
    {QT_TRANSLATE_NOOP("Marking", "Желтый"), 0x0000FFFF},
    {QT_TRANSLATE_NOOP("Marking", "Зеленый"), 0x00669966},
    {QT_TRANSLATE_NOOP("Marking", "Голубой"), 0x00FFCC00},
    {QT_TRANSLATE_NOOP("Marking", "Фиолетовый"), 0x00800080},
    {QT_TRANSLATE_NOOP("Marking", "Серый"), 0x00C0C0C0},
    {QT_TRANSLATE_NOOP("Marking", "Белый"), 0x00FFFFFF},
    {QT_TRANSLATE_NOOP("Marking", "Розовый"), 0x00C8B4FA},
}};

const PaletteRow& Row(quint8 index)
{
    return kPalette[index <= kPaletteSize ? index : quint8(pcNone)];
}

std::array<QString, kPaletteSize + 1>& Names()
{
    static std::array<QString, kPaletteSize + 1> names;
    return names;
}

} // namespace

quint32 PaletteColor(quint8 index)
{
    return Row(index).color;
}

void TranslatePaletteNames()
{
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        Names()[i] = QCoreApplication::translate("Marking", kPalette[i].name);
}

QString PaletteName(quint8 index)
{
    // The catalogue holds hundreds of rings that share these fourteen names: each shares the one
    // translated text instead of holding a copy.
    if (Names()[pcSilver].isEmpty())
        TranslatePaletteNames();
    return Names()[index <= kPaletteSize ? index : quint8(pcNone)];
}

TRingCol::TRingCol(quint8 index, const TValue& value)
    : Kind(index <= kPaletteSize ? index : quint8(pcNone))
    , ColName(PaletteName(index))
    , Color(PaletteColor(index))
    , Value(Kind == pcNone ? TValue(qint32(-1)) : value)
{ }
