// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the photo's way in: a file's bytes loaded as a photo and read, anywhere
// or along a line. Built with -DCOLORMARK_FUZZ=ON by clang (scripts/fuzz.sh). An input is
//   byte 0     bit 0: read along the line of bytes 1-8, rather than anywhere;
//              bit 1: the rest is pixels rather than a file;
//              bits 2-4: the scheme shown, bits 5-7: its package (each modulo their number)
//   bytes 1-8  the line's ends x1, y1, x2, y2, 16 bits each, little-endian, each modulo the
//              photo's width or height + 1
//   rest       the file; or, for pixels, the width less one (a byte), then three bytes a pixel
//              (red, green, blue) row by row, as many whole rows as there are
// Whatever the bytes, loading gives either an image within the reading's size or a reason, and
// the reading gives either candidates that hold together or a reason. A broken rule aborts.
//
// With COLORMARK_FUZZ_SEEDS set to a folder, writes a few seed inputs there instead, drawn here
// (a resistor on paper as PNG and JPEG, and as pixels), and ends.

#include "LoadPhoto.h"
#include "ReadPhoto.h"
#include "ResUtil.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

constexpr std::size_t kHeader = 9;

// A resistor of four bands (yellow, violet, red, gold) lying level on light paper.
QImage Resistor(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(226, 224, 216));
    QPainter painter(&image);
    const double w = size.width(), h = size.height();
    painter.setPen(QPen(QColor(150, 150, 150), h / 20));
    painter.drawLine(QPointF(0, h / 2), QPointF(w, h / 2));
    const QRectF body(w * 0.2, h * 0.3, w * 0.6, h * 0.4);
    painter.fillRect(body, QColor(214, 190, 150));
    const QColor bands[] {{230, 200, 0}, {130, 40, 160}, {200, 30, 30}, {200, 160, 60}};
    for (int i = 0; i < 4; ++i) {
        const double at = body.left() + body.width() * (i < 3 ? 0.15 + 0.15 * i : 0.8);
        painter.fillRect(QRectF(at, body.top(), body.width() * 0.07, body.height()), bands[i]);
    }
    return image;
}

QByteArray Header(bool alongLine, bool pixels, const QSize& size)
{
    QByteArray header(kHeader, '\0');
    header[0] = char((alongLine ? 1 : 0) | (pixels ? 2 : 0));
    const quint16 ends[4] {quint16(size.width() / 10), quint16(size.height() / 2),
        quint16(size.width() * 9 / 10), quint16(size.height() / 2)};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<quint16>(ends[i], header.data() + 1 + 2 * i);
    return header;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(85);
    Require(writer.write(image));
    return buffer.data();
}

void WriteSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    const QImage photo = Resistor({160, 60});
    const QImage tiny = Resistor({60, 24});
    QByteArray pixels(1, char(tiny.width() - 1));
    for (int y = 0; y < tiny.height(); ++y) {
        for (int x = 0; x < tiny.width(); ++x) {
            const QRgb c = tiny.pixel(x, y);
            pixels += char(qRed(c));
            pixels += char(qGreen(c));
            pixels += char(qBlue(c));
        }
    }
    const std::pair<const char*, QByteArray> seeds[] {
        {"png", Header(false, false, photo.size()) + Encoded(photo, "png")},
        {"png-line", Header(true, false, photo.size()) + Encoded(photo, "png")},
        {"jpeg", Header(false, false, photo.size()) + Encoded(photo, "jpeg")},
        {"jpeg-line", Header(true, false, photo.size()) + Encoded(photo, "jpeg")},
        {"pixels", Header(false, true, tiny.size()) + pixels},
        {"pixels-line", Header(true, true, tiny.size()) + pixels},
    };
    for (const auto& [name, bytes] : seeds) {
        QFile file(folder + u'/' + QLatin1String(name));
        Require(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
}

QImage Pixels(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return {};
    const int width = data[0] + 1;
    const int height = int((size - 1) / (3 * std::size_t(width)));
    if (height == 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    const std::uint8_t* p = data + 1;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, p += 3)
            row[x] = qRgb(p[0], p[1], p[2]);
    }
    return image;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    // Qt and libpng warn of every damaged file, which is nearly every input here: what matters
    // is a crash or a broken rule.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
    });
    if (qEnvironmentVariableIsSet("COLORMARK_FUZZ_SEEDS")) {
        WriteSeeds(qEnvironmentVariable("COLORMARK_FUZZ_SEEDS"));
        std::exit(0);
    }
    BuildElemList();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < kHeader)
        return 0;
    const std::uint8_t mode = data[0];
    const std::uint8_t* rest = data + kHeader;
    const std::size_t restSize = size - kHeader;

    QImage image;
    if (mode & 2) {
        image = Pixels(rest, restSize);
        if (image.isNull())
            return 0;
        const TLoadedPhoto pasted = LoadPhotoImage(image);
        Require(pasted.Error.isEmpty() && pasted.Image.size() == image.size());
    } else {
        const TLoadedPhoto loaded = LoadPhotoData(
            QByteArray::fromRawData(reinterpret_cast<const char*>(rest), qsizetype(restSize)));
        Require(loaded.Error.isEmpty() != loaded.Image.isNull());
        if (loaded.Image.isNull())
            return 0;
        Require(loaded.Image.format() == QImage::Format_RGB32);
        Require(qMax(loaded.Image.width(), loaded.Image.height()) <= kPhotoSide);
        Require(loaded.FullSize.width() >= loaded.Image.width()
            && loaded.FullSize.height() >= loaded.Image.height());
        image = loaded.Image;
    }

    std::optional<QLineF> line;
    if (mode & 1) {
        const auto end = [&](int i, int side) {
            return qFromLittleEndian<quint16>(data + 1 + 2 * i) % (side + 1);
        };
        line = QLineF(end(0, image.width()), end(1, image.height()), end(2, image.width()),
            end(3, image.height()));
    }
    const int scheme = ((mode >> 2) & 7) % ElemList->Count();
    const int body = (mode >> 5) % (*ElemList)[scheme]->Bodys.Count();
    const TPhotoResult result = ReadPhoto(image, line, scheme, body);
    Require(result.Candidates.empty() != result.Problem.isEmpty());
    Require(result.Candidates.size() <= 5);
    for (const TCandidate& c : result.Candidates) {
        Require(c.Confidence >= 0 && c.Confidence <= 1);
        Require(c.Colours.size() == c.Bands.size() && !c.Colours.empty());
        for (const int band : c.Bands)
            Require(band >= 0 && std::size_t(band) < result.Reading.Bands.size());
        for (const quint8 colour : c.Colours)
            Require(!EnglishColourName(colour).isEmpty());
    }
    return 0;
}
