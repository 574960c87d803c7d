// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// A photo as people have them (JPEG from a phone, PNG, WebP where Qt reads it), made ready for
// the reading: turned upright as its EXIF orientation says, and scaled down while decoding when
// it is larger than the reading needs, so that a 12-megapixel photo neither takes long nor
// fills the memory.

// The longest side a photo is read at.
constexpr int kPhotoSide = 1600;

struct TLoadedPhoto
{
    QImage Image; // null when Error is set
    // Why the photo cannot be read: no such file, not an image, truncated, too large to decode;
    // one line in the program's language, without the file's name.
    QString Error;
    // The photo's size as shown (upright), before any scaling down: what coordinates given in
    // the photo's own pixels refer to.
    QSize FullSize;
};

TLoadedPhoto LoadPhoto(const QString& path);
// The file's bytes, as a browser's file picker or a dropped file hands them over.
TLoadedPhoto LoadPhotoData(const QByteArray& data);
// An image already decoded (pasted from the clipboard): only scaled down when large.
TLoadedPhoto LoadPhotoImage(const QImage& image);
