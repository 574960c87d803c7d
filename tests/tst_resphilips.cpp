// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestResPhilips : public QObject
{
    Q_OBJECT

private slots:
    // Builds the whole catalogue, not just this scheme, as the picture test also needs the GOST
    // entry.
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    // Restores the point after each data row, so that the order of comma and point rows does not
    // matter.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // The one package is the long package of the GOST scheme, picture and all.
    void pictureOfGostLongPackage()
    {
        // Compares image contents, so it holds whether the two packages share one image or have
        // equal copies.
        QCOMPARE((*ElemList)[kPhilips]->Bodys[0]->Picture, (*ElemList)[kGost]->Bodys[0]->Picture);
    }

    // The selections are first, second and third digit, multiplier, tolerance and temperature
    // ring, with 0 for nothing chosen. The first digit equals its entry, the other digits are
    // entry minus 1, and multiplier entry n stands for 10^(n-3). With four rings the third and the
    // sixth selection are ignored, so {4, 8, 3, 5, 2, 1} is 47 * 100 = 4.7 кOm ±5%.
    void decode_data()
    {
        DecodeColumns();
        const QChar point = u'.', comma = u',';
        // Selections of rings that do not take part hold stray entries on purpose.
        QTest::newRow("4: yellow violet red gold")
            << point << 4 << Sel {4, 8, 3, 5, 2, 1} << "  4.7 кOm ±5%\n\r";
        QTest::newRow("4: brown black silver gold")
            << point << 4 << Sel {1, 1, 0, 1, 2, 0} << "  0.1 Om ±5%\n\r";
        // 25 * 0.01 gives the tie 0.25, which has to round up to 0.3.
        QTest::newRow("4: red green silver gold, 0.25 rounds up")
            << point << 4 << Sel {2, 6, 0, 1, 2, 0} << "  0.3 Om ±5%\n\r";
        // Tolerance entries do not follow the size of the value: 4 is ±2%, while 3 is ±1%.
        QTest::newRow("4: white white brown red")
            << point << 4 << Sel {9, 10, 0, 4, 4, 0} << "990.0 Om ±2%\n\r";
        // 100 * 10 remains 1000.0 Om, since the unit depends on the multiplier alone.
        QTest::newRow("5: brown black black brown brown")
            << point << 5 << Sel {1, 1, 1, 4, 3, 2} << "1000.0 Om ±1%\n\r";
        // 339 * 0.1 = 33.9, where the third digit shows up behind the decimal point.
        QTest::newRow("5: orange orange white gold green")
            << point << 5 << Sel {3, 4, 10, 2, 5, 0} << " 33.9 Om ±0.5%\n\r";
        // 999 * 10^7 = 9990.0 МOm; the number outgrows its padded width of five and is not cut.
        QTest::newRow("5: white white white violet light blue")
            << point << 5 << Sel {9, 10, 10, 10, 6, 0} << "9990.0 МOm ±0.25%\n\r";
        QTest::newRow("6: red red black red brown red")
            << point << 6 << Sel {2, 3, 1, 5, 3, 2} << " 22.0 кOm ±1%\n\r±50ppm/°C";
        // 100 * 10^5 = 10.0 МOm. Temperature entry 4 is ±25ppm/°C, and entry 3 in the next row is
        // ±15ppm/°C, so these are not sorted either.
        QTest::newRow("6: brown black black green violet yellow")
            << point << 6 << Sel {1, 1, 1, 8, 7, 4} << " 10.0 МOm ±0.1%\n\r±25ppm/°C";
        QTest::newRow("6: red violet black black silver orange")
            << point << 6 << Sel {2, 8, 1, 3, 1, 3} << "270.0 Om ±10%\n\r±15ppm/°C";
        QTest::newRow("6: brown black black brown brown brown")
            << point << 6 << Sel {1, 1, 1, 4, 3, 1} << "1000.0 Om ±1%\n\r±100ppm/°C";
        // The unit follows the multiplier: 10 stays in Om, 100, 10^5 and 10^8 open the next unit.
        QTest::newRow("multiplier 1") << point << 4 << Sel {4, 8, 0, 3, 2, 0} << " 47.0 Om ±5%\n\r";
        QTest::newRow("multiplier 10")
            << point << 4 << Sel {1, 1, 0, 4, 1, 0} << "100.0 Om ±10%\n\r";
        // 22 * 100 is shown as 2.2 кOm: entry 5 is the first multiplier that leaves Om.
        QTest::newRow("multiplier 100")
            << point << 4 << Sel {2, 3, 0, 5, 2, 0} << "  2.2 кOm ±5%\n\r";
        QTest::newRow("multiplier 1000")
            << point << 4 << Sel {1, 1, 0, 6, 2, 0} << " 10.0 кOm ±5%\n\r";
        QTest::newRow("multiplier 10000")
            << point << 4 << Sel {4, 8, 0, 7, 2, 0} << "470.0 кOm ±5%\n\r";
        QTest::newRow("multiplier 100000")
            << point << 4 << Sel {1, 1, 0, 8, 2, 0} << "  1.0 МOm ±5%\n\r";
        QTest::newRow("multiplier 1000000")
            << point << 4 << Sel {1, 1, 0, 9, 2, 0} << " 10.0 МOm ±5%\n\r";
        QTest::newRow("multiplier 10000000")
            << point << 4 << Sel {1, 1, 0, 10, 5, 0} << "100.0 МOm ±0.5%\n\r";
        // Entry 11 is the highest multiplier of this scheme: 10 * 10^8 = 1.0 ГOm.
        QTest::newRow("multiplier 100000000")
            << point << 4 << Sel {1, 1, 0, 11, 3, 0} << "  1.0 ГOm ±1%\n\r";
        QTest::newRow("5: brown black black gold red")
            << point << 5 << Sel {1, 1, 1, 2, 4, 0} << " 10.0 Om ±2%\n\r";
        QTest::newRow("comma: 4.7 кOm")
            << comma << 4 << Sel {4, 8, 0, 5, 2, 0} << "  4,7 кOm ±5%\n\r";
        QTest::newRow("comma: 33.9 Om ±0.5%")
            << comma << 5 << Sel {3, 4, 10, 2, 5, 0} << " 33,9 Om ±0,5%\n\r";
        QTest::newRow("comma: 9990 МOm ±0.25%")
            << comma << 5 << Sel {9, 10, 10, 10, 6, 0} << "9990,0 МOm ±0,25%\n\r";
        // The comma reaches the value and the tolerance; the temperature coefficient is a whole
        // number.
        QTest::newRow("comma: six rings ±0.1%")
            << comma << 6 << Sel {1, 1, 1, 8, 7, 4} << " 10,0 МOm ±0,1%\n\r±25ppm/°C";
        QTest::newRow("comma: 0.25 Om")
            << comma << 4 << Sel {2, 6, 0, 1, 2, 0} << "  0,3 Om ±5%\n\r";
        // Counts outside 4 to 6 are taken as six rings.
        QTest::newRow("3 rings read as six")
            << point << 3 << Sel {2, 3, 1, 5, 3, 2} << " 22.0 кOm ±1%\n\r±50ppm/°C";
        // Shares its selections with the row before, so too few and too many rings are held to the
        // same result.
        QTest::newRow("7 rings read as six")
            << point << 7 << Sel {2, 3, 1, 5, 3, 2} << " 22.0 кOm ±1%\n\r±50ppm/°C";
        const QString missing = QStringLiteral("Не хватает данных");
        // With four rings these selections would give 4.7 кOm ±5%. Read as six rings they lack the
        // third digit and the temperature ring.
        QTest::newRow("3 rings need the third digit and the TCR")
            << point << 3 << Sel {4, 8, 0, 5, 2, 0} << missing;
        QTest::newRow("4: no tolerance") << point << 4 << Sel {1, 1, 0, 5, 0, 0} << missing;
        QTest::newRow("5: no tolerance") << point << 5 << Sel {1, 1, 1, 5, 0, 0} << missing;
        QTest::newRow("6: no tolerance") << point << 6 << Sel {1, 1, 1, 5, 0, 1} << missing;
        // The third digit is 0, nothing chosen, which differs from entry 1, black, whose digit is
        // 0.
        QTest::newRow("5: no third digit") << point << 5 << Sel {1, 1, 0, 4, 3, 0} << missing;
        QTest::newRow("6: no TCR") << point << 6 << Sel {2, 3, 1, 5, 3, 0} << missing;
        QTest::newRow("first ring empty") << point << 4 << Sel {0, 1, 0, 5, 2, 0} << missing;
        QTest::newRow("second ring empty") << point << 4 << Sel {1, 0, 0, 5, 2, 0} << missing;
        QTest::newRow("no multiplier") << point << 4 << Sel {1, 1, 0, 0, 2, 0} << missing;
        // Entry 12 lies past the end of this multiplier ring, though the GOST scheme decodes it as
        // 10^9.
        QTest::newRow("white is no multiplier") << point << 4 << Sel {1, 1, 0, 12, 2, 0} << missing;
        // White, entry 9, is the last of the first ring, so 10 must be refused before any lookup.
        QTest::newRow("entry past the end of the first ring")
            << point << 4 << Sel {10, 1, 0, 5, 2, 0} << missing;
        // The list may stop as soon as the rings in force are covered; with four rings the
        // tolerance is the last one read.
        QTest::newRow("4: selections end after the tolerance")
            << point << 4 << Sel {4, 8, 0, 5, 2} << "  4.7 кOm ±5%\n\r";
        QTest::newRow("4: selections end before the tolerance")
            << point << 4 << Sel {4, 8, 0, 5} << missing;
        // The same five selections would do for five rings; only the sixth ring makes them
        // incomplete.
        QTest::newRow("6: selections end before the TCR")
            << point << 6 << Sel {2, 3, 1, 5, 3} << missing;
    }

    // Called once per row, with the Philips index choosing the scheme under test.
    void decode() { CheckDecode(kPhilips); }
};

// A core application suffices here, as pictures are only compared and never shown.
QTEST_GUILESS_MAIN(TestResPhilips)
#include "tst_resphilips.moc"
