// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether the window has somewhere to open: a display named in the environment (DISPLAY,
// WAYLAND_DISPLAY), or a window system chosen in QT_QPA_PLATFORM or with -platform among the
// program's arguments. Without any of them Qt would stop the program with an abort.
bool DisplayGiven(int argc, const char* const* argv);

// The one line the program writes to standard error when there is no display.
extern const char* const kNoDisplayMessage;
