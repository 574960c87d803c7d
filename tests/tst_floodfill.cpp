// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResUtil.h"

#include <QBuffer>
#include <QTest>
#include <QtEndian>
#include <cstring>

namespace {

// These colours are fully opaque, because ToRows() and Count() set the alpha byte of a pixel
// before they compare it.
constexpr QRgb kWall = 0xFF202020;
constexpr QRgb kFloor = 0xFF808080;
constexpr QRgb kPaint = 0xFFFF0000;

// Draws a picture from text rows: '#' wall, '.' floor.
QImage FromRows(std::initializer_list<const char*> rows)
{
    // The first row sets the width for the whole picture, so the list must not be empty and no
    // later row may be shorter.
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(std::strlen(*rows.begin()));
    QImage image(width, height, QImage::Format_RGB32);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, row[x] == '#' ? kWall : kFloor);
        ++y;
    }
    return image;
}

// A bitmap as Qt writes it (rows bottom up) rewritten with its rows top down, as the program
// stores its pictures.
QByteArray TopDown(const QByteArray& bottomUp, int width, int rows)
{
    QByteArray out = bottomUp;
    // A BMP header keeps the offset of the pixel data at byte 10, after which the rows follow.
    const auto pixelsAt = qsizetype(qFromLittleEndian<quint32>(bottomUp.constData() + 10));
    // BMP rows are padded to a multiple of four bytes: a width of 5 gives 8, and 8 stays 8. This
    // counts one byte per pixel, so it holds for 8-bit pictures only.
    const qsizetype stride = (width + 3) & ~3;
    for (int y = 0; y < rows; ++y) {
        // Reads from the untouched input, since swapping within one buffer would overwrite rows
        // still needed. With three rows, row 0 of the result comes from row 2.
        std::memcpy(out.data() + pixelsAt + stride * y,
            bottomUp.constData() + pixelsAt + stride * (rows - 1 - y), std::size_t(stride));
    }
    // The height is at byte 22, and a negative one marks the rows as stored top down.
    qToLittleEndian<qint32>(-rows, out.data() + 22);
    return out;
}

// The reverse of FromRows(), with '*' for paint. Any other colour becomes '?', so a wrong pixel
// shows up at its place when a comparison fails.
QStringList ToRows(const QImage& image)
{
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xFF000000u;
            row += c == kWall ? u'#' : c == kFloor ? u'.' : c == kPaint ? u'*' : u'?';
        }
        rows << row;
    }
    return rows;
}

// The colour asked for must have alpha 0xFF, or nothing matches.
int Count(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) | 0xFF000000u) == colour;
    }
    return n;
}

} // namespace

