// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Shows `window`, runs the event loop until the window's first frame has been painted and
// handed to the window system, then prints on stdout the marks "shown" (before show()) and
// "frame" (see Clock.h), "peak_kib <peak resident KiB so far>", "cpu_ms <processor time used so
// far>" and "size <w>x<h>", and returns the event loop's exit code. Start-up benchmarks call it
// where the program calls show() and exec().
int ShowUntilFirstFrame(QWidget& window);

// The size of the main window, which the empty window takes too so that both paint and hand
// over the same number of pixels.
constexpr int kWindowWidth = 608;
constexpr int kWindowHeight = 217;
