// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control shows its picture centred, pixel for pixel, except the ground: the
// bottom-left pixel's colour where it reaches the picture's edge through side-by-side pixels.
// The window shows through the ground at any screen density.
#include "Element.h"
#include "FloodFill.h"
#include "Image.h"

#include <QPainter>
#include <QTest>

namespace {

constexpr QRgb kBehind = 0xFFFF00FF; // what lies under the control: shows through the ground

// The control as drawn onto a surface of colour kBehind, `ratio` device pixels to a pixel.
QImage Rendered(TImage& image, qreal ratio)
{
    QImage surface(image.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    surface.setDevicePixelRatio(ratio);
    surface.fill(kBehind);
    image.render(&surface, QPoint(), QRegion(), QWidget::RenderFlags());
    return surface;
}

// The ground of `picture` found another way: filling from every edge pixel with a colour the
// picture does not use.
QList<bool> GroundByFilling(const QImage& picture)
{
    QImage marked = picture.convertToFormat(QImage::Format_RGB32);
    const int w = marked.width();
    const int h = marked.height();
    const QRgb key = marked.pixel(0, h - 1);
    const QRgb mark = qRgb(1, 2, 3);
    for (int x = 0; x < w; ++x) {
        FloodFill(marked, x, 0, key, mark);
        FloodFill(marked, x, h - 1, key, mark);
    }
    for (int y = 0; y < h; ++y) {
        FloodFill(marked, 0, y, key, mark);
        FloodFill(marked, w - 1, y, key, mark);
    }
    QList<bool> ground;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            ground.append((marked.pixel(x, y) & 0xFFFFFF) == (mark & 0xFFFFFF));
    }
    return ground;
}

// Every device pixel of `rendered` against the picture: kBehind on the ground and around the
// picture, the picture's own colour elsewhere. Returns the first difference, or an empty text.
QString Compare(const QImage& rendered, qreal ratio, const QImage& picture,
    const QList<bool>& ground, QPoint offset)
{
    for (int dy = 0; dy < rendered.height(); ++dy) {
        for (int dx = 0; dx < rendered.width(); ++dx) {
            const QPoint p = QPoint(int(dx / ratio), int(dy / ratio)) - offset;
            QRgb expected = kBehind;
            if (picture.rect().contains(p) && !ground[p.y() * picture.width() + p.x()])
                expected = picture.pixel(p) | 0xFF000000u;
            const QRgb got = rendered.pixel(dx, dy);
            if (got != expected) {
                return QStringLiteral("device pixel (%1, %2), picture (%3, %4): %5 instead of %6")
                    .arg(dx)
                    .arg(dy)
                    .arg(p.x())
                    .arg(p.y())
                    .arg(got, 8, 16)
                    .arg(expected, 8, 16);
            }
        }
    }
    return {};
}

} // namespace

class TestImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }

    // A picture small enough to work out by hand. G is ground, E the ground's colour closed in
    // by its four side neighbours (it touches the ground only at corners, in each of the four
    // diagonal directions somewhere), B and R other colours. (3, 1) and (3, 3) reach the edge
    // through (3, 0) and (3, 4).
    void groundWorkedOutByHand_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("one device pixel a pixel") << 1.0;
        QTest::newRow("high density, two") << 2.0;
        QTest::newRow("three") << 3.0;
    }
    void groundWorkedOutByHand()
    {
        QFETCH(qreal, ratio);
        const char* const rows[] {
            "GBGGGBG",
            "BEBGBEB",
            "GBEREBG",
            "BEBGBEB",
            "GBGGGBG",
        };
        QImage picture(7, 5, QImage::Format_RGB32);
        QList<bool> ground;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 7; ++x) {
                const char c = rows[y][x];
                const QRgb colour = c == 'B' ? qRgb(0, 0, 0)
                    : c == 'R'               ? qRgb(255, 0, 0)
                                             : qRgb(192, 192, 192);
                picture.setPixel(x, y, colour);
                ground.append(c == 'G');
            }
        }

        TImage image;
        image.resize(11, 9); // the picture centred: two pixels to each side
        image.SetPicture(picture);
        const QString difference
            = Compare(Rendered(image, ratio), ratio, picture, ground, QPoint(2, 2));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // Every package picture, also after a ring is painted in the ground's own colour: the
    // ground stays what it was when the picture was set.
    void everyPackagePicture_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("body");
        for (int s = 0; s < ElemList->Count(); ++s) {
            for (int b = 0; b < (*ElemList)[s]->Bodys.Count(); ++b)
                QTest::addRow("scheme %d package %d", s, b) << s << b;
        }
    }
    void everyPackagePicture()
    {
        QFETCH(int, scheme);
        QFETCH(int, body);
        const TBody& package = *(*ElemList)[scheme]->Bodys[body];
        TImage image;
        image.resize(232, 97);
        image.SetPicture(package.Picture);
        const QImage& shown = image.Picture();
        const QList<bool> ground = GroundByFilling(shown);
        const QPoint offset((232 - shown.width()) / 2, (97 - shown.height()) / 2);
        QString difference = Compare(Rendered(image, 1), 1, shown, ground, offset);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));

        const TRPoint& ring = *package[0]; // the first ring's fill point
        const QRgb groundColour = shown.pixel(0, shown.height() - 1);
        FloodFill(
            image.Picture(), ring.X, ring.Y, image.Picture().pixel(ring.X, ring.Y), groundColour);
        QCOMPARE(image.Picture().pixel(ring.X, ring.Y), groundColour);
        difference = Compare(Rendered(image, 2), 2, image.Picture(), ground, offset);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
};

QTEST_MAIN(TestImage)
#include "tst_image.moc"
