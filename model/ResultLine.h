#pragma once

#include "Element.h"

#include <QString>
#include <span>

// The result as one line of text to copy: the first line of the shown result without the
// blanks around it, then " — " and the names of the colours of the rings that take part and
// have one, in ring order. Empty for an incomplete marking, which has nothing to copy.
QString ResultLine(const TElement& scheme, std::span<const int> sel, const QString& shown);
