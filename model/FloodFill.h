// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRgb>

// Fills the 4-connected area of colour `surface` around (x, y) with `fill`; nothing happens if
// (x, y) is outside the image or not of colour `surface`. Colours compare on RGB only. An image
// that is not 32-bit RGB is converted to it first. Scanline fill with an explicit stack, so the
// size of an area never touches the call stack.
void FloodFill(QImage& image, int x, int y, QRgb surface, QRgb fill);
