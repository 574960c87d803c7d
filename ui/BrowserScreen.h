// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A page's screen is the canvas the page gave the program, the whole of the browser's viewport at
// first. The window takes the arrangement the viewport calls for (ui/Arrangement.h): the designed
// one shrinks the screen to the window's size again, centred in the page, and the compact one
// fills the viewport. Each change of the viewport (a phone turned, the browser's window resized)
// chooses again. Only in the web build.
void ArrangeForPage();
