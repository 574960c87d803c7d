// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

namespace {

// Both corners are included, so (40, 3) to (49, 46) gives 10 * 44 = 440 points. If the second
// corner lies left of or above the first, the set is empty.
QSet<QPoint> Rectangle(QPoint topLeft, QPoint bottomRight)
{
    QSet<QPoint> out;
    for (int y = topLeft.y(); y <= bottomRight.y(); ++y) {
        for (int x = topLeft.x(); x <= bottomRight.x(); ++x)
            out.insert({x, y});
    }
    return out;
}

} // namespace

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestResPanasonic : public QObject
{
    Q_OBJECT

private slots:
    // Both the picture test and the decoding test read this one catalogue.
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    // Runs after each data row, so the comma rows leave the decimal point in place for the rows
    // that follow.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // The body area and the five band areas of the picture have fixed extents, and the
    // picture lies on a light grey ground.
    void pictureAreas_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QPoint>("bottomRight");
        // The first point is where the region search starts, the other two are the inclusive
        // corners expected. This area ends at x = 49 and the next begins at 51, which leaves
        // column 50 to separate them.
        QTest::newRow("body") << QPoint(45, 24) << QPoint(40, 3) << QPoint(49, 46);
        QTest::newRow("left cap band") << QPoint(55, 24) << QPoint(51, 4) << QPoint(65, 45);
        // The three inner bands are 8 by 32 pixels and repeat every 20 pixels; the cap bands are
        // taller, from y = 4 to 45.
        QTest::newRow("band at 80") << QPoint(80, 24) << QPoint(78, 9) << QPoint(85, 40);
        QTest::newRow("band at 100") << QPoint(100, 24) << QPoint(98, 9) << QPoint(105, 40);
        QTest::newRow("band at 120") << QPoint(120, 24) << QPoint(118, 9) << QPoint(125, 40);
        QTest::newRow("right cap band") << QPoint(170, 24) << QPoint(166, 4) << QPoint(173, 45);
    }

    void pictureAreas()
    {
        QFETCH(QPoint, at);
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, bottomRight);
        // Converted so that pixels compare as colours and not as colour table indexes.
        const QImage image
            = (*ElemList)[kPanasonic]->Bodys[0]->Picture.convertToFormat(QImage::Format_RGB32);
        // Each area starts out in the same body grey, so it is the borders between the areas that
        // keep them apart.
        QCOMPARE(At(image, at), qRgb(128, 128, 128));
        QCOMPARE(At(image, {0, 0}), qRgb(192, 192, 192));
        // Row 49 is the last of the 50 rows, so this is the bottom-left corner.
        QCOMPARE(At(image, {0, 49}), qRgb(192, 192, 192));
        // Compares whole sets of points: one pixel missing from the area, or one leaking out of
        // it, fails the test, which a check of the extents alone could miss.
        QCOMPARE(Region(image, at), Rectangle(topLeft, bottomRight));
    }

    // The selections are first digit, second digit, multiplier, tolerance and purpose; there is no
    // third digit. The first digit equals its entry, the second is entry minus 1, and multiplier
    // entry n stands for 10^(n-3). {4, 8, 6, 2, 3} thus gives 47 * 1000 = 47.0 кOm ±5%. Purpose
    // entries 1, 2 and 3 select the three texts below.
    void decode_data()
    {
        DecodeColumns();
        const QChar point = u'.', comma = u',';
        const QString antiPulse = QStringLiteral("Огнестойкий типа ANTI-PULSE");
        const QString audio = QStringLiteral("Высококач. ERDAS3 для звукотехники");
        const QString fuse = QStringLiteral("Резистор-предохранитель");
        // The sixth selection is not a ring of this scheme; it holds a stray entry on purpose,
        // as does the tolerance with four rings.
        QTest::newRow("4: brown black red, black")
            << point << 4 << Sel {1, 1, 5, 2, 1, 3} << "  1.0 кOm \n\r" + antiPulse;
        QTest::newRow("5: yellow violet orange gold, white")
            << point << 5 << Sel {4, 8, 6, 2, 3, 1} << " 47.0 кOm ±5%\n\r" + fuse;
        // With four rings the tolerance is left out, but the space after the unit remains before
        // the line break.
        QTest::newRow("4: red red brown, yellow")
            << point << 4 << Sel {2, 3, 4, 0, 2, 0} << "220.0 Om \n\r" + audio;
        // The smallest multiplier, 10 * 0.01 = 0.1 Om.
        QTest::newRow("5: brown black silver green, white")
            << point << 5 << Sel {1, 1, 1, 5, 3, 0} << "  0.1 Om ±0.5%\n\r" + fuse;
        // 25 * 0.01 = 0.25 is a tie at one decimal and must become 0.3, not 0.2.
        QTest::newRow("4: red green silver, 0.25 rounds up")
            << point << 4 << Sel {2, 6, 1, 0, 1, 0} << "  0.3 Om \n\r" + antiPulse;
        QTest::newRow("5: red red gold grey, black")
            << point << 5 << Sel {2, 3, 2, 8, 1, 0} << "  2.2 Om ±0.05%\n\r" + antiPulse;
        QTest::newRow("5: brown black black brown, yellow")
            << point << 5 << Sel {1, 1, 3, 3, 2, 0} << " 10.0 Om ±1%\n\r" + audio;
        // Entry 9 is 10^6, so 47 * 10^6 is shown as 47.0 МOm.
        QTest::newRow("5: yellow violet light blue violet, black")
            << point << 5 << Sel {4, 8, 9, 7, 1, 0} << " 47.0 МOm ±0.1%\n\r" + antiPulse;
        QTest::newRow("5: brown black orange silver, white")
            << point << 5 << Sel {1, 1, 6, 1, 3, 0} << " 10.0 кOm ±10%\n\r" + fuse;
        QTest::newRow("5: green light blue red red, white")
            << point << 5 << Sel {5, 7, 5, 4, 3, 0} << "  5.6 кOm ±2%\n\r" + fuse;
        QTest::newRow("5: brown black yellow light blue, yellow")
            << point << 5 << Sel {1, 1, 7, 6, 2, 0} << "100.0 кOm ±0.25%\n\r" + audio;
        // The unit follows the multiplier: 10 stays in Om, 100, 10^5 and 10^8 open the next unit.
        QTest::newRow("multiplier 10")
            << point << 4 << Sel {9, 10, 4, 0, 1, 0} << "990.0 Om \n\r" + antiPulse;
        // 99 * 10^4 = 990.0 кOm, the last multiplier shown in кOm; the next row moves on to МOm.
        QTest::newRow("multiplier 10000")
            << point << 4 << Sel {9, 10, 7, 0, 1, 0} << "990.0 кOm \n\r" + antiPulse;
        QTest::newRow("multiplier 100000")
            << point << 4 << Sel {1, 1, 8, 0, 1, 0} << "  1.0 МOm \n\r" + antiPulse;
        QTest::newRow("multiplier 10000000")
            << point << 4 << Sel {1, 1, 10, 0, 1, 0} << "100.0 МOm \n\r" + antiPulse;
        QTest::newRow("multiplier 100000000")
            << point << 4 << Sel {1, 1, 11, 0, 1, 0} << "  1.0 ГOm \n\r" + antiPulse;
        // Entry 12 is the highest multiplier: 99 * 10^9 = 99.0 ГOm.
        QTest::newRow("multiplier 1000000000")
            << point << 4 << Sel {9, 10, 12, 0, 3, 0} << " 99.0 ГOm \n\r" + fuse;
        QTest::newRow("comma: 0.1 Om ±0.5%")
            << comma << 5 << Sel {1, 1, 1, 5, 3, 0} << "  0,1 Om ±0,5%\n\r" + fuse;
        // The comma appears in both numbers, the value and the tolerance.
        QTest::newRow("comma: 2.2 Om ±0.05%")
            << comma << 5 << Sel {2, 3, 2, 8, 1, 0} << "  2,2 Om ±0,05%\n\r" + antiPulse;
        QTest::newRow("comma: four rings")
            << comma << 4 << Sel {2, 6, 1, 0, 1, 0} << "  0,3 Om \n\r" + antiPulse;
        // Counts outside 4 and 5 are taken as five rings.
        QTest::newRow("3 rings read as five")
            << point << 3 << Sel {4, 8, 6, 2, 3, 0} << " 47.0 кOm ±5%\n\r" + fuse;
        // The same selections as in the row before, so counts below and above the range must give
        // the same text.
        QTest::newRow("7 rings read as five")
            << point << 7 << Sel {4, 8, 6, 2, 3, 0} << " 47.0 кOm ±5%\n\r" + fuse;
        const QString missing = QStringLiteral("Не хватает данных");
        // Because three rings are read as five, the tolerance of 0 is missing data; read as four
        // rings, these selections would decode.
        QTest::newRow("3 rings need the tolerance")
            << point << 3 << Sel {1, 1, 5, 0, 1, 0} << missing;
        QTest::newRow("5: no tolerance") << point << 5 << Sel {1, 1, 5, 0, 1, 0} << missing;
        // The purpose is required with four rings too, although the tolerance before it is not.
        QTest::newRow("4: no purpose") << point << 4 << Sel {1, 1, 5, 2, 0, 0} << missing;
        QTest::newRow("5: no purpose") << point << 5 << Sel {1, 1, 5, 2, 0, 0} << missing;
        QTest::newRow("first ring empty") << point << 4 << Sel {0, 1, 5, 0, 1, 0} << missing;
        QTest::newRow("second ring empty") << point << 4 << Sel {1, 0, 5, 0, 1, 0} << missing;
        QTest::newRow("no multiplier") << point << 5 << Sel {1, 1, 0, 2, 1, 0} << missing;
        // The purpose ring has three entries, so 4 is the first one past its end.
        QTest::newRow("entry past the end of the purpose ring")
            << point << 4 << Sel {1, 1, 5, 0, 4, 0} << missing;
        // Entry 12 still decodes in the row for 1000000000 above; 13 is the first past the end.
        QTest::newRow("entry past the end of the multiplier")
            << point << 4 << Sel {1, 1, 13, 0, 1, 0} << missing;
        // Fewer selections than rings in force is an incomplete marking; so are four selections
        // with four rings, since the purpose is read from the fifth.
        QTest::newRow("5: five selections")
            << point << 5 << Sel {4, 8, 6, 2, 3} << " 47.0 кOm ±5%\n\r" + fuse;
        // The tolerance is present here, but the purpose after it is not.
        QTest::newRow("5: four selections") << point << 5 << Sel {4, 8, 6, 2} << missing;
        // Five selections are enough for four rings; the sixth is never needed.
        QTest::newRow("4: five selections")
            << point << 4 << Sel {1, 1, 5, 0, 1} << "  1.0 кOm \n\r" + antiPulse;
        QTest::newRow("4: four selections") << point << 4 << Sel {1, 1, 5, 2} << missing;
        QTest::newRow("4: three selections") << point << 4 << Sel {1, 1, 5} << missing;
        // Even an empty list must end in the message and not in a read outside the list.
        QTest::newRow("4: no selections") << point << 4 << Sel {} << missing;
    }

    // The rows carry all that varies; the scheme index picks the Panasonic rules.
    void decode() { CheckDecode(kPanasonic); }
};

// The pictures are handled as QImage only, so no GUI application is required.
QTEST_GUILESS_MAIN(TestResPanasonic)
#include "tst_respanasonic.moc"
