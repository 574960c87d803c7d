// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadPhoto.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace {

// What one decode may allocate. A browser page has little memory to spare, and a file is outside
// text: a PNG header may claim 100000 x 100000 pixels in a few bytes.
constexpr int kAllocationLimitMb = 256;
constexpr qint64 kAllocationLimit = qint64(kAllocationLimitMb) * 1024 * 1024;
// The largest photo read at all: what the allocation holds at four bytes a pixel (64
// megapixels). Checked before decoding, on every format alike, although a JPEG is decoded scaled
// down: libjpeg keeps a whole progressive JPEG's coefficients at full size whatever the scaling,
// beyond the allocation limit's reach.
constexpr qint64 kMaxPixels = kAllocationLimit / 4;

struct TFormat
{
    // Qt's name of the format, empty when the bytes are no image the program knows of.
    QByteArray Name;
    // How a user knows the format.
    QString Shown;
};

bool StartsWith(const QByteArray& data, qsizetype at, QByteArrayView magic)
{
    return data.size() >= at + magic.size()
        && QByteArrayView(data).sliced(at, magic.size()) == magic;
}

// The format is told from the first bytes rather than left to Qt: Qt asks every image plugin at
// hand in turn, and formats with hardly any signature (TGA, WBMP) take text or damaged files for
// their own, which would then read as a damaged image, or as noise, rather than as no image.
TFormat Sniff(const QByteArray& data)
{
    if (StartsWith(data, 0, "\xFF\xD8\xFF"))
        return {"jpeg", QStringLiteral("JPEG")};
    if (StartsWith(data, 0, "\x89PNG\r\n\x1A\n"))
        return {"png", QStringLiteral("PNG")};
    if (StartsWith(data, 0, "RIFF") && StartsWith(data, 8, "WEBP"))
        return {"webp", QStringLiteral("WebP")};
    if (StartsWith(data, 0, "GIF87a") || StartsWith(data, 0, "GIF89a"))
        return {"gif", QStringLiteral("GIF")};
    if (StartsWith(data, 0, "BM") && data.size() >= 26)
        return {"bmp", QStringLiteral("BMP")};
    if (StartsWith(data, 0, QByteArrayView("II*\0", 4))
        || StartsWith(data, 0, QByteArrayView("MM\0*", 4)))
        return {"tiff", QStringLiteral("TIFF")};
    // ISO base media files (phones' HEIC, AVIF) name their kind after "ftyp".
    if (StartsWith(data, 4, "ftyp")) {
        if (StartsWith(data, 8, "avif") || StartsWith(data, 8, "avis"))
            return {"avif", QStringLiteral("AVIF")};
        for (const char* brand : {"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"}) {
            if (StartsWith(data, 8, brand))
                return {"heif", QStringLiteral("HEIF")};
        }
    }
    return {};
}

// Decoders give what they could of a file that ends early, without an error (libjpeg fills the
// rest with grey), and a band half read is worse than none: a JPEG must end its image (EOI after
// the first scan; nothing else in the entropy-coded data looks like it), a PNG must reach its
// IEND chunk, a WebP hold the length its RIFF header gives.
bool Complete(const QByteArray& data, const QByteArray& format)
{
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    if (format == "jpeg") {
        qsizetype at = 2;
        while (at + 4 <= size) {
            if (bytes[at] != 0xFF)
                return false;
            const uchar marker = bytes[at + 1];
            if (marker == 0xFF) { // fill byte
                ++at;
                continue;
            }
            if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
                at += 2; // markers without a length
                continue;
            }
            if (marker == 0xD9)
                return false; // the image ends before any scan
            const qsizetype length = qFromBigEndian<quint16>(bytes + at + 2);
            if (marker == 0xDA)
                return data.indexOf("\xFF\xD9", at + 2 + length) >= 0;
            at += 2 + length;
        }
        return false;
    }
    if (format == "png") {
        qsizetype at = 8;
        while (at + 8 <= size) {
            const qint64 length = qFromBigEndian<quint32>(bytes + at);
            if (StartsWith(data, at + 4, "IEND"))
                return true;
            at += 12 + length;
        }
        return false;
    }
    if (format == "webp")
        return size >= 12 && 8 + qint64(qFromLittleEndian<quint32>(bytes + 4)) <= size;
    return true;
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("Photo", text);
}

