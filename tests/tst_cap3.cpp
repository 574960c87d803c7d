// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestCap3 : public QObject
{
    Q_OBJECT

private slots:
    // One list serves all rows; it has to exist before the first decode and is freed after the
    // last.
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    // Runs after each row, also after a failed one, so the point is back before anything else
    // formats a number.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void decode_data()
    {
        // The helper sets up the same four columns as for the other capacitor schemes with a ring
        // count: separator, ring count, selections and expected text.
        DecodeColumns();
        const QChar point = u'.', comma = u',';
        // Here one ring gives both digits. Places 0 to 3 hold digits, multiplier, tolerance and
        // voltage, with entries counted from 1 and 0 for none. Yellow, entry 5, stands for 22 and
        // orange, entry 4, for 1000: 22000 pF = 22.00 нФ. The voltage comes before the tolerance
        // in the text although its ring comes after.
        QTest::newRow("yellow orange black red")
            << point << 4 << Sel {5, 4, 1, 3, 0, 0} << "  22.00 нФ  10В\n\rДопуск:  ±20%";
        QTest::newRow("grey brown green orange")
            << point << 4 << Sel {9, 2, 6, 4, 0, 0} << " 470.00 пФ  16В\n\rДопуск:  ±5%";
        QTest::newRow("black red brown brown")
            << point << 4 << Sel {1, 3, 2, 2, 0, 0} << "   1.00 нФ  6.3В\n\rДопуск:  ±1%";
        // 82 x 10^7 pF = 820 µF. Gold, entry 12, is the last of the digit ring. Voltage and
        // tolerance may be ranges, which are printed as they stand.
        QTest::newRow("gold violet violet green")
            << point << 4 << Sel {12, 8, 8, 6, 0, 0} << " 820.00 мкФ  20/25В\n\rДопуск:  -20..+50%";
        // Grey and white, entries 9 and 10 of the multiplier ring, break its rising order: they
        // stand for 0.01 and 0.1. So 39 x 0.01 = 0.39 pF.
        QTest::newRow("violet grey orange grey")
            << point << 4 << Sel {8, 9, 4, 8, 0, 0} << "   0.39 пФ  3.2В\n\rДопуск:  0.25пФ";
        // 10 x 0.01 = 0.10 pF, the smallest value the scheme can give; two decimals keep its last
        // zero.
        QTest::newRow("black grey black black")
            << point << 4 << Sel {1, 9, 1, 1, 0, 0} << "   0.10 пФ  4В\n\rДопуск:  ±20%";
        QTest::newRow("gold yellow grey gold")
            << point << 4 << Sel {12, 5, 9, 11, 0, 0} << " 820.00 нФ  1.6В\n\rДопуск:  -20..+80%";
        QTest::newRow("silver green white white")
            << point << 4 << Sel {11, 6, 10, 9, 0, 0} << "   6.80 мкФ  63В\n\rДопуск:  ±10%";
        // The multiplier alone picks the unit: 10 is the last in pF, 100 the first in nF,
        // 10000 the last in nF, 100000 the first in µF.
        QTest::newRow("multiplier 0.1")
            << point << 4 << Sel {3, 10, 5, 7, 0, 0} << "   1.50 пФ  30/32В\n\rДопуск:  0.5пФ";
        QTest::newRow("multiplier 10")
            << point << 4 << Sel {4, 2, 10, 10, 0, 0} << " 180.00 пФ  2.5В\n\rДопуск:  ±10%";
        // 56 x 100 = 5600 pF. Blue as tolerance gives ±1% just as brown does, so different entries
        // may share a text.
        QTest::newRow("multiplier 100")
            << point << 4 << Sel {10, 3, 7, 5, 0, 0} << "   5.60 нФ  40В\n\rДопуск:  ±1%";
        QTest::newRow("multiplier 10000")
            << point << 4 << Sel {6, 5, 3, 9, 0, 0} << " 270.00 нФ  63В\n\rДопуск:  ±2%";
        // 12 x 10^5 pF = 1.2 µF, where the multiplier before it still gave 270.00 нФ.
        QTest::newRow("multiplier 100000")
            << point << 4 << Sel {2, 6, 11, 10, 0, 0} << "   1.20 мкФ  2.5В\n\rДопуск:  ±5%";
        QTest::newRow("multiplier 1000000")
            << point << 4 << Sel {7, 7, 1, 3, 0, 0} << "  33.00 мкФ  10В\n\rДопуск:  ±20%";
        QTest::newRow("multiplier 10000000")
            << point << 4 << Sel {1, 8, 1, 1, 0, 0} << " 100.00 мкФ  4В\n\rДопуск:  ±20%";
        // Both the value and the voltage follow the separator: 6.3В turns into 6,3В.
        QTest::newRow("comma: black red brown brown")
            << comma << 4 << Sel {1, 3, 2, 2, 0, 0} << "   1,00 нФ  6,3В\n\rДопуск:  ±1%";
        // The tolerance 0.25пФ keeps its point under a comma, unlike the voltage 3,2В beside it.
        QTest::newRow("comma: violet grey orange grey")
            << comma << 4 << Sel {8, 9, 4, 8, 0, 0} << "   0,39 пФ  3,2В\n\rДопуск:  0.25пФ";
        QTest::newRow("comma: gold yellow grey gold")
            << comma << 4 << Sel {12, 5, 9, 11, 0, 0} << " 820,00 нФ  1,6В\n\rДопуск:  -20..+80%";
        QTest::newRow("comma: silver voltage")
            << comma << 4 << Sel {4, 2, 10, 10, 0, 0} << " 180,00 пФ  2,5В\n\rДопуск:  ±10%";
        // The ring count asked for changes nothing, and rows 4 and 5 are never read.
        QTest::newRow("count 0, stray rows 4 and 5")
            << point << 0 << Sel {5, 4, 1, 3, 99, -7} << "  22.00 нФ  10В\n\rДопуск:  ±20%";
        QTest::newRow("count 7") << point << 7 << Sel {5, 4, 1, 3, 0, 0}
                                 << "  22.00 нФ  10В\n\rДопуск:  ±20%";
        // Place 3 is the last one needed, so a list of four entries decodes like one of six.
        QTest::newRow("four selections only")
            << point << 4 << Sel {5, 4, 1, 3} << "  22.00 нФ  10В\n\rДопуск:  ±20%";
        const QString missing = QStringLiteral("Не хватает данных");
        // Each of the four rings is left out in turn. All are required, so one zero is enough for
        // the message to replace the whole text.
        QTest::newRow("no digits") << point << 4 << Sel {0, 4, 1, 3, 0, 0} << missing;
        QTest::newRow("no multiplier") << point << 4 << Sel {5, 0, 1, 3, 0, 0} << missing;
        QTest::newRow("no tolerance") << point << 4 << Sel {5, 4, 0, 3, 0, 0} << missing;
        QTest::newRow("no voltage") << point << 4 << Sel {5, 4, 1, 0, 0, 0} << missing;
        QTest::newRow("nothing chosen") << point << 4 << Sel {0, 0, 0, 0, 0, 0} << missing;
        QTest::newRow("selections end before the voltage")
            << point << 4 << Sel {5, 4, 1} << missing;
        // Entry 12 exists on the digit ring, but the voltage ring ends with gold at 11. Each entry
        // has to be checked against the length of its own ring.
        QTest::newRow("entry past the end of the voltage ring")
            << point << 4 << Sel {5, 4, 1, 12, 0, 0} << missing;
    }

    // Runs once for each row, against the scheme at index kCap3.
    void decode() { CheckDecode(kCap3); }
};

QTEST_GUILESS_MAIN(TestCap3)
#include "tst_cap3.moc"
