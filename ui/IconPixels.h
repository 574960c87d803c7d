#pragma once

#include <QtGlobal>
#include <span>

// One size of the program's icon as premultiplied ARGB pixels, row by row: what Qt would make of
// the PNG, worked out when the program is built (tools/IconPixels.cpp writes them).
struct IconPixels
{
    int side;
    const quint32* pixels; // side * side of them
};

// The title-bar sizes, smallest first.
std::span<const IconPixels> ProgramIconPixels();
