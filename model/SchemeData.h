#pragma once

#include "RingCol.h"
#include "Value.h"

#include <QtGlobal>
#include <span>

// Constant tables that describe a scheme; BuildScheme walks them into the catalogue entry.

struct TColourRow
{
    quint8 Kind; // palette index
    TValueLit Value;
};

struct TRingRow
{
    const char* Caption; // UTF-8
    const char* Prefix;
    const char* Suffix;
    std::span<const TColourRow> Colours; // without the empty entry, which the builder adds first
};

struct TPointRow
{
    int X;
    int Y;
};

struct TBodyRow
{
    const char* Picture; // resource name
    int MinRings;
    int BaseX;
    int BaseY;
    std::span<const TPointRow> Points;
};

struct TSchemeData
{
    std::span<const TRingRow> Rings;
    std::span<const TBodyRow> Bodys;
    std::span<const char* const> Theory; // UTF-8 lines; the citation line is added last
};

// Fills the freshly appended catalogue entry `index` from `data`.
void BuildScheme(int index, const TSchemeData& data);

// The citation line that ends every scheme's theory.
extern const char* const kTheoryCitation;
