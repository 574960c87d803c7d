// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Element.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <span>

// The result as one line of text to copy: the decoder's lines, each without the blanks around
// it, joined by a blank, then " — " and the colour names, comma-separated:
// "4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый". The value finder reads it back as
// the marking's result, second line (temperature coefficient, purpose) included.
QString ResultLine(QStringView text, const QStringList& colours);

// The same for the marking `sel` of `scheme` showing `shown`, with the colours of the rings that
// take part and have one, in ring order. Empty for an incomplete marking, which has nothing to
// copy.
QString ResultLine(const TElement& scheme, std::span<const int> sel, const QString& shown);
