// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.h"

#include "RingCol.h"

#include <QHash>
#include <QtEndian>
#include <cstring>
#include <stdexcept>

// Holds a picture in 32-bit colour while it is drawn, then turns it into an indexed image and that
// into bitmap bytes. Rectangles and straight runs go through Fill, which clips them to the image.
// ToIndexed reads the pixels as they stand, so it belongs after the drawing, and it produces the
// full 256-entry table that EncodeBmp demands. Both throw std::runtime_error when a picture does
// not fit the format.
Canvas::Canvas(int width, int height, QRgb background)
    : FImage(width, height, QImage::Format_RGB32)
{
    FImage.fill(background);
}

void Canvas::Fill(const QRect& r, QRgb c)
{
    // A rectangle wholly off the image gives an empty intersection, and the loops then do nothing.
    const QRect clipped = r.intersected(FImage.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            FImage.setPixel(x, y, c);
    }
}

void Canvas::Frame(const QRect& r, QRgb outline, QRgb inside)
{
    Fill(r, outline);
    // The border is whatever this smaller second fill leaves uncovered, so the order matters.
    Fill(r.adjusted(1, 1, -1, -1), inside);
}

void Canvas::Recolour(const QRect& r, QRgb from, QRgb to)
{
    const QRect clipped = r.intersected(FImage.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            // Pixel reports full alpha, so `from` must get it too or a colour given without alpha
            // would never match.
            if (Pixel(x, y) == (from | 0xFF000000u))
                FImage.setPixel(x, y, to);
        }
    }
}

QImage Canvas::ToIndexed() const
{
    QList<QRgb> table;
    QHash<QRgb, int> index;
    auto add = [&](QRgb c) {
        c |= 0xFF000000u;
        // A repeated colour keeps its first index but still takes a table slot below. Marking
        // colour k therefore sits at slot k - 1 even if two marking colours are equal.
        if (!index.contains(c)) {
            index.insert(c, static_cast<int>(table.size()));
        }
        table.append(c);
    };
    for (quint8 k = 1; k <= kPaletteSize; ++k)
        add(BgrToRgb(PaletteColor(k)));

    for (int y = 0; y < FImage.height(); ++y) {
        for (int x = 0; x < FImage.width(); ++x) {
            if (!index.contains(Pixel(x, y)))
                add(Pixel(x, y));
        }
    }
    if (table.size() > 256)
        throw std::runtime_error("a package picture uses more than 256 colours");
    // A full table, so that every byte value names a colour (the file holds all 256).
    while (table.size() < 256)
        table.append(qRgb(0, 0, 0));

    QImage out(FImage.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < FImage.height(); ++y) {
        // The scan above entered every pixel's colour, so this lookup finds an entry; for an
        // indexed image setPixel takes the table index, not a colour.
        for (int x = 0; x < FImage.width(); ++x)
            out.setPixel(x, y, static_cast<uint>(index.value(Pixel(x, y))));
    }
    return out;
}

QByteArray EncodeBmp(const QImage& indexed)
{
    // Written here rather than by Qt's writer, which stores the rows bottom up: stored top down,
    // a picture compiled into the program is shown from where it lies, without a copy.
    constexpr int kColours = 256;
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() != kColours)
        throw std::runtime_error("a package picture must be 8-bit with 256 colours");
    constexpr quint32 kFileHeader = 14;
    constexpr quint32 kInfoHeader = 40;
    constexpr quint32 kPixelsAt = kFileHeader + kInfoHeader + 4 * kColours;
    const int width = indexed.width();
    const int rows = indexed.height();
    // For example, a width of 230 gives a stride of 232.
    const quint32 stride = (quint32(width) + 3) & ~3u; // each row padded to four bytes
    const quint32 pixelBytes = stride * quint32(rows);

    // Starting from zeros covers the reserved header fields, the fourth byte of each colour entry
    // and the row padding, none of which are written below. The pixels start at 14 + 40 + 1024 =
    // 1078.
    QByteArray bytes(qsizetype(kPixelsAt + pixelBytes), '\0');
    char* out = bytes.data();
    // Bitmap fields are little-endian whatever machine this runs on.
    const auto put16 = [out](int at, quint16 v) { qToLittleEndian(v, out + at); };
    const auto put32 = [out](int at, quint32 v) { qToLittleEndian(v, out + at); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, kPixelsAt + pixelBytes);
    put32(10, kPixelsAt);
    put32(14, kInfoHeader);
    put32(18, quint32(width));
    put32(22, quint32(-rows)); // a negative height: the rows run top down
    put16(26, 1); // planes
    put16(28, 8); // bits per pixel
    put32(30, 0); // no compression
    put32(34, pixelBytes);
    put32(38, quint32(indexed.dotsPerMeterX()));
    put32(42, quint32(indexed.dotsPerMeterY()));
    put32(46, kColours);
    put32(50, kColours);
    for (int i = 0; i < kColours; ++i) {
        const QRgb c = indexed.color(i);
        char* entry = out + kFileHeader + kInfoHeader + 4 * i; // blue, green, red, unused
        entry[0] = char(qBlue(c));
        entry[1] = char(qGreen(c));
        entry[2] = char(qRed(c));
    }
    // Rows are copied one by one and by width alone, so the padding stays zero and nothing depends
    // on how QImage pads its own lines.
    for (int y = 0; y < rows; ++y)
        std::memcpy(
            out + kPixelsAt + stride * quint32(y), indexed.constScanLine(y), std::size_t(width));
    return bytes;
}
