// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QHash>
#include <QTest>

namespace {

// Entries of the three combination rings: first band brown 1, red 2, orange 3, yellow 4,
// light blue 5; second band black 1, green 2, red 3, orange 4, violet 5, grey 6; third band
// orange 1, yellow 2, green 3.
//
// The accepted values, worked out by hand: the first two bands are the significant figures in
// picofarads (brown black 10, brown green 15, red red 22, orange orange 33, yellow violet 47,
// light blue grey 68) and the third band the power of ten (orange 10^3, yellow 10^4, green
// 10^5), shown in microfarads: red red orange is 22 x 10^3 pF = 0.022 µF. Brown black reads
// "0.01" with orange and "0.10" with yellow.
struct Accepted
{
    int first;
    int second;
    int third;
    const char* text; // with a black tolerance and a yellow voltage band
};

constexpr Accepted kAccepted[] {
    {1, 1, 1, "0.01мкФ  400В  ±20%"},
    {1, 1, 2, "0.10мкФ  400В  ±20%"},
    {1, 1, 3, "1.0мкФ  400В  ±20%"},
    {1, 2, 1, "0.015мкФ  400В  ±20%"},
    {1, 2, 2, "0.15мкФ  400В  ±20%"},
    {1, 2, 3, "1.5мкФ  400В  ±20%"},
    {2, 3, 1, "0.022мкФ  400В  ±20%"},
    {2, 3, 2, "0.22мкФ  400В  ±20%"},
    {2, 3, 3, "2.2мкФ  400В  ±20%"},
    {3, 4, 1, "0.033мкФ  400В  ±20%"},
    {3, 4, 2, "0.33мкФ  400В  ±20%"},
    {3, 4, 3, "3.3мкФ  400В  ±20%"},
    {4, 5, 1, "0.047мкФ  400В  ±20%"},
    {4, 5, 2, "0.47мкФ  400В  ±20%"},
    {4, 5, 3, "4.7мкФ  400В  ±20%"},
    {5, 6, 1, "0.068мкФ  400В  ±20%"},
    {5, 6, 2, "0.68мкФ  400В  ±20%"},
    {5, 6, 3, "6.8мкФ  400В  ±20%"},
};

} // namespace

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestCapFilm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // All 5 x 6 x 3 complete choices of the combination bands: exactly the listed eighteen are
    // accepted.
    void everyCombination()
    {
        QHash<int, QString> accepted;
        for (const Accepted& a : kAccepted)
            accepted.insert(a.first * 100 + a.second * 10 + a.third, QString::fromUtf8(a.text));
        for (int first = 1; first <= 5; ++first) {
            for (int second = 1; second <= 6; ++second) {
                for (int third = 1; third <= 3; ++third) {
                    const int key = first * 100 + second * 10 + third;
                    const QString expected
                        = accepted.value(key, QStringLiteral("Недопустимая комбинация"));
                    const QString actual = Decode(kFilm, 5, Sel {first, second, third, 1, 1, 0});
                    QVERIFY2(actual == expected,
                        qPrintable(QStringLiteral("%1 %2 %3: %4")
                                       .arg(first)
                                       .arg(second)
                                       .arg(third)
                                       .arg(actual)));
                }
            }
        }
    }

    void decode_data()
    {
        DecodeColumns(false);
        const QChar point = u'.', comma = u',';
        QTest::newRow("brown black orange, black yellow")
            << point << Sel {1, 1, 1, 1, 1, 0} << "0.01мкФ  400В  ±20%";
        QTest::newRow("brown green orange, white red")
            << point << Sel {1, 2, 1, 2, 2, 0} << "0.015мкФ  250В  ±10%";
        QTest::newRow("brown black yellow, black red")
            << point << Sel {1, 1, 2, 1, 2, 0} << "0.10мкФ  250В  ±20%";
        QTest::newRow("yellow violet yellow, black red")
            << point << Sel {4, 5, 2, 1, 2, 0} << "0.47мкФ  250В  ±20%";
        QTest::newRow("red red green, black yellow")
            << point << Sel {2, 3, 3, 1, 1, 0} << "2.2мкФ  400В  ±20%";
        QTest::newRow("light blue grey green, white yellow")
            << point << Sel {5, 6, 3, 2, 1, 0} << "6.8мкФ  400В  ±10%";
        // The value texts are fixed, so a comma as separator changes nothing.
        QTest::newRow("comma: brown green orange, white red")
            << comma << Sel {1, 2, 1, 2, 2, 0} << "0.015мкФ  250В  ±10%";
        QTest::newRow("comma: red red orange, black yellow")
            << comma << Sel {2, 3, 1, 1, 1, 0} << "0.022мкФ  400В  ±20%";
        QTest::newRow("comma: orange orange green, white red")
            << comma << Sel {3, 4, 3, 2, 2, 0} << "3.3мкФ  250В  ±10%";
        QTest::newRow("five selections only")
            << point << Sel {1, 1, 1, 1, 1} << "0.01мкФ  400В  ±20%";
        QTest::newRow("stray sixth selection")
            << point << Sel {1, 1, 1, 1, 1, 42} << "0.01мкФ  400В  ±20%";
        const QString invalid = QStringLiteral("Недопустимая комбинация");
        QTest::newRow("red black orange") << point << Sel {2, 1, 1, 1, 1, 0} << invalid;
        QTest::newRow("pair of one row, decade of another")
            << point << Sel {1, 3, 1, 2, 2, 0} << invalid;
        const QString missing = QStringLiteral("Не хватает данных");
        QTest::newRow("brown black orange, no tolerance")
            << point << Sel {1, 1, 1, 0, 1, 0} << missing;
        QTest::newRow("invalid combination, no voltage")
            << point << Sel {2, 1, 1, 1, 0, 0} << missing;
        QTest::newRow("invalid combination, no third band")
            << point << Sel {2, 1, 0, 1, 1, 0} << missing;
        QTest::newRow("no first band") << point << Sel {0, 1, 1, 1, 1, 0} << missing;
        QTest::newRow("no second band") << point << Sel {1, 0, 1, 1, 1, 0} << missing;
        QTest::newRow("no third band") << point << Sel {1, 1, 0, 1, 1, 0} << missing;
        QTest::newRow("nothing chosen") << point << Sel {0, 0, 0, 0, 0, 0} << missing;
        QTest::newRow("selections end before the voltage") << point << Sel {1, 1, 1, 1} << missing;
        QTest::newRow("entry past the end of the third band")
            << point << Sel {1, 1, 4, 1, 1, 0} << missing;
    }

    void decode() { CheckDecode(kFilm, 5); }
};

QTEST_GUILESS_MAIN(TestCapFilm)
#include "tst_capfilm.moc"
