// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QStringView>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>

// One marking as a decoder reads it: the chosen entry of each ring of its scheme, 0 where the
// ring has no colour.
class TSelection
{
public:
    // A selection names no colour when it is 0, names no entry of its ring, or is missing because
    // the selections end before its ring, so that a short or stale selection reads as an
    // incomplete marking.
    TSelection(const TElement& scheme, std::span<const int> sel);

    bool Chosen(int ring) const { return Selected(ring) != 0; }
    bool Visible(int ring) const { return FScheme.Rings[ring]->Visible; }
    int RingCount() const { return FScheme.RingCount; }
    // The chosen entry of a ring that has a colour.
    const TRingCol& Entry(int ring) const { return *(*FScheme.Rings[ring])[Selected(ring)]; }
    const TValue& Value(int ring) const { return Entry(ring).Value; }
    // The ring's prefix, value and suffix for its chosen entry.
    QString ValueText(int ring) const { return FScheme.Rings[ring]->ValueText(Selected(ring)); }

    // The entry chosen in a ring, 0 for none.
    int Selected(int ring) const { return FSelected.at(static_cast<std::size_t>(ring)); }

private:
    const TElement& FScheme;
    std::array<int, 6> FSelected {}; // a scheme has at most six rings
};

// What every decoder writes for a marking that lacks a colour it needs, in the program's language.
QString IncompleteText();

// What every decoder does first: sets `text` to "Не хватает данных" and reads the selections for
// scheme `index`. Gives nothing, leaving that text, when a ring of `required` has no colour, or a
// ring of `ifVisible` takes part at the current ring count (is Visible) and has none.
std::optional<TSelection> ReadSelection(int index, std::span<const int> sel, QString& text,
    std::initializer_list<int> required, std::initializer_list<int> ifVisible = {});
