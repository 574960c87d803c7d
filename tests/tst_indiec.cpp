// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestIndIec : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue is built once, before the first row runs, and freed after the last one.
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    // Runs after each row, so a comma row can't change the separator for whatever follows.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void decode_data()
    {
        // The columns must exist before the first row is added. Each row then gives the separator,
        // the ring count, the selections and the expected text.
        DecodeColumns();
        const QChar point = u'.', comma = u',';
        // Rows 4 and 5 hold stray entries: the scheme has no such rings.
        QTest::newRow("3: yellow violet gold")
            << point << 3 << Sel {4, 8, 2, 0, 5, 5} << "  4.70 мкГн ±20%";
        // A selection is an entry in the ring's own list, with 0 for nothing chosen. The first
        // ring starts at brown and the second at black, so entries 2 and 8 are the digits 2 and 7;
        // multiplier entry 5 is 100, and 27 × 100 µH = 2.70 mH.
        QTest::newRow("3: red violet red")
            << point << 3 << Sel {2, 8, 5, 0, 0, 0} << "  2.70 мГн ±20%";
        QTest::newRow("4: red violet red gold")
            << point << 4 << Sel {2, 8, 5, 2, 0, 0} << "  2.70 мГн ±5%";
        QTest::newRow("3: brown black black")
            << point << 3 << Sel {1, 1, 3, 0, 0, 0} << " 10.00 мкГн ±20%";
        QTest::newRow("4: brown brown black silver")
            << point << 4 << Sel {1, 2, 3, 1, 0, 0} << " 11.00 мкГн ±10%";
        QTest::newRow("3: brown brown silver")
            << point << 3 << Sel {1, 2, 1, 0, 0, 0} << "  0.11 мкГн ±20%";
        // The lowest digits with the lowest multiplier: 10 × 0.01 = 0.10.
        QTest::newRow("3: brown black silver, smallest")
            << point << 3 << Sel {1, 1, 1, 0, 0, 0} << "  0.10 мкГн ±20%";
        QTest::newRow("3: white white silver")
            << point << 3 << Sel {9, 10, 1, 0, 0, 0} << "  0.99 мкГн ±20%";
        QTest::newRow("4: orange orange gold silver")
            << point << 4 << Sel {3, 4, 2, 1, 0, 0} << "  3.30 мкГн ±10%";
        // Up to the multiplier 10 the unit stays microhenries; from 100 it is millihenries.
        QTest::newRow("3: brown black brown, multiplier 10")
            << point << 3 << Sel {1, 1, 4, 0, 0, 0} << "100.00 мкГн ±20%";
        // 99 × 10 = 990.00 takes all six columns of the number, so no padding is left.
        QTest::newRow("3: white white brown, widest")
            << point << 3 << Sel {9, 10, 4, 0, 0, 0} << "990.00 мкГн ±20%";
        // 10 × 100 = 1000 µH is where the text changes to 1.00 mH.
        QTest::newRow("3: brown black red, multiplier 100")
            << point << 3 << Sel {1, 1, 5, 0, 0, 0} << "  1.00 мГн ±20%";
        // A black fourth ring gives the same ±20% that three rings have without a tolerance ring.
        QTest::newRow("4: white white orange black")
            << point << 4 << Sel {9, 10, 6, 3, 0, 0} << " 99.00 мГн ±20%";
        QTest::newRow("4: brown black orange gold")
            << point << 4 << Sel {1, 1, 6, 2, 0, 0} << " 10.00 мГн ±5%";
        // Entry 2 would be gold, ±5%, if there were a fourth ring; with three the text must keep
        // ±20%.
        QTest::newRow("3 rings ignore a tolerance chosen before")
            << point << 3 << Sel {1, 1, 3, 2, 0, 0} << " 10.00 мкГн ±20%";
        QTest::newRow("comma: yellow violet gold")
            << comma << 3 << Sel {4, 8, 2, 0, 0, 0} << "  4,70 мкГн ±20%";
        QTest::newRow("comma: brown brown silver")
            << comma << 3 << Sel {1, 2, 1, 0, 0, 0} << "  0,11 мкГн ±20%";
        QTest::newRow("comma: white white orange black")
            << comma << 4 << Sel {9, 10, 6, 3, 0, 0} << " 99,00 мГн ±20%";
        // An incomplete marking gives this text alone, with no partial value.
        const QString missing = QStringLiteral("Не хватает данных");
        // The same first three entries are complete with three rings; the fourth ring makes the
        // tolerance compulsory.
        QTest::newRow("4: no tolerance") << point << 4 << Sel {1, 1, 3, 0, 0, 0} << missing;
        QTest::newRow("first ring empty, 3") << point << 3 << Sel {0, 1, 3, 0, 0, 0} << missing;
        QTest::newRow("first ring empty, 4") << point << 4 << Sel {0, 1, 3, 2, 0, 0} << missing;
        QTest::newRow("second ring empty, 3") << point << 3 << Sel {1, 0, 3, 0, 0, 0} << missing;
        QTest::newRow("second ring empty, 4") << point << 4 << Sel {1, 0, 3, 2, 0, 0} << missing;
        QTest::newRow("no multiplier, 3") << point << 3 << Sel {1, 1, 0, 0, 0, 0} << missing;
        QTest::newRow("no multiplier, 4") << point << 4 << Sel {1, 1, 0, 2, 0, 0} << missing;
        // A list that is too short counts as nothing chosen for the rings it leaves out.
        QTest::newRow("selections end before the tolerance")
            << point << 4 << Sel {1, 1, 3} << missing;
        QTest::newRow("selections end after the multiplier, 3")
            << point << 3 << Sel {1, 1, 3} << " 10.00 мкГн ±20%";
        QTest::newRow("no selections") << point << 3 << Sel {} << missing;
        // The multiplier entries used above end at 6 and the tolerance entries at 3, so 7 here and
        // 4 below are each one too far and count as missing data.
        QTest::newRow("multiplier entry past the end")
            << point << 3 << Sel {1, 1, 7, 0, 0, 0} << missing;
        QTest::newRow("tolerance entry past the end")
            << point << 4 << Sel {1, 1, 3, 4, 0, 0} << missing;
    }

    // Runs once per row of decode_data(); only the scheme is passed, the rest comes from the row.
    void decode() { CheckDecode(kInductor); }
};

QTEST_GUILESS_MAIN(TestIndIec)
#include "tst_indiec.moc"
