// SPDX-License-Identifier: GPL-3.0-or-later
// The standard series of preferred values against the values IEC 60063 publishes, written out
// here by hand: how many values each series has in a decade, single values that are in or not in
// a series (the historic E24 values and the E192 exception among them), the smallest series of a
// value, and the series a tolerance calls for.

#include "ESeries.h"

#include <QTest>

Q_DECLARE_METATYPE(TESeries)

class TestESeries : public QObject
{
    Q_OBJECT

private slots:
    void valuesPerDecade_data()
    {
        QTest::addColumn<TESeries>("series");
        QTest::addColumn<int>("count");
        QTest::newRow("E3") << TESeries::E3 << 3;
        QTest::newRow("E6") << TESeries::E6 << 6;
        QTest::newRow("E12") << TESeries::E12 << 12;
        QTest::newRow("E24") << TESeries::E24 << 24;
        QTest::newRow("E48") << TESeries::E48 << 48;
        QTest::newRow("E96") << TESeries::E96 << 96;
        QTest::newRow("E192") << TESeries::E192 << 192;
    }

    // Every three-digit number of a decade asked, in three decades.
    void valuesPerDecade()
    {
        QFETCH(TESeries, series);
        QFETCH(int, count);
        for (const int exponent : {-3, 0, 4}) {
            int found = 0;
            for (quint64 n = 100; n <= 999; ++n)
                found += InSeries(series, TDecimal::Of(n, exponent));
            QCOMPARE(found, count);
        }
    }

