// SPDX-License-Identifier: GPL-3.0-or-later
#include "RingCol.h"

#include <array>

namespace {

struct PaletteRow
{
    QStringView name;
    quint32 color; // 0x00BBGGRR
};

// Grey is painted as silver (C0C0C0): the two are told apart by name only.
constexpr std::array<PaletteRow, kPaletteSize + 1> kPalette {{
    {u" ", 0x00FFFFFF},
    {u"Серебристый", 0x00C0C0C0},
    {u"Золотистый", 0x003399CC},
    {u"Черный", 0x00000000},
    {u"Коричневый", 0x00336699},
    {u"Красный", 0x000000FF},
    {u"Оранжевый", 0x00327FFF},
    {u"Желтый", 0x0000FFFF},
    {u"Зеленый", 0x00669966},
    {u"Голубой", 0x00FFCC00},
    {u"Фиолетовый", 0x00800080},
    {u"Серый", 0x00C0C0C0},
    {u"Белый", 0x00FFFFFF},
    {u"Розовый", 0x00C8B4FA},
}};

const PaletteRow& Row(quint8 index)
{
    return kPalette[index <= kPaletteSize ? index : quint8(pcNone)];
}

} // namespace

quint32 PaletteColor(quint8 index)
{
    return Row(index).color;
}

QString PaletteName(quint8 index)
{
    // The catalogue holds hundreds of rings that share these fourteen names: each refers to the
    // constant text instead of holding a copy.
    const QStringView name = Row(index).name;
    return QString::fromRawData(name.data(), name.size());
}

TRingCol::TRingCol(quint8 index, const TValue& value)
    : Kind(index <= kPaletteSize ? index : quint8(pcNone))
    , ColName(PaletteName(index))
    , Color(PaletteColor(index))
    , Value(Kind == pcNone ? TValue(qint32(-1)) : value)
{ }
