// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResUtil.h"

#include <QTest>

// Checks FormatFixed() against a table of numbers and expected texts: rounding, padding to a width
// and the decimal separator. format_data() gives each value one text with a point and one with a
// comma, and format() runs once per row and formats the value under both separators. The separator
// is state that outlasts the call that sets it, so format() sets it before each comparison and
// cleanup() puts the point back after each row.
class TestFixedFormat : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void format_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("padded") << 4.7 << 5 << 1 << "  4.7"
                                << "  4,7";
        // 0.25 is exact in binary, so this is a true tie: rounding half to even would give 0.2,
        // and the expected 0.3 asks for halves to go away from zero.
        QTest::newRow("0.25 rounds up") << 0.25 << 5 << 1 << "  0.3"
                                        << "  0,3";
        QTest::newRow("0.47") << 0.47 << 5 << 1 << "  0.5"
                              << "  0,5";
        QTest::newRow("1.25 rounds up") << 1.25 << 5 << 1 << "  1.3"
                                        << "  1,3";
        QTest::newRow("0.125 rounds up") << 0.125 << 5 << 2 << " 0.13"
                                         << " 0,13";
        // Stored just below their halves; they round as the decimals they stand for.
        QTest::newRow("2.675 rounds up") << 2.675 << 7 << 2 << "   2.68"
                                         << "   2,68";
        QTest::newRow("15 * 0.01 rounds up") << 15 * 0.01 << 5 << 1 << "  0.2"
                                             << "  0,2";
        QTest::newRow("85 * 0.01 rounds up") << 85 * 0.01 << 5 << 1 << "  0.9"
                                             << "  0,9";
        QTest::newRow("205 * 0.01 rounds up") << 205 * 0.01 << 5 << 1 << "  2.1"
                                              << "  2,1";
        // Limits how generous the rounding of near halves may be: 1e-10 below 0.15 is a real
        // difference and must still give 0.1.
        QTest::newRow("just below a half") << 0.1499999999 << 5 << 1 << "  0.1"
                                           << "  0,1";
        QTest::newRow("carry into a new digit") << 99.95 << 5 << 1 << "100.0"
                                                << "100,0";
        QTest::newRow("carry from tenths") << 9.96 << 5 << 1 << " 10.0"
                                           << " 10,0";
        QTest::newRow("fills the width") << 220.0 << 5 << 1 << "220.0"
                                         << "220,0";
        // The width is a minimum: six characters in a field of five come out whole, with no
        // padding and no digit cut.
        QTest::newRow("wider than the width") << 9990.0 << 5 << 1 << "9990.0"
                                              << "9990,0";
        QTest::newRow("wide with two decimals") << 1234567.891 << 7 << 2 << "1234567.89"
                                                << "1234567,89";
        QTest::newRow("zero") << 0.0 << 5 << 1 << "  0.0"
                              << "  0,0";
        QTest::newRow("rounds to zero") << 0.04 << 5 << 1 << "  0.0"
                                        << "  0,0";
        QTest::newRow("half of the last place") << 0.05 << 5 << 1 << "  0.1"
                                                << "  0,1";
        QTest::newRow("tiny") << 1e-20 << 5 << 1 << "  0.0"
                              << "  0,0";
        // The sign takes one of the five columns, so one space of padding is left.
        QTest::newRow("negative away from zero") << -1.25 << 5 << 1 << " -1.3"
                                                 << " -1,3";
        // Without decimals there is no separator either, hence the same text in both columns; the
        // tie 0.5 goes up to 1.
        QTest::newRow("no decimals") << 0.5 << 3 << 0 << "  1"
                                     << "  1";
        QTest::newRow("large") << 1e9 << 5 << 1 << "1000000000.0"
                               << "1000000000,0";
    }

    void format()
    {
        QFETCH(double, value);
        QFETCH(int, width);
        QFETCH(int, decimals);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        SetDecimalSeparator(QLatin1Char('.'));
        QCOMPARE(FormatFixed(value, width, decimals), point);
        SetDecimalSeparator(QLatin1Char(','));
        QCOMPARE(FormatFixed(value, width, decimals), comma);
    }
};

QTEST_GUILESS_MAIN(TestFixedFormat)
#include "tst_fixedformat.moc"