    void spotValues_data()
    {
        QTest::addColumn<TESeries>("series");
        QTest::addColumn<quint64>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<bool>("in");
        struct Row
        {
            const char* name;
            TESeries series;
            quint64 digits;
            int exponent;
            bool in;
        };
        const Row rows[] {
            // E24 keeps its historic values where the formula 10^(i/24) rounds otherwise.
            {"E24 2.7", TESeries::E24, 27, -1, true},
            {"E24 not 2.6", TESeries::E24, 26, -1, false},
            {"E24 3.0", TESeries::E24, 3, 0, true},
            {"E24 not 2.9", TESeries::E24, 29, -1, false},
            {"E24 3.3", TESeries::E24, 33, -1, true},
            {"E24 not 3.2", TESeries::E24, 32, -1, false},
            {"E24 3.6", TESeries::E24, 36, -1, true},
            {"E24 not 3.5", TESeries::E24, 35, -1, false},
            {"E24 3.9", TESeries::E24, 39, -1, true},
            {"E24 not 3.8", TESeries::E24, 38, -1, false},
            {"E24 4.3", TESeries::E24, 43, -1, true},
            {"E24 not 4.2", TESeries::E24, 42, -1, false},
            {"E24 4.7", TESeries::E24, 47, -1, true},
            {"E24 not 4.6", TESeries::E24, 46, -1, false},
            {"E24 5.1", TESeries::E24, 51, -1, true},
            {"E24 not 5.0", TESeries::E24, 5, 0, false},
            {"E24 6.2", TESeries::E24, 62, -1, true},
            {"E24 not 6.1", TESeries::E24, 61, -1, false},
            {"E24 8.2", TESeries::E24, 82, -1, true},
            {"E24 not 8.3", TESeries::E24, 83, -1, false},
            {"E24 9.1", TESeries::E24, 91, -1, true},
            {"E24 2.0", TESeries::E24, 2, 0, true},
            {"E12 1.2", TESeries::E12, 12, -1, true},
            {"E12 not 1.1", TESeries::E12, 11, -1, false},
            {"E12 8.2", TESeries::E12, 82, -1, true},
            {"E12 not 9.1", TESeries::E12, 91, -1, false},
            {"E6 1.5", TESeries::E6, 15, -1, true},
            {"E6 not 1.2", TESeries::E6, 12, -1, false},
            {"E6 6.8", TESeries::E6, 68, -1, true},
            {"E3 2.2", TESeries::E3, 22, -1, true},
            {"E3 not 1.5", TESeries::E3, 15, -1, false},
            {"E3 4.7", TESeries::E3, 47, -1, true},
            {"E3 not 3.3", TESeries::E3, 33, -1, false},
            // E192 publishes 9.19 where the formula gives 9.20.
            {"E192 9.19", TESeries::E192, 919, -2, true},
            {"E192 not 9.20", TESeries::E192, 92, -1, false},
            {"E192 9.88", TESeries::E192, 988, -2, true},
            {"E192 1.01", TESeries::E192, 101, -2, true},
            {"E192 not 1.03", TESeries::E192, 103, -2, false},
            {"E192 4.70", TESeries::E192, 47, -1, true},
            {"E96 9.31", TESeries::E96, 931, -2, true},
            {"E96 not 9.19", TESeries::E96, 919, -2, false},
            {"E96 1.02", TESeries::E96, 102, -2, true},
            {"E96 not 1.01", TESeries::E96, 101, -2, false},
            {"E96 4.75", TESeries::E96, 475, -2, true},
            {"E96 not 4.7", TESeries::E96, 47, -1, false},
            {"E96 9.76", TESeries::E96, 976, -2, true},
            {"E48 1.05", TESeries::E48, 105, -2, true},
            {"E48 not 1.02", TESeries::E48, 102, -2, false},
            {"E48 9.53", TESeries::E48, 953, -2, true},
            {"E48 not 9.76", TESeries::E48, 976, -2, false},
            {"E48 3.01", TESeries::E48, 301, -2, true},
            // Any decade.
            {"E6 0.047", TESeries::E6, 47, -3, true},
            {"E6 470000", TESeries::E6, 47, 4, true},
            {"E96 1.24 MOhm", TESeries::E96, 124, 4, true},
            // Four significant digits are in no series.
            {"E192 not 4.701", TESeries::E192, 4701, -3, false},
            {"E24 not 1.001", TESeries::E24, 1001, -3, false},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.series << r.digits << r.exponent << r.in;
    }

    void spotValues()
    {
        QFETCH(TESeries, series);
        QFETCH(quint64, digits);
        QFETCH(int, exponent);
        QFETCH(bool, in);
        QCOMPARE(InSeries(series, TDecimal::Of(digits, exponent)), in);
    }

    void smallest_data()
    {
        QTest::addColumn<quint64>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("series");
        QTest::newRow("1.0") << quint64(1) << 0 << "E3";
        QTest::newRow("4.7 k") << quint64(47) << 2 << "E3";
        QTest::newRow("1.5") << quint64(15) << -1 << "E6";
        QTest::newRow("1.2") << quint64(12) << -1 << "E12";
        QTest::newRow("1.1") << quint64(11) << -1 << "E24";
        QTest::newRow("3.0") << quint64(3) << 0 << "E24";
        QTest::newRow("1.05") << quint64(105) << -2 << "E48";
        QTest::newRow("1.02") << quint64(102) << -2 << "E96";
        QTest::newRow("1.01") << quint64(101) << -2 << "E192";
        QTest::newRow("9.19") << quint64(919) << -2 << "E192";
        QTest::newRow("4.8: none") << quint64(48) << -1 << "";
        QTest::newRow("9.20: none") << quint64(92) << -1 << "";
        QTest::newRow("1.234: none") << quint64(1234) << -3 << "";
        QTest::newRow("zero: none") << quint64(0) << 0 << "";
    }

    void smallest()
    {
        QFETCH(quint64, digits);
        QFETCH(int, exponent);
        QFETCH(QString, series);
        QCOMPARE(SeriesName(SmallestSeries(TDecimal::Of(digits, exponent))), series);
    }

    void tolerance_data()
    {
        QTest::addColumn<quint64>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("series");
        QTest::newRow("20 %") << quint64(2) << 1 << "E6";
        QTest::newRow("10 %") << quint64(1) << 1 << "E12";
        QTest::newRow("5 %") << quint64(5) << 0 << "E24";
        QTest::newRow("2 %") << quint64(2) << 0 << "E48";
        QTest::newRow("1 %") << quint64(1) << 0 << "E96";
        QTest::newRow("0.5 %") << quint64(5) << -1 << "E192";
        QTest::newRow("0.25 %") << quint64(25) << -2 << "E192";
        QTest::newRow("0.05 %") << quint64(5) << -2 << "E192";
        QTest::newRow("30 %: none") << quint64(3) << 1 << "";
        QTest::newRow("3 %: none") << quint64(3) << 0 << "";
        QTest::newRow("40 %: none") << quint64(4) << 1 << "";
    }

    void tolerance()
    {
        QFETCH(quint64, digits);
        QFETCH(int, exponent);
        QFETCH(QString, series);
        QCOMPARE(SeriesName(SeriesForTolerance(TDecimal::Of(digits, exponent))), series);
    }

    // Parts of a tolerance are made in its own series; ±2 % and finer also in E24. The value's
    // digits and the tolerance in per cent.
    void madeInTolerance_data()
    {
        QTest::addColumn<quint64>("digits");
        QTest::addColumn<int>("exponent");
        QTest::addColumn<quint64>("percent");
        QTest::addColumn<int>("percentExponent");
        QTest::addColumn<bool>("made");
        QTest::newRow("4.7k 1 %: E24") << quint64(47) << 2 << quint64(1) << 0 << true;
        QTest::newRow("4.99k 1 %: E96") << quint64(499) << 1 << quint64(1) << 0 << true;
        QTest::newRow("4.87k 1 %: E48, in E96") << quint64(487) << 1 << quint64(1) << 0 << true;
        QTest::newRow("4.81k 1 %: E192 only") << quint64(481) << 1 << quint64(1) << 0 << false;
        QTest::newRow("1.2k 2 %: E24") << quint64(12) << 2 << quint64(2) << 0 << true;
        QTest::newRow("1.24k 2 %: E96 only") << quint64(124) << 1 << quint64(2) << 0 << false;
        QTest::newRow("1.24k 1 %: E96") << quint64(124) << 1 << quint64(1) << 0 << true;
        QTest::newRow("3.3k 0.1 %: E24") << quint64(33) << 2 << quint64(1) << -1 << true;
        QTest::newRow("4.81k 0.1 %: E192") << quint64(481) << 1 << quint64(1) << -1 << true;
        QTest::newRow("4.75k 5 %: E96 only") << quint64(475) << 1 << quint64(5) << 0 << false;
        QTest::newRow("1.1k 10 %: E24 only") << quint64(11) << 2 << quint64(1) << 1 << false;
        QTest::newRow("1.5k 20 %: E6") << quint64(15) << 2 << quint64(2) << 1 << true;
        QTest::newRow("1.2k 20 %: E12 only") << quint64(12) << 2 << quint64(2) << 1 << false;
        QTest::newRow("1.23k 3 %: nothing asked") << quint64(123) << 1 << quint64(3) << 0 << true;
    }

    void madeInTolerance()
    {
        QFETCH(quint64, digits);
        QFETCH(int, exponent);
        QFETCH(quint64, percent);
        QFETCH(int, percentExponent);
        QFETCH(bool, made);
        const TESeries called = SeriesForTolerance(TDecimal::Of(percent, percentExponent));
        QCOMPARE(MadeInTolerance(called, TDecimal::Of(digits, exponent)), made);
    }
};

QTEST_APPLESS_MAIN(TestESeries)
#include "tst_eseries.moc"