TLoadedPhoto Failed(const QString& error)
{
    return {QImage(), error, QSize()};
}

QString Damaged()
{
    return Translated(QT_TRANSLATE_NOOP("Photo", "Изображение повреждено или обрезано"));
}

QString TooLarge(QSize size)
{
    return Translated(QT_TRANSLATE_NOOP("Photo", "Изображение слишком большое: %1 × %2"))
        .arg(size.width())
        .arg(size.height());
}

// The stages read plain 8-bit RGB in sRGB: a photo from a wide-gamut camera (Display P3, Adobe
// RGB) is converted, and what is transparent shows as on a white page.
QImage Plain(QImage image)
{
    if (image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb)
        image.convertToColorSpace(QColorSpace::SRgb);
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    painter.end();
    return flat;
}

// The size to decode at: within kPhotoSide on the longest side. A square bound, so that it holds
// the same whether the stored picture is turned upright afterwards or not (the reader scales the
// picture as stored, before its EXIF orientation is applied).
QSize DecodeSize(QSize stored)
{
    if (qMax(stored.width(), stored.height()) <= kPhotoSide)
        return stored;
    const QSize scaled = stored.scaled(kPhotoSide, kPhotoSide, Qt::KeepAspectRatio);
    return scaled.expandedTo(QSize(1, 1));
}

} // namespace

TLoadedPhoto LoadPhoto(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return Failed(Translated(QT_TRANSLATE_NOOP("Photo", "Файл не найден")));
    if (!file.open(QIODevice::ReadOnly))
        return Failed(Translated(QT_TRANSLATE_NOOP("Photo", "Не удалось открыть файл")));
    // No photo of the size read is this large, even stored uncompressed; a file that is (a video,
    // a disk image) is not read into memory.
    if (file.size() > kAllocationLimit)
        return Failed(Sniff(file.peek(16)).Name.isEmpty()
                ? Translated(QT_TRANSLATE_NOOP("Photo", "Файл не является изображением"))
                : Translated(QT_TRANSLATE_NOOP("Photo", "Изображение слишком большое")));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Failed(Translated(QT_TRANSLATE_NOOP("Photo", "Не удалось открыть файл")));
    return LoadPhotoData(data);
}

TLoadedPhoto LoadPhotoData(const QByteArray& data)
{
    if (data.isEmpty())
        return Failed(Translated(QT_TRANSLATE_NOOP("Photo", "Файл пуст")));
    const TFormat format = Sniff(data);
    if (format.Name.isEmpty())
        return Failed(Translated(QT_TRANSLATE_NOOP("Photo", "Файл не является изображением")));
    if (!QImageReader::supportedImageFormats().contains(format.Name))
        return Failed(Translated(QT_TRANSLATE_NOOP("Photo", "Изображения %1 здесь не читаются"))
                          .arg(format.Shown));
    if (!Complete(data, format.Name))
        return Failed(Damaged());

    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format.Name);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize stored = reader.size();
    if (!stored.isValid())
        return Failed(Damaged());
    if (qint64(stored.width()) * stored.height() > kMaxPixels)
        return Failed(TooLarge(stored));
    // A deeper format than four bytes a pixel (a 16-bit PNG) reaches the limit sooner.
    if (const QImage::Format decoded = reader.imageFormat(); decoded != QImage::Format_Invalid) {
        const int bits = QImage::toPixelFormat(decoded).bitsPerPixel();
        if (qint64(stored.width()) * stored.height() * bits / 8 > kAllocationLimit)
            return Failed(TooLarge(stored));
    }
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    reader.setScaledSize(DecodeSize(stored));

    QImage image;
    if (!reader.read(&image) || image.isNull())
        return Failed(Damaged());
    return {Plain(std::move(image)), QString(), turned ? stored.transposed() : stored};
}

TLoadedPhoto LoadPhotoImage(const QImage& image)
{
    if (image.isNull())
        return Failed(Translated(QT_TRANSLATE_NOOP("Photo", "Нет изображения")));
    const QSize size = DecodeSize(image.size());
    const QImage scaled = size == image.size()
        ? image
        : image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {Plain(scaled), QString(), image.size()};
}
