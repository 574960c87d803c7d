// SPDX-License-Identifier: GPL-3.0-or-later
// Every package picture of every scheme in the catalogue must suit painting by flood fill: each
// fill point sits in a closed one-colour region bordered by the outline colour, apart from the
// other regions and the body pixel, and painting any marking colour there changes exactly that
// region.
#include "PictureNames.h"
#include "TestSupport.h"

#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

// One expected picture, found by scheme name and package index together. The values are written by
// hand, so contract() compares the catalogue with an independent list instead of with itself.
struct PictureRow
{
    const char* scheme; // scheme name
    // Index into the scheme's Bodys, counted from 0.
    int body;
    const char* name;
    int width;
    int height;
    // Expected at the package's base pixel, and also used in contract() as the colour for painting
    // a region back.
    QRgb bodyColour;
    // The one colour allowed right next to a fillable region, which is what stops the flood fill.
    QRgb outline;
};

// Sizes, body and outline colours of the pictures, by the scheme (its name) and package that
// use them.
constexpr PictureRow kPictures[] {
    {"ГОСТ175-72 и Публикация 62 IEC", 0, Picture::Resistor1, 230, 50, qRgb(128, 128, 128),
        qRgb(160, 160, 164)},
    {"Маркировка PHILIPS", 0, Picture::Resistor1, 230, 50, qRgb(128, 128, 128),
        qRgb(160, 160, 164)},
    {"ГОСТ175-72 и Публикация 62 IEC", 1, Picture::Resistor2, 150, 50, qRgb(192, 160, 0),
        qRgb(224, 160, 0)},
    {"ГОСТ175-72 и Публикация 62 IEC", 2, Picture::Resistor3, 150, 50, qRgb(192, 160, 0),
        qRgb(224, 160, 0)},
    {"Маркировка PANASONIC", 0, Picture::Resistor4, 230, 50, qRgb(128, 128, 128),
        qRgb(160, 160, 164)},
    {"1 вариант", 0, Picture::Capacitor1, 230, 100, qRgb(192, 192, 192), qRgb(0, 32, 192)},
    {"1 вариант", 1, Picture::Capacitor2, 230, 100, qRgb(192, 192, 192), qRgb(0, 32, 192)},
    {"2 вариант", 0, Picture::Capacitor3, 230, 50, qRgb(192, 96, 0), qRgb(192, 64, 0)},
    {"2 вариант", 1, Picture::Capacitor4, 230, 100, qRgb(192, 0, 128), qRgb(192, 64, 0)},
    {"2 вариант", 2, Picture::Capacitor5, 230, 100, qRgb(192, 0, 128), qRgb(192, 32, 0)},
    {"2 вариант", 3, Picture::Capacitor6, 230, 100, qRgb(0, 0, 255), qRgb(0, 64, 192)},
    {"2 вариант", 4, Picture::Capacitor7, 230, 50, qRgb(0, 160, 192), qRgb(160, 160, 164)},
    {"3 вариант", 0, Picture::Capacitor8, 230, 100, qRgb(64, 160, 0), qRgb(64, 128, 0)},
    {"3 вариант", 1, Picture::Capacitor9, 230, 100, qRgb(224, 96, 0), qRgb(224, 0, 64)},
    {"3 вариант", 2, Picture::Capacitor10, 230, 100, qRgb(224, 96, 0), qRgb(224, 64, 0)},
    {"Пленочный (5 пол.)", 0, Picture::Capacitor11, 230, 100, qRgb(224, 96, 0), qRgb(192, 64, 64)},
    {"Пленочный (5 пол.)", 1, Picture::Capacitor12, 230, 100, qRgb(128, 128, 128),
        qRgb(160, 160, 164)},
    {"Публикация 62 IEC", 0, Picture::Induct1, 230, 100, qRgb(160, 64, 0), qRgb(96, 64, 64)},
    {"Публикация 62 IEC", 1, Picture::Induct2, 230, 100, qRgb(160, 192, 0), qRgb(64, 192, 0)},
    {"Публикация 62 IEC", 2, Picture::Induct3, 230, 100, qRgb(160, 192, 0), qRgb(64, 192, 0)},
    {"Публикация 62 IEC", 3, Picture::Induct4, 230, 100, qRgb(160, 192, 0), qRgb(64, 192, 0)},
    {"Публикация 62 IEC", 4, Picture::Induct5, 230, 100, qRgb(166, 202, 240), qRgb(64, 192, 192)},
};

