// SPDX-License-Identifier: GPL-3.0-or-later
#include "Body.h"

#include <QResource>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>

EResNotFound::EResNotFound(const QString& name)
    : std::runtime_error(QStringLiteral("Resource %1 not found").arg(name).toStdString())
{ }

// Qt's own reader loads every image plugin it has on its first use, a noticeable part of the
// start-up; these files need none of them.
QImage ReadBitmap8(const QByteArray& bytes)
{
    constexpr qsizetype kHeaders = 54; // file header and the smallest info header
    if (bytes.size() < kHeaders || !bytes.startsWith("BM"))
        return {};
    const char* data = bytes.constData();
    const quint32 pixelsAt = qFromLittleEndian<quint32>(data + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(data + 14);
    const qint32 width = qFromLittleEndian<qint32>(data + 18);
    const qint32 height = qFromLittleEndian<qint32>(data + 22); // negative: rows top-down
    const quint16 bits = qFromLittleEndian<quint16>(data + 28);
    const quint32 compression = qFromLittleEndian<quint32>(data + 30);
    quint32 colours = qFromLittleEndian<quint32>(data + 46);
    if (infoSize < 40 || bits != 8 || compression != 0 || width <= 0 || width > 0x4000
        || height == 0 || height > 0x4000 || height < -0x4000)
        return {};
    if (colours == 0 || colours > 256)
        colours = 256;
    const qsizetype tableAt = 14 + qsizetype(infoSize);
    const int rows = height > 0 ? height : -height;
    const qsizetype stride = (qsizetype(width) + 3) & ~qsizetype(3);
    if (tableAt + 4 * qsizetype(colours) > bytes.size()
        || qsizetype(pixelsAt) + stride * rows > bytes.size())
        return {};

    QList<QRgb> table(colours);
    for (quint32 i = 0; i < colours; ++i) {
        const auto* bgr = reinterpret_cast<const uchar*>(data + tableAt + 4 * qsizetype(i));
        table[i] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    table.resize(256, qRgb(0, 0, 0)); // every byte value names a colour

    const auto* pixels = reinterpret_cast<const uchar*>(data + pixelsAt);
    QImage image;
    if (height < 0) {
        // Rows stored top down are laid out as a QImage lays out its own, so the image reads
        // them where they are and keeps the bytes (for a compiled-in picture, only a pointer
        // to it) for as long as it lives. Being read-only, the image copies them before any
        // change.
        auto keep = std::make_unique<QByteArray>(bytes);
        image = QImage(
            pixels, width, rows, stride, QImage::Format_Indexed8,
            [](void* kept) {
                const std::unique_ptr<QByteArray> owned(static_cast<QByteArray*>(kept));
            },
            keep.get());
        if (image.isNull())
            return {};
        keep.release(); // the image's to free now
    } else {
        image = QImage(width, rows, QImage::Format_Indexed8);
        if (image.isNull())
            return {};
        for (int y = 0; y < rows; ++y)
            std::memcpy(image.scanLine(y), pixels + stride * (rows - 1 - y), std::size_t(width));
    }
    image.setColorTable(table);
    return image;
}

void TBody::LoadPicture(const QString& name)
{
    const QResource resource(QStringLiteral(":/packages/%1.bmp").arg(name));
    if (!resource.isValid())
        throw EResNotFound(name);
    // Stored uncompressed with their rows top down, the pictures are shown from where the
    // program holds them: only the one on screen is ever read whole.
    QImage picture = ReadBitmap8(resource.uncompressedData());
    if (picture.isNull())
        throw std::runtime_error(
            QStringLiteral("Picture %1 is not an 8-bit bitmap").arg(name).toStdString());
    Picture = std::move(picture);
}

int TBodys::MinRings() const
{
    int result = (*this)[0]->MinRings;
    for (int i = 1; i < Count(); ++i)
        result = std::min(result, (*this)[i]->MinRings);
    return result;
}

int TBodys::MaxRings() const
{
    int result = (*this)[0]->Count();
    for (int i = 1; i < Count(); ++i)
        result = std::max(result, (*this)[i]->Count());
    return result;
}
