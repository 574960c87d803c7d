// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

// A true-colour drawing surface for package pictures. Everything is drawn without smoothing so
// that each ring region stays one flat colour with a closed, one-colour border.
class Canvas
{
public:
    Canvas(int width, int height, QRgb background);

    QImage& Image() { return FImage; }
    QRgb Pixel(int x, int y) const { return FImage.pixel(x, y) | 0xFF000000u; }
    void Set(int x, int y, QRgb c) { FImage.setPixel(x, y, c); }

    void Fill(const QRect& r, QRgb c);
    // `r` filled with `inside` and bordered by one pixel of `outline`.
    void Frame(const QRect& r, QRgb outline, QRgb inside);
    void HLine(int x1, int x2, int y, QRgb c) { Fill(QRect(QPoint(x1, y), QPoint(x2, y)), c); }
    void VLine(int x, int y1, int y2, QRgb c) { Fill(QRect(QPoint(x, y1), QPoint(x, y2)), c); }
    // Replaces colour `from` by `to` inside `r`.
    void Recolour(const QRect& r, QRgb from, QRgb to);

    // The picture as an 8-bit image with a 256-entry colour table: the thirteen marking
    // colours first, then the picture's own colours in order of first appearance.
    QImage ToIndexed() const;

private:
    QImage FImage;
};

// The bytes of a picture as the program stores it: an uncompressed 8-bit Windows bitmap.
QByteArray EncodeBmp(const QImage& indexed);