// The thirteen marking colours as painted, written out here rather than taken from the model.
const QList<QRgb> kMarkingColours {qRgb(192, 192, 192), qRgb(204, 153, 51), qRgb(0, 0, 0),
    qRgb(153, 102, 51), qRgb(255, 0, 0), qRgb(255, 127, 50), qRgb(255, 255, 0), qRgb(102, 153, 102),
    qRgb(0, 204, 255), qRgb(128, 0, 128), qRgb(255, 255, 255), qRgb(250, 180, 200)};

// Searches by name and not by catalogue index, so the table does not depend on the order of the
// schemes. The result points into the static table and stays valid; it is null when no row
// matches.
const PictureRow* Find(const QString& scheme, int body)
{
    for (const PictureRow& row : kPictures) {
        // The names are UTF-8 literals with Cyrillic letters, so they must be decoded as UTF-8
        // before they are compared with a QString.
        if (QString::fromUtf8(row.scheme) == scheme && row.body == body)
            return &row;
    }
    return nullptr;
}

// Gives the coordinates at which two images differ. The loops use the size of the first image, so
// the second must be at least as large; contract() passes copies of one image.
QSet<QPoint> Changed(const QImage& a, const QImage& b)
{
    QSet<QPoint> out;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (At(a, {x, y}) != At(b, {x, y}))
                out.insert({x, y});
        }
    }
    return out;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }

    // If an outline had a marking colour, a region painted in that colour would merge with its
    // border, and the next fill would run along the outline instead of stopping at it.
    void outlinesAreNoMarkingColour()
    {
        for (const PictureRow& row : kPictures)
            QVERIFY2(!kMarkingColours.contains(row.outline), row.name);
    }

    // Makes one data row per package, so a failure names its scheme and package by index. Qt Test
    // runs this after initTestCase(), which has to have built ElemList by then.
    void contract_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("body");
        for (int s = 0; s < ElemList->Count(); ++s) {
            // LastBody() is the last valid index, not a count, hence <= here and < in the outer
            // loop.
            for (int b = 0; b <= (*ElemList)[s]->LastBody(); ++b)
                QTest::addRow("scheme %d body %d", s, b) << s << b;
        }
    }

    // Checks the stored file first, then the shape of each region, then the painting. A failed
    // check returns at once, so the later stages may rely on what the earlier ones established.
    void contract()
    {
        QFETCH(int, scheme);
        QFETCH(int, body);
        const PictureRow* row = Find((*ElemList)[scheme]->Name, body);
        // A package added to the catalogue needs a row in kPictures or it fails here. The row
        // pointer is dereferenced only after this check.
        QVERIFY2(row, "a package with no picture of the list");
        const TBody& b = *(*ElemList)[scheme]->Bodys[body];
        const QString name = QString::fromLatin1(row->name);

        // Stored as an uncompressed 8-bit bitmap with a full colour table, and it is the
        // picture the package names.
        QFile file(QStringLiteral(":/packages/%1.bmp").arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The two BMP headers take 14 + 40 = 54 bytes, so this size check keeps the reads at
        // offsets 28 and 30 inside the data.
        QVERIFY(bytes.startsWith("BM") && bytes.size() > 54);
        // Bits per pixel, at offset 14 of the info header: 14 + 14 = 28. BMP fields are
        // little-endian whatever the host is.
        QCOMPARE(qFromLittleEndian<quint16>(bytes.constData() + 28), quint16(8));
        // The compression field, at 14 + 16 = 30; 0 means uncompressed.
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + 30), quint32(0));
        QCOMPARE(b.Picture.format(), QImage::Format_Indexed8);
        QCOMPARE(b.Picture.colorCount(), 256);
        QCOMPARE(b.Picture, QImage::fromData(bytes, "BMP"));
        QCOMPARE(b.Picture.size(), QSize(row->width, row->height));

        // With RGB32 each pixel holds its own colour, so marking colours can be painted without
        // having to be in the picture's colour table.
        const QImage image = b.Picture.convertToFormat(QImage::Format_RGB32);
        const QPoint base(b.BaseX, b.BaseY);
        QVERIFY(image.valid(base));
        QCOMPARE(At(image, base), row->bodyColour);

        // The union of the regions found so far, against which each new one is tested for overlap.
        QSet<QPoint> taken;
        // Kept in fill point order, so regions[i] belongs to b[i] in the painting loop below.
        QList<QSet<QPoint>> regions;
        for (int i = 0; i < b.Count(); ++i) {
            const QPoint p(b[i]->X, b[i]->Y);
            const QByteArray where
                = QStringLiteral("fill point %1 (%2, %3)").arg(i).arg(p.x()).arg(p.y()).toUtf8();
            QVERIFY2(image.valid(p), where);
            const QSet<QPoint> region = Region(image, p);
            QVERIFY2(!region.contains(base), where + " reaches the body pixel");
            QVERIFY2(!taken.intersects(region), where + " shares its region");
            taken.unite(region);
            regions << region;
            // The bottom-left pixel is the reference here: the fill point must have the body
            // colour only if the base pixel's colour differs from that corner.
            if (At(image, base) != At(image, QPoint(0, image.height() - 1)))
                QVERIFY2(At(image, p) == row->bodyColour, where + " is not in the body colour");
            for (const QPoint& q : region) {
                // Keeps the region off the outermost pixels: in a 230 by 50 picture x runs from 1
                // to 228 and y from 1 to 48. The neighbour lookups below therefore stay inside the
                // image.
                QVERIFY2(q.x() > 0 && q.y() > 0 && q.x() < image.width() - 1
                        && q.y() < image.height() - 1,
                    where + " is not closed");
                // Only the four direct neighbours are examined; a pixel touching the region just
                // at a corner may have any colour.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    if (!region.contains(q + d))
                        QVERIFY2(At(image, q + d) == row->outline,
                            where + " is bordered by another colour than the outline");
                }
            }
        }

        // Painting, and painting over a painted region, changes that region and nothing else.
        for (int i = 0; i < b.Count(); ++i) {
            const QPoint p(b[i]->X, b[i]->Y);
            for (const QRgb colour : kMarkingColours) {
                // A fresh copy for each colour, so that no fill starts from the result of the
                // previous one.
                QImage painted = image;
                FloodFill(painted, p.x(), p.y(), At(painted, p), colour);
                // Painting a region in the colour it already has changes no pixel, so the expected
                // set is then empty and not the region.
                const QSet<QPoint> expected = colour == At(image, p) ? QSet<QPoint>() : regions[i];
                QCOMPARE(Changed(image, painted), expected);
                // The second fill starts from the marking colour just painted, as when a user
                // changes a ring's colour.
                FloodFill(painted, p.x(), p.y(), At(painted, p), row->bodyColour);
                // The reference is the original filled directly with the body colour, not the
                // untouched image, because a region need not have had the body colour to begin
                // with.
                QImage restored = image;
                FloodFill(restored, p.x(), p.y(), At(restored, p), row->bodyColour);
                QCOMPARE(Changed(restored, painted), QSet<QPoint>());
            }
        }
    }
};

// No GUI application is needed, since QImage works without one.
QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
