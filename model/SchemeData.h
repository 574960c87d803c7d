// SPDX-License-Identifier: GPL-3.0-or-later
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

// Which rings take part at one ring count: a character per ring, '1' takes part, '0' does not.
struct TRingCountRow
{
    quint8 Count;
    const char* Visible;
};

// The ring-count handler of most schemes: stores the count as SetRingCount does, then sets each
// ring's Visible from the row of the stored count (a count without a row changes no ring).
void SetRingsByCount(int index, quint8 count, std::span<const TRingCountRow> rows);

// Fills the freshly appended catalogue entry `index` from `data`.
void BuildScheme(int index, const TSchemeData& data);

// The citation line that ends every scheme's theory.
extern const char* const kTheoryCitation;
