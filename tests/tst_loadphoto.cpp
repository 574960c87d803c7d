// SPDX-License-Identifier: GPL-3.0-or-later
// Photos loaded as a user's files come: each format upright as its EXIF orientation says, large
// ones scaled down, and every file that is no readable photo refused with its reason. The files
// are drawn and written here; the broken ones are made by hand from good ones.
#include "LoadPhoto.h"
#include "PhotoFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// Four quadrants in four colours, so that every turn and mirror of the picture shows: top left
// red, top right green, bottom left blue, bottom right yellow. An empty letter leaves a quadrant
// transparent.
QImage Quadrants(QSize size, const QString& letters = QStringLiteral("rgby"))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const int w = size.width() / 2, h = size.height() / 2;
    const QRect quadrants[4] {QRect(0, 0, w, h), QRect(w, 0, size.width() - w, h),
        QRect(0, h, w, size.height() - h), QRect(w, h, size.width() - w, size.height() - h)};
    for (int i = 0; i < 4; ++i) {
        const QChar letter = letters.at(i);
        if (letter == u'r')
            painter.fillRect(quadrants[i], QColor(255, 0, 0));
        else if (letter == u'g')
            painter.fillRect(quadrants[i], QColor(0, 255, 0));
        else if (letter == u'b')
            painter.fillRect(quadrants[i], QColor(0, 0, 255));
        else if (letter == u'y')
            painter.fillRect(quadrants[i], QColor(255, 255, 0));
    }
    return image;
}

// The colour letter of a pixel, within what JPEG and scaling leave of the pure colours; '?'
// for anything else.
QChar Letter(QRgb c)
{
    const auto near = [c](int r, int g, int b) {
        return qAbs(qRed(c) - r) < 48 && qAbs(qGreen(c) - g) < 48 && qAbs(qBlue(c) - b) < 48;
    };
    if (near(255, 0, 0))
        return u'r';
    if (near(0, 255, 0))
        return u'g';
    if (near(0, 0, 255))
        return u'b';
    if (near(255, 255, 0))
        return u'y';
    if (near(255, 255, 255))
        return u'w';
    return u'?';
}

// The colours at the middle of each quadrant: top left, top right, bottom left, bottom right.
QString SeenQuadrants(const QImage& image)
{
    QString out;
    for (const auto& [fx, fy] : {std::pair {1, 1}, {3, 1}, {1, 3}, {3, 3}})
        out += Letter(image.pixel(image.width() * fx / 4, image.height() * fy / 4));
    return out;
}

QByteArray Written(const QImage& image, const char* format, int quality = 95)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        qFatal("cannot write %s: %s", format, qPrintable(writer.errorString()));
    return buffer.data();
}

// The same JPEG claiming another size: the baseline frame header (FF C0, length, precision, then
// height and width, each 16 bits) patched.
QByteArray ClaimingSize(QByteArray jpeg, int width, int height)
{
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        qFatal("no baseline frame header");
    qToBigEndian<quint16>(quint16(height), jpeg.data() + frame + 5);
    qToBigEndian<quint16>(quint16(width), jpeg.data() + frame + 7);
    return jpeg;
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(Crc32(body), crc.data());
    return chunk + body + crc;
}

// A PNG of a header only (and an empty image data chunk and the end), claiming a size no photo
// has: IHDR holds width and height (32 bits each), bit depth, colour type (2 RGB, 6 RGBA),
// compression, filter and interlace method.
QByteArray PngClaiming(quint32 width, quint32 height, quint8 depth, quint8 colourType)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = char(depth);
    header[9] = char(colourType);
    // An empty zlib stream: header 78 9C, a final empty stored block, Adler-32 of nothing (1).
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header)
        + PngChunk("IDAT", QByteArray::fromHex("789C030000000001")) + PngChunk("IEND", {});
}

const QString kDamaged = QStringLiteral("Изображение повреждено или обрезано");
const QString kNotImage = QStringLiteral("Файл не является изображением");

} // namespace

