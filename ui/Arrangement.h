// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The window's two arrangements of the same controls: as designed, wherever that fits at full
// size, and compact, for a phone: one column of touch-sized controls (two on a phone turned
// sideways).
enum class TArrangement { Designed, Compact };

// Lower than this a screen is a phone turned sideways (390 to 430 pixels): the designed window
// would fit, but only with controls far too small for a finger. A desktop browser's 800x600
// window leaves its page 457.
constexpr int kCompactBelowHeight = 440;

// The one rule that picks the arrangement for a screen (a browser page's viewport) of `available`
// logical pixels, the designed window being `designed`.
constexpr TArrangement ArrangementFor(QSize available, QSize designed)
{
    return available.width() < designed.width() || available.height() < designed.height()
            || available.height() < kCompactBelowHeight
        ? TArrangement::Compact
        : TArrangement::Designed;
}

// The compact arrangement's measures, in logical (CSS) pixels: touch targets of at least 44 by 44,
// no text under 14, text fields at 16 (a phone zooms into a field with smaller text).
namespace Compact {
constexpr int kTarget = 48;
constexpr int kTextPx = 16;
constexpr int kSmallTextPx = 14;
constexpr int kMargin = 8;
constexpr int kGap = 6;
} // namespace Compact

class QObject;
// A swipe on `target` (a widget or a list's viewport) scrolls it, or no longer.
void SwipeScrolls(QObject* target, bool swipe);
