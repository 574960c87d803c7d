// SPDX-License-Identifier: GPL-3.0-or-later
#include "GroupBoxFrame.h"

#include "BuiltPixels.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>

namespace {

// The frame picture of Fusion's group box, in Qt's own resources.
const QString kFramePath
    = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");

// A number as QPixmap::load writes it into its cache keys: each byte in memory order, low
// hexadecimal digit first.
template <typename T> QString CacheKeyHex(T value)
{
    static constexpr char16_t kDigits[] = u"0123456789abcdef";
    QString text;
    const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
    for (std::size_t i = 0; i < sizeof value; ++i) {
        text += QChar(kDigits[bytes[i] & 0xF]);
        text += QChar(kDigits[bytes[i] >> 4]);
    }
    return text;
}

// The key under which QPixmap::load (Qt 6.4) looks for a pixmap of the file before it reads the
// file: its path, modification time, size and the kind of pixmap (0, a colour one).
QString PixmapLoadKey(const QFileInfo& file)
{
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath()
        + CacheKeyHex<uint>(uint(file.lastModified().toSecsSinceEpoch()))
        + CacheKeyHex<quint64>(quint64(file.size())) + CacheKeyHex<uint>(0);
}

// The frame picture: decoded while the program was built if Qt still holds the same PNG,
// else read now with the format named, which leaves the image format plugins alone.
QImage FramePicture()
{
    const BuiltPixels& built = GroupBoxFramePixels()[0];
    if (QResource(kFramePath).uncompressedData() == built.source) {
        return QImage(reinterpret_cast<const uchar*>(built.pixels), built.width, built.height,
            QImage::Format_ARGB32_Premultiplied);
    }
    QImageReader reader(kFramePath, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

void PreloadGroupBoxFrame()
{
    // Fusion loads the picture by file name, and Qt's loader first asks every image format
    // plugin whether it reads PNG: that loads the gif, ico and jpeg plugins and libjpeg, which
    // the program needs for nothing else.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    const QImage frame = FramePicture();
    if (!frame.isNull())
        QPixmapCache::insert(PixmapLoadKey(QFileInfo(kFramePath)), QPixmap::fromImage(frame));
}
