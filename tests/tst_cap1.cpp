// SPDX-License-Identifier: GPL-3.0-or-later
#include "Schemes.h"
#include "TestSupport.h"

#include <QTest>

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestCap1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // The extents of the grey ground around the body pixel and of each bead area; every bead
    // area is bordered by the outline alone, never by a lead or by the ground.
    void pictureAreas_data()
    {
        QTest::addColumn<int>("body");
        QTest::addColumn<QRect>("ground");
        QTest::addColumn<QList<QRect>>("areas");
        QTest::newRow("halves and dot")
            << 0 << Box(0, 229, 0, 99)
            << QList<QRect> {Box(50, 96, 13, 89), Box(98, 165, 13, 89), Box(80, 115, 43, 64)};
        QTest::newRow("three bands and dot")
            << 1 << Box(0, 229, 0, 99)
            << QList<QRect> {Box(50, 76, 17, 85), Box(78, 107, 13, 89), Box(99, 124, 61, 77),
                   Box(109, 165, 15, 87)};
    }

    void pictureAreas()
    {
        QFETCH(int, body);
        QFETCH(QRect, ground);
        QFETCH(QList<QRect>, areas);
        const TBody& b = *(*ElemList)[kCap1]->Bodys[body];
        const QImage image = b.Picture.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(At(image, QPoint(b.BaseX, b.BaseY)), qRgb(192, 192, 192));
        QCOMPARE(BoundingBox(Region(image, QPoint(b.BaseX, b.BaseY))), ground);
        QCOMPARE(b.Count(), areas.size());
        for (int i = 0; i < b.Count(); ++i) {
            const QPoint p(b[i]->X, b[i]->Y);
            QCOMPARE(At(image, p), qRgb(0, 0, 255));
            const QSet<QPoint> area = Region(image, p);
            QCOMPARE(BoundingBox(area), areas[i]);
            QCOMPARE(BorderColours(image, area), QSet<QRgb> {qRgb(0, 32, 192)});
        }
    }

    // The handler serves two schemes and must change only the one whose index it is given.
    void ringCountActsOnTheIndexGiven_data()
    {
        QTest::addColumn<bool>("onInductor");
        QTest::newRow("capacitor") << false;
        QTest::newRow("inductor") << true;
    }

    void ringCountActsOnTheIndexGiven()
    {
        QFETCH(bool, onInductor);
        const int target = onInductor ? kInductor : kCap1;
        const int other = onInductor ? kCap1 : kInductor;
        RingsThreeFour(kCap1, 4);
        RingsThreeFour(kInductor, 4);
        RingsThreeFour(target, 3);
        QCOMPARE(int((*ElemList)[target]->RingCount), 3);
        QCOMPARE(VisibleRings(target), QStringLiteral("1110"));
        QCOMPARE(int((*ElemList)[other]->RingCount), 4);
        QCOMPARE(VisibleRings(other), QStringLiteral("1111"));
        RingsThreeFour(target, 7);
        QCOMPARE(int((*ElemList)[target]->RingCount), 4);
        QCOMPARE(VisibleRings(target), QStringLiteral("1111"));
    }

    void decode_data()
    {
        DecodeColumns();
        const QChar point = u'.', comma = u',';
        // Rows 4 and 5 hold stray entries: the scheme has no such rings.
        QTest::newRow("3: brown black black")
            << point << 3 << Sel {1, 1, 1, 0, 7, 9} << "  10.00 мкФ\n\r";
        QTest::newRow("4: brown black black green")
            << point << 4 << Sel {1, 1, 1, 3, 0, 0} << "  10.00 мкФ\n\r16В";
        QTest::newRow("3: yellow violet grey")
            << point << 3 << Sel {4, 8, 4, 0, 0, 0} << " 470.00 нФ\n\r";
        QTest::newRow("3: brown black grey, smallest")
            << point << 3 << Sel {1, 1, 4, 0, 0, 0} << " 100.00 нФ\n\r";
        QTest::newRow("3: white white grey")
            << point << 3 << Sel {9, 10, 4, 0, 0, 0} << " 990.00 нФ\n\r";
        // Exactly 1 µF stays in nanofarads; the next value up is in microfarads.
        QTest::newRow("3: brown black white, exactly 1")
            << point << 3 << Sel {1, 1, 5, 0, 0, 0} << "1000.00 нФ\n\r";
        QTest::newRow("3: brown brown white, 1.1")
            << point << 3 << Sel {1, 2, 5, 0, 0, 0} << "   1.10 мкФ\n\r";
        QTest::newRow("3: white white white")
            << point << 3 << Sel {9, 10, 5, 0, 0, 0} << "   9.90 мкФ\n\r";
        QTest::newRow("3: brown black brown")
            << point << 3 << Sel {1, 1, 2, 0, 0, 0} << " 100.00 мкФ\n\r";
        QTest::newRow("4: red red white white")
            << point << 4 << Sel {2, 3, 5, 6, 0, 0} << "   2.20 мкФ\n\r3В";
        QTest::newRow("4: white white red yellow, largest")
            << point << 4 << Sel {9, 10, 3, 2, 0, 0} << "9900.00 мкФ\n\r6.3В";
        QTest::newRow("4: black voltage")
            << point << 4 << Sel {1, 1, 1, 1, 0, 0} << "  10.00 мкФ\n\r10В";
        QTest::newRow("4: light blue voltage")
            << point << 4 << Sel {1, 1, 1, 4, 0, 0} << "  10.00 мкФ\n\r20В";
        QTest::newRow("4: grey voltage")
            << point << 4 << Sel {1, 1, 1, 5, 0, 0} << "  10.00 мкФ\n\r25В";
        QTest::newRow("4: pink voltage")
            << point << 4 << Sel {6, 9, 1, 7, 0, 0} << "  68.00 мкФ\n\r35В";
        QTest::newRow("3 colours ignore a voltage chosen before")
            << point << 3 << Sel {1, 1, 1, 3, 0, 0} << "  10.00 мкФ\n\r";
        QTest::newRow("comma: yellow violet grey")
            << comma << 3 << Sel {4, 8, 4, 0, 0, 0} << " 470,00 нФ\n\r";
        QTest::newRow("comma: red red white white")
            << comma << 4 << Sel {2, 3, 5, 6, 0, 0} << "   2,20 мкФ\n\r3В";
        QTest::newRow("comma: white white red yellow")
            << comma << 4 << Sel {9, 10, 3, 2, 0, 0} << "9900,00 мкФ\n\r6,3В";
        const QString missing = QStringLiteral("Не хватает данных");
        QTest::newRow("4: no voltage") << point << 4 << Sel {1, 1, 1, 0, 0, 0} << missing;
        QTest::newRow("first ring empty") << point << 3 << Sel {0, 1, 1, 3, 0, 0} << missing;
        QTest::newRow("second ring empty") << point << 4 << Sel {1, 0, 1, 3, 0, 0} << missing;
        QTest::newRow("no multiplier, 3") << point << 3 << Sel {1, 1, 0, 3, 0, 0} << missing;
        QTest::newRow("no multiplier, 4") << point << 4 << Sel {1, 1, 0, 3, 0, 0} << missing;
        QTest::newRow("selections end before the multiplier")
            << point << 3 << Sel {1, 1} << missing;
        QTest::newRow("selections end before the voltage")
            << point << 4 << Sel {1, 1, 1} << missing;
        QTest::newRow("selections end after the multiplier, 3")
            << point << 3 << Sel {1, 1, 1} << "  10.00 мкФ\n\r";
        QTest::newRow("multiplier entry past the end")
            << point << 3 << Sel {1, 1, 6, 0, 0, 0} << missing;
        QTest::newRow("voltage entry past the end")
            << point << 4 << Sel {1, 1, 1, 8, 0, 0} << missing;
    }

    void decode() { CheckDecode(kCap1); }
};

QTEST_GUILESS_MAIN(TestCap1)
#include "tst_cap1.moc"
