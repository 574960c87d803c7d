#include "Canvas.h"

#include "RingCol.h"

#include <QBuffer>
#include <QHash>
#include <cstring>
#include <stdexcept>

Canvas::Canvas(int width, int height, QRgb background)
    : FImage(width, height, QImage::Format_RGB32)
{
    FImage.fill(background);
}

void Canvas::Fill(const QRect& r, QRgb c)
{
    const QRect clipped = r.intersected(FImage.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            FImage.setPixel(x, y, c);
    }
}

void Canvas::Frame(const QRect& r, QRgb outline, QRgb inside)
{
    Fill(r, outline);
    Fill(r.adjusted(1, 1, -1, -1), inside);
}

void Canvas::Recolour(const QRect& r, QRgb from, QRgb to)
{
    const QRect clipped = r.intersected(FImage.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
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
    // A full table keeps the file 8-bit: with 16 entries or fewer it would be written as 4-bit.
    while (table.size() < 256)
        table.append(qRgb(0, 0, 0));

    QImage out(FImage.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    // The bitmap writer stores each row's padding as it finds it in memory.
    std::memset(out.bits(), 0, static_cast<std::size_t>(out.sizeInBytes()));
    for (int y = 0; y < FImage.height(); ++y) {
        for (int x = 0; x < FImage.width(); ++x)
            out.setPixel(x, y, static_cast<uint>(index.value(Pixel(x, y))));
    }
    return out;
}

QByteArray EncodeBmp(const QImage& indexed)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!indexed.save(&buffer, "BMP"))
        throw std::runtime_error("cannot encode a bitmap");
    return bytes;
}
