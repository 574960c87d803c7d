// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

// Each scheme supplies a builder (fills its freshly appended catalogue entry), a decoder and a
// ring-count handler; all three find their scheme as (*ElemList)[Index].

void BuildResGost(int Index);
void ValueResGost(int Index, std::span<const int> Sel, QString& Text);
void RingsResGost(int Index, quint8 Count);

void BuildResPhilips(int Index);
void ValueResPhilips(int Index, std::span<const int> Sel, QString& Text);
void RingsResPhilips(int Index, quint8 Count);

void BuildResPanasonic(int Index);
void ValueResPanasonic(int Index, std::span<const int> Sel, QString& Text);
void RingsResPanasonic(int Index, quint8 Count);

void BuildCap1(int Index);
void ValueCap1(int Index, std::span<const int> Sel, QString& Text);
// Three or four rings; shared by capacitor variant 1 and the inductor scheme.
void RingsThreeFour(int Index, quint8 Count);

void BuildCap2(int Index);
void ValueCap2(int Index, std::span<const int> Sel, QString& Text);
void RingsCap2(int Index, quint8 Count);

void BuildCap3(int Index);
void ValueCap3(int Index, std::span<const int> Sel, QString& Text);

void BuildCapFilm(int Index);
void ValueCapFilm(int Index, std::span<const int> Sel, QString& Text);

// For schemes whose rings all take part at every ring count: changes nothing.
void RingsNone(int Index, quint8 Count);

void BuildIndIec(int Index);
void ValueIndIec(int Index, std::span<const int> Sel, QString& Text);
