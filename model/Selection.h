#pragma once

#include "ColList.h"

#include <span>

// The entry selected for ring `i`, or 0 (no colour) when the selections do not reach that ring
// or name no entry of it, so that a short or stale selection reads as an incomplete marking.
inline int Selected(const TColList& ring, std::span<const int> sel, int i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= sel.size())
        return 0;
    const int s = sel[static_cast<std::size_t>(i)];
    return s > 0 && s < ring.Count() ? s : 0;
}