class TestLoadPhoto : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void files_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // null: no file at all
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("fullSize");
        QTest::addColumn<QString>("quadrants");
        QTest::addColumn<QString>("error");

        const QImage small = Quadrants({80, 60});
        const QByteArray jpeg = Written(small, "jpeg");
        const QByteArray png = Written(small, "png");
        QTest::newRow("PNG") << png << QSize(80, 60) << QSize(80, 60) << "rgby" << QString();
        QTest::newRow("JPEG") << jpeg << QSize(80, 60) << QSize(80, 60) << "rgby" << QString();
        // Orientation 6: turned a quarter clockwise to be seen, the stored top left (red) to
        // the top right; 8: a quarter counter-clockwise, red to the bottom left; 3: half a turn.
        QTest::newRow("JPEG, EXIF orientation 6")
            << WithOrientation(jpeg, 6) << QSize(60, 80) << QSize(60, 80) << "bryg" << QString();
        QTest::newRow("JPEG, EXIF orientation 8")
            << WithOrientation(jpeg, 8) << QSize(60, 80) << QSize(60, 80) << "gyrb" << QString();
        QTest::newRow("JPEG, EXIF orientation 3")
            << WithOrientation(jpeg, 3) << QSize(80, 60) << QSize(80, 60) << "ybgr" << QString();
        QTest::newRow("JPEG, EXIF orientation 1")
            << WithOrientation(jpeg, 1) << QSize(80, 60) << QSize(80, 60) << "rgby" << QString();
        // 1600 / 4000 of 3000 is 1200; of 2000 x 1000, 800.
        QTest::newRow("12-megapixel JPEG")
            << Written(Quadrants({4000, 3000}), "jpeg", 80) << QSize(1600, 1200)
            << QSize(4000, 3000) << "rgby" << QString();
        QTest::newRow("large PNG") << Written(Quadrants({2000, 1000}), "png") << QSize(1600, 800)
                                   << QSize(2000, 1000) << "rgby" << QString();
        // Scaled as stored (3200 x 1000 to 1600 x 500), then turned.
        QTest::newRow("large JPEG, EXIF orientation 6")
            << WithOrientation(Written(Quadrants({3200, 1000}), "jpeg", 80), 6) << QSize(500, 1600)
            << QSize(1000, 3200) << "bryg" << QString();
        // Transparent shows as white.
        QTest::newRow("PNG with transparency")
            << Written(Quadrants({80, 60}, " gby"), "png") << QSize(80, 60) << QSize(80, 60)
            << "wgby" << QString();
        if (QImageReader::supportedImageFormats().contains("webp")) {
            QTest::newRow("WebP") << Written(small, "webp", 100) << QSize(80, 60) << QSize(80, 60)
                                  << "rgby" << QString();
        }

        QTest::newRow("PNG claiming 100000 x 100000")
            << PngClaiming(100000, 100000, 8, 2) << QSize() << QSize() << QString()
            << QStringLiteral("Изображение слишком большое: 100000 × 100000");
        // 48 megapixels of 8 bytes each: 384 MB.
        QTest::newRow("16-bit PNG claiming 8000 x 6000")
            << PngClaiming(8000, 6000, 16, 6) << QSize() << QSize() << QString()
            << QStringLiteral("Изображение слишком большое: 8000 × 6000");
        QTest::newRow("JPEG claiming 60000 x 40000")
            << ClaimingSize(jpeg, 60000, 40000) << QSize() << QSize() << QString()
            << QStringLiteral("Изображение слишком большое: 60000 × 40000");

        QTest::newRow("text") << QByteArray("R1 4k7 5%\n") << QSize() << QSize() << QString()
                              << kNotImage;
        QTest::newRow("empty file")
            << QByteArray("") << QSize() << QSize() << QString() << QStringLiteral("Файл пуст");
        QTest::newRow("JPEG cut in its image data")
            << jpeg.left(jpeg.size() * 2 / 3) << QSize() << QSize() << QString() << kDamaged;
        QTest::newRow("JPEG cut in its headers")
            << jpeg.left(40) << QSize() << QSize() << QString() << kDamaged;
        QTest::newRow("PNG cut in its image data")
            << png.left(png.size() - 20) << QSize() << QSize() << QString() << kDamaged;
        QTest::newRow("PNG of its signature alone")
            << png.left(8) << QSize() << QSize() << QString() << kDamaged;
        QTest::newRow("HEIF") << QByteArray("\0\0\0\x18"
                                            "ftypheic\0\0\0\0mif1heic",
            24) << QSize() << QSize()
                              << QString() << QStringLiteral("Изображения HEIF здесь не читаются");
        QTest::newRow("missing file")
            << QByteArray() << QSize() << QSize() << QString() << QStringLiteral("Файл не найден");
    }
    void files()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QSize, fullSize);
        QFETCH(QString, quadrants);
        QFETCH(QString, error);
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QString::fromUtf8(QTest::currentDataTag())
                                              .replace(QRegularExpression("[^A-Za-z0-9]+"), "-"));
        if (!bytes.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }

        const TLoadedPhoto fromFile = LoadPhoto(path);
        QCOMPARE(fromFile.Error, error);
        QCOMPARE(fromFile.FullSize, fullSize);
        QCOMPARE(fromFile.Image.isNull(), size.isEmpty());
        if (!size.isEmpty()) {
            QCOMPARE(fromFile.Image.size(), size);
            QCOMPARE(fromFile.Image.format(), QImage::Format_RGB32);
            QCOMPARE(SeenQuadrants(fromFile.Image), quadrants);
        }
        if (bytes.isNull())
            return;
        // The same bytes handed over by a browser's file picker.
        const TLoadedPhoto fromData = LoadPhotoData(bytes);
        QCOMPARE(fromData.Error, fromFile.Error);
        QCOMPARE(fromData.FullSize, fullSize);
        QCOMPARE(fromData.Image, fromFile.Image);
    }

    // A pasted picture is only scaled down when large, and flattened onto white.
    void pasted_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("quadrants");
        QTest::newRow("small") << Quadrants({80, 60}) << QSize(80, 60) << "rgby";
        // 2000 x 1600 / 3000 = 1066.7, the fraction dropped.
        QTest::newRow("large, transparent corner")
            << Quadrants({3000, 2000}, "rgb ") << QSize(1600, 1066) << "rgbw";
        QTest::newRow("tall") << Quadrants({500, 2500}) << QSize(320, 1600) << "rgby";
    }
    void pasted()
    {
        QFETCH(QImage, image);
        QFETCH(QSize, size);
        QFETCH(QString, quadrants);
        const TLoadedPhoto loaded = LoadPhotoImage(image);
        QCOMPARE(loaded.Error, QString());
        QCOMPARE(loaded.FullSize, image.size());
        QCOMPARE(loaded.Image.size(), size);
        QCOMPARE(loaded.Image.format(), QImage::Format_RGB32);
        QCOMPARE(SeenQuadrants(loaded.Image), quadrants);
    }
    void nothingPasted()
    {
        const TLoadedPhoto loaded = LoadPhotoImage(QImage());
        QCOMPARE(loaded.Error, QStringLiteral("Нет изображения"));
        QVERIFY(loaded.Image.isNull());
    }

    // Photos taken of real parts, in the folder $COLORMARK_PHOTOS names where the machine has
    // some: each loads whole, as taken.
    void benchPhotos()
    {
        const QString folder = qEnvironmentVariable("COLORMARK_PHOTOS");
        const QDir photos(folder);
        const QStringList names = folder.isEmpty()
            ? QStringList()
            : photos.entryList({QStringLiteral("*.jpg")}, QDir::Files);
        if (names.isEmpty())
            QSKIP("no folder of real photos named in COLORMARK_PHOTOS");
        for (const QString& name : names) {
            const TLoadedPhoto loaded = LoadPhoto(photos.filePath(name));
            QVERIFY2(
                loaded.Error.isEmpty(), qPrintable(name + QStringLiteral(": ") + loaded.Error));
            QVERIFY2(
                loaded.Image.size() == QSize(640, 480) || loaded.Image.size() == QSize(480, 640),
                qPrintable(name));
            QCOMPARE(loaded.FullSize, loaded.Image.size());
        }
    }
};

QTEST_GUILESS_MAIN(TestLoadPhoto)
#include "tst_loadphoto.moc"
