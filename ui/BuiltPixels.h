// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QtGlobal>
#include <span>

// An image decoded from a PNG while the program was built (tools/Pixels.cpp), as premultiplied
// ARGB pixels row by row: what Qt makes of the PNG, without decoding it at start.
struct BuiltPixels
{
    int width;
    int height;
    const quint32* pixels;
    QByteArrayView source; // the PNG's bytes, where kept to tell whether a file still holds them
};

// The program icon's title-bar sizes, smallest first.
std::span<const BuiltPixels> ProgramIconPixels();

// The picture Qt's Fusion style draws group box frames from, with its PNG's bytes.
std::span<const BuiltPixels> GroupBoxFramePixels();