class TestFloodFill : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheFourConnectedArea()
    {
        // The two rooms meet only at a corner; a fill must not pass diagonally.
        QImage image = FromRows({
            "#######",
            "#..#..#",
            "#..#..#",
            "###.###",
            "#.....#",
            "#######",
        });
        FloodFill(image, 1, 1, kFloor, kPaint);
        QCOMPARE(ToRows(image),
            QStringList({
                "#######",
                "#**#..#",
                "#**#..#",
                "###.###",
                "#.....#",
                "#######",
            }));
    }

    void spansTurnCorners()
    {
        // Runs that open up above and below the seed row, and a U turn.
        QImage image = FromRows({
            "#########",
            "#.#...#.#",
            "#.#.#.#.#",
            "#...#...#",
            "#########",
        });
        // From the seed at the top right the only way is down, left, up over the middle arch, down
        // again and left to the far column: 5 + 4 + 6 = 15 floor pixels in the three rows.
        FloodFill(image, 7, 1, kFloor, kPaint);
        QCOMPARE(Count(image, kPaint), 15);
        QCOMPARE(Count(image, kFloor), 0);
    }

    void fillsUpToTheImageEdge()
    {
        QImage image = FromRows({
            "...",
            ".#.",
            "...",
        });
        // No wall surrounds this picture, so the fill has to stop at the image's own borders on
        // all four sides.
        FloodFill(image, 0, 0, kFloor, kPaint);
        QCOMPARE(ToRows(image), QStringList({"***", "*#*", "***"}));
    }

    void nothingToFill_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QRgb>("surface");
        QTest::addColumn<QRgb>("fill");
        // With equal colours a painted pixel still looks unpainted, so a fill that knows its
        // finished pixels by colour would never end.
        QTest::newRow("fill colour equals surface") << 1 << 1 << kFloor << kFloor;
        QTest::newRow("point is not of the surface colour") << 0 << 0 << kFloor << kPaint;
        QTest::newRow("left of the image") << -1 << 1 << kFloor << kPaint;
        // The picture is three pixels high, so y = 3 is the first row outside it.
        QTest::newRow("below the image") << 1 << 3 << kFloor << kPaint;
    }

    void nothingToFill()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QRgb, surface);
        QFETCH(QRgb, fill);
        QImage image = FromRows({"###", "#.#", "###"});
        const QImage before = image;
        FloodFill(image, x, y, surface, fill);
        QCOMPARE(image, before);
    }

    // A one-pixel corridor of 39199 pixels winding through the whole picture: a recursive fill
    // would go as deep as the corridor is long.
    void longCorridor()
    {
        // The odd size leaves a wall on every side: corridor rows lie at y = 1, 3, ... 279. That
        // is 140 rows of 279 pixels and 139 links, 39199 in all.
        const int size = 281;
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(kWall);
        int corridor = 0;
        for (int y = 1; y < size - 1; y += 2) {
            for (int x = 1; x < size - 1; ++x) {
                image.setPixel(x, y, kFloor);
                ++corridor;
            }
            // Connect to the next row at alternating ends.
            if (y + 2 < size - 1) {
                // y = 1 links at the right end and y = 3 at the left, so the corridor has to be
                // walked along its full length each time.
                image.setPixel((y / 2) % 2 == 0 ? size - 2 : 1, y + 1, kFloor);
                ++corridor;
            }
        }
        FloodFill(image, 1, 1, kFloor, kPaint);
        QCOMPARE(Count(image, kPaint), corridor);
        QCOMPARE(Count(image, kFloor), 0);
    }

    void indexedImageIsFilledInTrueColour()
    {
        // The colour table has no entry for the fill colour, so the picture can't stay indexed;
        // FloodFill() replaces the caller's image with an RGB32 one.
        QImage image(4, 4, QImage::Format_Indexed8);
        image.setColorTable({kWall, kFloor});
        image.fill(1);
        image.setPixel(0, 0, 0);
        FloodFill(image, 2, 2, kFloor, 0xFFC8B4FA);
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(Count(image, 0xFFC8B4FA), 15);
        QCOMPARE(image.pixel(0, 0) | 0xFF000000u, kWall);
    }

    void bitmapReader_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<bool>("readable");
        QTest::newRow("8-bit, rows padded") << 256 << 5 << false << true;
        QTest::newRow("8-bit, no padding") << 256 << 8 << false << true;
        QTest::newRow("8-bit top down, rows padded") << 256 << 5 << true << true;
        QTest::newRow("8-bit top down, no padding") << 256 << 8 << true << true;
        // Qt writes an indexed picture of 16 colours with four bits a pixel. The row stays bottom
        // up because TopDown() counts whole bytes.
        QTest::newRow("4-bit is not read") << 16 << 5 << false << false;
    }

    // Against Qt's own writer: the same pixels, colours and size come back.
    void bitmapReader()
    {
        QFETCH(int, colours);
        QFETCH(int, width);
        QFETCH(bool, topDown);
        QFETCH(bool, readable);
        QImage image(width, 3, QImage::Format_Indexed8);
        QList<QRgb> table;
        for (int i = 0; i < colours; ++i)
            table << qRgb(i, 255 - i, (i * 7) % 256);
        image.setColorTable(table);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, uint((x + 3 * y) % colours));
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, "BMP"));
        if (topDown)
            bytes = TopDown(bytes, width, 3);
        QVERIFY(ReadBitmap8(bytes.left(bytes.size() - 1)).isNull()); // cut short
        QImage read = ReadBitmap8(bytes);
        QCOMPARE(!read.isNull(), readable);
        if (readable) {
            QCOMPARE(read, image);
            QCOMPARE(read.colorCount(), 256);
            // Top down, the image reads the pixels where they are in the file's bytes, keeps
            // those for as long as it lives and changes only a copy of its own.
            const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData())
                + qFromLittleEndian<quint32>(bytes.constData() + 10);
            // constBits() does not detach, unlike bits(), so the pointer shows where the pixels
            // really lie: in the file's bytes for top down rows, in separate memory for bottom up
            // ones.
            QCOMPARE(read.constBits() == pixels, topDown);
            // The temporary byte array is gone after this statement, so the image must itself keep
            // the bytes alive for the next comparison.
            const QImage kept = ReadBitmap8(QByteArray(bytes.constData(), bytes.size()));
            QCOMPARE(kept, image);
            // Built from pointer and size to get a real copy. A plain copy would share its buffer
            // with bytes, and a stray write there would change both unnoticed.
            const QByteArray pristine(bytes.constData(), bytes.size());
            // Pixel (0, 0) held entry 0 until now, so reading back 1 proves the write took place.
            read.setPixel(0, 0, 1);
            QCOMPARE(read.pixelIndex(0, 0), 1);
            QCOMPARE(bytes, pristine);
        }
    }

    void missingPictureNamesItself()
    {
        TBody body(3, 0, 0);
        try {
            body.LoadPicture(QStringLiteral("NOSUCHPICTURE"));
            // QFAIL records the failure and returns from the function; it is reached only when no
            // exception was thrown.
            QFAIL("a missing picture was loaded");
        } catch (const EResNotFound& e) {
            QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("NOSUCHPICTURE")));
        }
        // The failed load must leave the body without a picture.
        QVERIFY(body.Picture.isNull());
    }
};

QTEST_GUILESS_MAIN(TestFloodFill)
#include "tst_floodfill.moc"
