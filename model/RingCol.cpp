#include "RingCol.h"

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
    {"Серебристый", 0x00C0C0C0},
    {"Золотистый", 0x003399CC},
    {"Черный", 0x00000000},
    {"Коричневый", 0x00336699},
    {"Красный", 0x000000FF},
    {"Оранжевый", 0x00327FFF},
    {"Желтый", 0x0000FFFF},
    {"Зеленый", 0x00669966},
    {"Голубой", 0x00FFCC00},
    {"Фиолетовый", 0x00800080},
    {"Серый", 0x00C0C0C0},
    {"Белый", 0x00FFFFFF},
    {"Розовый", 0x00C8B4FA},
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
    return QString::fromUtf8(Row(index).name);
}

TRingCol::TRingCol(quint8 index, const TValue& value)
    : Kind(index <= kPaletteSize ? index : quint8(pcNone))
    , ColName(PaletteName(index))
    , Color(PaletteColor(index))
    , Value(Kind == pcNone ? TValue(qint32(-1)) : value)
{ }
