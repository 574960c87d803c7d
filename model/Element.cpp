// SPDX-License-Identifier: GPL-3.0-or-later
#include "Element.h"

TElement::TElement(
    const QString& name, const QString& group, TRingCountProc onRings, TDecodeProc onValue)
    : Name(name)
    , Group(group)
    , OnRings(onRings)
    , OnValue(onValue)
{ }

// Theory goes first, then the rings, then the bodies.
TElement::~TElement()
{
    Theory.clear();
    Rings.Clear();
    Bodys.Clear();
}

void TElement::SetRingCount(quint8 count)
{
    // Compared as unsigned 8-bit values: a count below the range gives the largest one.
    const auto lo = static_cast<quint8>(MinRings());
    const auto hi = static_cast<quint8>(MaxRings());
    RingCount = (count < lo || count > hi) ? hi : count;
}
