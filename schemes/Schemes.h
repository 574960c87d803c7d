#pragma once

#include "Element.h"

// Each scheme supplies a builder (fills its freshly appended catalogue entry), a decoder and a
// ring-count handler; all three find their scheme as (*ElemList)[Index].

void BuildResGost(int Index);
void ValueResGost(int Index, std::span<const int> Sel, QString& Text);
void RingsResGost(int Index, quint8 Count);
