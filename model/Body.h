// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ObjectList.h"

#include <QImage>
#include <QString>
#include <stdexcept>

// A ring fill point on a package picture.
class TRPoint
{
public:
    TRPoint(int x, int y)
        : X(x)
        , Y(y)
    { }

    int X;
    int Y;
};

// Raised when a package picture is not among the compiled-in resources: a build fault.
class EResNotFound : public std::runtime_error
{
public:
    explicit EResNotFound(const QString& name);
};

// An uncompressed 8-bit Windows bitmap (the format the pictures are stored in) as an indexed
// image with 256 colours; null for anything else. Rows stored top down are read in place (the
// image shares `bytes`); rows stored bottom up are copied.
QImage ReadBitmap8(const QByteArray& bytes);

// A package outline: its picture, the pixel that shows the bare body and one fill point per
// ring position drawn on it, in ring order.
class TBody : public TObjectList<TRPoint>
{
public:
    TBody(int minRings, int baseX, int baseY)
        : MinRings(minRings)
        , BaseY(baseY)
        , BaseX(baseX)
    { }

    // Loads the compiled-in picture `:/packages/<name>.bmp`; throws EResNotFound.
    void LoadPicture(const QString& name);

    int MinRings;
    int BaseY;
    int BaseX;
    QImage Picture;
};

// The package outlines of a scheme, in the order the package selector steps through them.
class TBodys : public TObjectList<TBody>
{
public:
    int MinRings() const; // smallest MinRings of all bodies
    int MaxRings() const; // largest number of fill points of all bodies
};
