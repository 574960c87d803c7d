// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestCap2 : public QObject
{
    Q_OBJECT

private slots:
    // Built once for the whole class: pictureAreas takes its bodies from the global ElemList, so
    // the list must stand before the first row runs and be freed only after the last.
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    // The separator is shared state that outlives a row. Qt Test runs init before each data row,
    // so a comma row cannot change how the next one starts.
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    // The area of the body pixel and of each fill point spans exactly its place on the package.
    void pictureAreas_data()
    {
        // Column names and types must match the QFETCH calls in pictureAreas, and each row streams
        // its values in this order. The boxes in rings follow the order of the body's fill points,
        // since they are compared index by index.
        QTest::addColumn<int>("body");
        QTest::addColumn<QRect>("base");
        QTest::addColumn<QList<QRect>>("rings");
        QTest::newRow("drop") << 0 << Box(31, 115, 4, 45)
                              << QList<QRect> {
                                     Box(44, 53, 10, 40), Box(59, 68, 10, 40), Box(74, 83, 10, 39)};
        QTest::newRow("box, dots on top")
            << 1 << Box(83, 164, 18, 77)
            << QList<QRect> {Box(97, 106, 27, 36), Box(111, 120, 27, 36), Box(124, 133, 27, 36),
                   Box(122, 131, 58, 67)};
        QTest::newRow("box, dots in front")
            << 2 << Box(56, 168, 11, 89)
            << QList<QRect> {Box(92, 105, 72, 85), Box(101, 114, 55, 68), Box(125, 138, 72, 85),
                   Box(134, 147, 55, 68)};
        QTest::newRow("bead") << 3 << Box(50, 165, 13, 89)
                              << QList<QRect> {Box(71, 78, 21, 82), Box(86, 93, 21, 82),
                                     Box(101, 108, 21, 82), Box(116, 123, 21, 82)};
        QTest::newRow("axial") << 4 << Box(40, 49, 3, 46)
                               << QList<QRect> {Box(51, 63, 4, 45), Box(78, 85, 9, 40),
                                      Box(98, 105, 9, 40), Box(118, 125, 9, 40),
                                      Box(138, 145, 9, 40), Box(166, 173, 4, 45)};
    }

    void pictureAreas()
    {
        QFETCH(int, body);
        QFETCH(QRect, base);
        QFETCH(QList<QRect>, rings);
        const TBody& b = *(*ElemList)[kCap2]->Bodys[body];
        // One fixed 32-bit format, so that the region search sees plain colour values whatever
        // format the picture is stored in.
        const QImage image = b.Picture.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(BoundingBox(Region(image, QPoint(b.BaseX, b.BaseY))), base);
        // QCOMPARE leaves the function on a mismatch, so the loop below cannot index past the end
        // of rings, and a body with too few fill points does not pass unnoticed.
        QCOMPARE(b.Count(), rings.size());
        for (int i = 0; i < b.Count(); ++i)
            QCOMPARE(BoundingBox(Region(image, QPoint(b[i]->X, b[i]->Y))), rings[i]);
    }

    void decode_data()
    {
        DecodeColumns();
        // A selection counts entries from 1, and 0 means nothing chosen. Places 0 to 2 hold the
        // digits, place 3 the multiplier, 4 the tolerance and 5 the group. The first ring's entry
        // equals its digit, the second and third rings' is one more: entries 4 and 8 read 47.
        // Multiplier entry n stands for 10^(n-3), so entry 4 makes 470 pF of it.
        const QChar point = u'.', comma = u',';
        // Selections of rings that do not take part hold stray entries on purpose.
        QTest::newRow("3: yellow violet brown")
            << point << 3 << Sel {4, 8, 3, 4, 3, 2} << "  470.0 пФ \n\r";
        // 25 x 0.01 is exactly 0.25, a tie at one decimal. Rounding half to even would show 0.2,
        // so this row pins rounding upwards.
        QTest::newRow("3: red green silver, 0.25 rounds up")
            << point << 3 << Sel {2, 6, 0, 1, 0, 0} << "    0.3 пФ \n\r";
        QTest::newRow("3: white white yellow")
            << point << 3 << Sel {9, 10, 0, 7, 0, 0} << "  990.0 нФ \n\r";
        // 99 x 10^8 pF = 9900 µF. There is no larger unit to move to, so the number just grows.
        QTest::newRow("3: white white grey")
            << point << 3 << Sel {9, 10, 0, 11, 0, 0} << " 9900.0 мкФ \n\r";
        // 10 x 100 pF = 1.0 nF. From four rings on the tolerance follows the unit; with three,
        // only the blank after the unit remains.
        QTest::newRow("4: brown black red gold")
            << point << 4 << Sel {1, 1, 0, 5, 2, 0} << "    1.0 нФ ±5%\n\r";
        // The fifth ring adds the second line with the group. With four or five rings the value
        // still has two digits: 10 x 1000 pF = 10 nF.
        QTest::newRow("5: brown black orange silver black")
            << point << 5 << Sel {1, 1, 0, 6, 1, 2} << "   10.0 нФ ±10%\n\rГруппа ТКЕ:  NPO";
        // If entry 5 in the unused third place were read as the digit 4, the value would come out
        // as 104 nF.
        QTest::newRow("5 rings ignore a third digit chosen before")
            << point << 5 << Sel {1, 1, 5, 6, 1, 2} << "   10.0 нФ ±10%\n\rГруппа ТКЕ:  NPO";
        QTest::newRow("5: brown black blue red red")
            << point << 5 << Sel {1, 1, 0, 9, 5, 4} << "   10.0 мкФ ±2%\n\rГруппа ТКЕ:  N75";
        QTest::newRow("5: green blue orange grey brown")
            << point << 5 << Sel {5, 7, 0, 6, 6, 3} << "   56.0 нФ ±30%\n\rГруппа ТКЕ:  Y5S/N33";
        // Six rings bring in the third digit: 1, 0, 0 with multiplier 100 gives 10000 pF = 10.0
        // nF.
        QTest::newRow("6: brown black black red white white")
            << point << 6 << Sel {1, 1, 1, 5, 7, 11} << "   10.0 нФ +80/-20%\n\rГруппа ТКЕ:  SL";
        QTest::newRow("6: yellow violet orange orange gold orange")
            << point << 6 << Sel {4, 8, 4, 6, 2, 5} << "  473.0 нФ ±5%\n\rГруппа ТКЕ:  N150";
        // 125 x 0.01 = 1.25, the same kind of tie as 0.25, here reached with three digits.
        QTest::newRow("6: brown red green silver, 1.25 rounds up")
            << point << 6 << Sel {1, 3, 6, 1, 2, 4} << "    1.3 пФ ±5%\n\rГруппа ТКЕ:  N75";
        // 999 x 10^8 pF = 99900 µF, far beyond a 32-bit integer when counted in picofarads. Its
        // seven characters fill the width to which shorter values are padded with blanks.
        QTest::newRow("6: the largest value")
            << point << 6 << Sel {9, 10, 10, 11, 1, 1} << "99900.0 мкФ ±10%\n\rГруппа ТКЕ:  Y5P";
        // The multiplier alone picks the unit.
        QTest::newRow("multiplier 1") << point << 3 << Sel {2, 3, 0, 3, 0, 0} << "   22.0 пФ \n\r";
        QTest::newRow("multiplier 10 stays in pF")
            << point << 3 << Sel {9, 10, 0, 4, 0, 0} << "  990.0 пФ \n\r";
        // 999 x 10 = 9990 pF is not turned into 9.99 nF, while the smaller 10 x 100 = 1000 pF in
        // the next row does show in nF: the size of the value plays no part in the unit.
        QTest::newRow("6: multiplier 10 stays in pF at 9990 pF")
            << point << 6 << Sel {9, 10, 10, 4, 4, 10} << " 9990.0 пФ ±1%\n\rГруппа ТКЕ:  Y5R";
        QTest::newRow("multiplier 100 opens nF")
            << point << 3 << Sel {1, 1, 0, 5, 0, 0} << "    1.0 нФ \n\r";
        QTest::newRow("multiplier 1000")
            << point << 3 << Sel {2, 3, 0, 6, 0, 0} << "   22.0 нФ \n\r";
        // 10 x 10^5 pF = 1 µF. One multiplier lower, 99 x 10^4 pF still reads 990.0 нФ.
        QTest::newRow("multiplier 100000 opens µF")
            << point << 3 << Sel {1, 1, 0, 8, 0, 0} << "    1.0 мкФ \n\r";
        QTest::newRow("multiplier 10000000")
            << point << 3 << Sel {2, 3, 0, 10, 0, 0} << "  220.0 мкФ \n\r";
        // Below 10 pF black and brown give an absolute tolerance; other colours keep theirs.
        QTest::newRow("3.7 pF, black")
            << point << 4 << Sel {3, 8, 0, 2, 3, 0} << "    3.7 пФ ±2пФ\n\r";
        // 37 x 0.1 = 3.7 pF. The same brown entry means ±1% once the value reaches 10 pF.
        QTest::newRow("3.7 pF, brown")
            << point << 4 << Sel {3, 8, 0, 2, 4, 0} << "    3.7 пФ ±0.1пФ\n\r";
        QTest::newRow("3.7 pF, gold")
            << point << 4 << Sel {3, 8, 0, 2, 2, 0} << "    3.7 пФ ±5%\n\r";
        QTest::newRow("3.7 pF, red")
            << point << 4 << Sel {3, 8, 0, 2, 5, 0} << "    3.7 пФ ±2%\n\r";
        QTest::newRow("3.7 pF, white")
            << point << 4 << Sel {3, 8, 0, 2, 7, 0} << "    3.7 пФ +80/-20%\n\r";
        QTest::newRow("9.9 pF, black")
            << point << 4 << Sel {9, 10, 0, 2, 3, 0} << "    9.9 пФ ±2пФ\n\r";
        // 999 x 0.01 = 9.99 pF rounds to 10.0 for display, yet the tolerance stays absolute. The
        // limit must be tested on the unrounded value.
        QTest::newRow("6: 9.99 pF shows as 10.0 but is below 10")
            << point << 6 << Sel {9, 10, 10, 1, 4, 11} << "   10.0 пФ ±0.1пФ\n\rГруппа ТКЕ:  SL";
        // Exactly 10 pF already belongs to the percentages, so the comparison with 10 is a strict
        // one.
        QTest::newRow("10 pF, black")
            << point << 4 << Sel {1, 1, 0, 3, 3, 0} << "   10.0 пФ ±20%\n\r";
        QTest::newRow("10 pF, brown")
            << point << 4 << Sel {1, 1, 0, 3, 4, 0} << "   10.0 пФ ±1%\n\r";
        // The limit reached through a fractional multiplier: 100 x 0.1 must not land just under
        // 10, or black would read as ±2пФ.
        QTest::newRow("6: 100 x 0.1 is 10 pF, black")
            << point << 6 << Sel {1, 1, 1, 2, 3, 2} << "   10.0 пФ ±20%\n\rГруппа ТКЕ:  NPO";
        // Black stands in the tolerance place but three rings have no tolerance, so even the
        // absolute form is left out.
        QTest::newRow("3.7 pF with three rings has no tolerance")
            << point << 3 << Sel {3, 8, 0, 2, 3, 0} << "    3.7 пФ \n\r";
        // The point in ±0.1пФ is text, not a decimal separator.
        QTest::newRow("comma: 3.7 pF, brown")
            << comma << 4 << Sel {3, 8, 0, 2, 4, 0} << "    3,7 пФ ±0.1пФ\n\r";
        QTest::newRow("comma: 3.7 pF, black")
            << comma << 4 << Sel {3, 8, 0, 2, 3, 0} << "    3,7 пФ ±2пФ\n\r";
        // The separator is applied to the rounded number: 0.25 still becomes 0.3 before it is
        // written with a comma.
        QTest::newRow("comma: 0.25 pF")
            << comma << 3 << Sel {2, 6, 0, 1, 0, 0} << "    0,3 пФ \n\r";
        QTest::newRow("comma: 990 nF")
            << comma << 3 << Sel {9, 10, 0, 7, 0, 0} << "  990,0 нФ \n\r";
        QTest::newRow("comma: six rings")
            << comma << 6 << Sel {4, 8, 4, 6, 2, 5} << "  473,0 нФ ±5%\n\rГруппа ТКЕ:  N150";
        QTest::newRow("comma: the largest value")
            << comma << 6 << Sel {9, 10, 10, 11, 1, 1} << "99900,0 мкФ ±10%\n\rГруппа ТКЕ:  Y5P";
        const QString missing = QStringLiteral("Не хватает данных");
        // From here on a needed ring has no usable entry. The message then replaces the whole
        // text, with no partial value.
        QTest::newRow("first ring empty") << point << 3 << Sel {0, 1, 0, 5, 0, 0} << missing;
        QTest::newRow("second ring empty") << point << 3 << Sel {1, 0, 0, 5, 0, 0} << missing;
        QTest::newRow("no multiplier") << point << 3 << Sel {1, 1, 0, 0, 0, 0} << missing;
        // The group entry 2 is set but four rings do not use it, and it cannot stand in for the
        // absent tolerance.
        QTest::newRow("4: no tolerance") << point << 4 << Sel {1, 1, 0, 5, 0, 2} << missing;
        QTest::newRow("5: no group") << point << 5 << Sel {1, 1, 0, 5, 2, 0} << missing;
        // The same zero in place 2 is harmless with up to five rings; with six it makes the input
        // incomplete.
        QTest::newRow("6: no third digit") << point << 6 << Sel {1, 1, 0, 5, 2, 2} << missing;
        QTest::newRow("6: no group") << point << 6 << Sel {1, 1, 1, 5, 2, 0} << missing;
        // A list shorter than six entries is allowed, and a place beyond its end counts as nothing
        // chosen.
        QTest::newRow("selections end before the multiplier")
            << point << 3 << Sel {1, 1, 0} << missing;
        // Three rings need nothing after place 3, so four entries are enough: 10 x 10 = 100 pF.
        QTest::newRow("selections end after the multiplier")
            << point << 3 << Sel {1, 1, 0, 4} << "  100.0 пФ \n\r";
        QTest::newRow("4: selections end before the tolerance")
            << point << 4 << Sel {1, 1, 0, 4} << missing;
        // The first ring has no black and ends with white at entry 9. Entry 10, valid on the
        // second ring, must be refused here rather than read out of range.
        QTest::newRow("entry past the end of the first ring")
            << point << 3 << Sel {10, 1, 0, 4, 0, 0} << missing;
        // Grey, entry 11, is the last multiplier, so 12 is the first one past the end.
        QTest::newRow("entry past the end of the multiplier ring")
            << point << 3 << Sel {1, 1, 0, 12, 0, 0} << missing;
    }

    // Runs once for each row of decode_data, against the scheme at index kCap2.
    void decode() { CheckDecode(kCap2); }
};

QTEST_GUILESS_MAIN(TestCap2)
#include "tst_cap2.moc"
