// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

// The rings, packages, value texts and ring counts of this scheme are checked with every other
// scheme's in tst_schemes.cpp.
class TestResGost : public QObject
{
    Q_OBJECT

private slots:
    // The catalogue is built once and shared by all data rows.
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    // Qt Test calls this after each data row, also after a failed one, so a comma row cannot pass
    // its separator on to the next.
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // Each row streams separator, ring count, selections and expected text, in the order of the
    // columns. The selections are first digit, second digit, third digit, multiplier, tolerance
    // and temperature ring, with 0 for nothing chosen. The first digit equals its entry, the other
    // digits are entry minus 1, and multiplier entry n stands for 10^(n-3). So {4, 8, 9, 5, 2, 7}
    // with four rings skips the 9 and the 7 and gives 47 * 100 = 4.7 кOm.
    void decode_data()
    {
        DecodeColumns();
        const QChar point = u'.', comma = u',';
        // Selections of rings that do not take part hold stray entries on purpose.
        QTest::newRow("4: yellow violet red gold")
            << point << 4 << Sel {4, 8, 9, 5, 2, 7} << "  4.7 кOm ±5%\n\r";
        // Three rings have no tolerance ring, and the text then shows a fixed ±20%.
        QTest::newRow("3: brown black orange")
            << point << 3 << Sel {1, 1, 0, 6, 0, 0} << " 10.0 кOm ±20%\n\r";
        QTest::newRow("3 rings ignore a tolerance chosen before")
            << point << 3 << Sel {1, 1, 5, 6, 3, 2} << " 10.0 кOm ±20%\n\r";
        // 100 * 10 stays 1000.0 Om: the unit is chosen by the multiplier and not by the size of
        // the value.
        QTest::newRow("5: brown black black brown brown")
            << point << 5 << Sel {1, 1, 1, 4, 3, 0} << "1000.0 Om ±1%\n\r";
        QTest::newRow("5: red violet green orange brown")
            << point << 5 << Sel {2, 8, 6, 6, 3, 0} << "275.0 кOm ±1%\n\r";
        QTest::newRow("5: brown black black gold brown")
            << point << 5 << Sel {1, 1, 1, 2, 3, 0} << " 10.0 Om ±1%\n\r";
        QTest::newRow("5: brown black black silver grey")
            << point << 5 << Sel {1, 1, 1, 1, 8, 0} << "  1.0 Om ±0.05%\n\r";
        // The temperature coefficient comes after the line break, and only with six rings.
        QTest::newRow("6: red red black black brown brown")
            << point << 6 << Sel {2, 3, 1, 3, 3, 1} << "220.0 Om ±1%\n\r±100ppm/°C";
        QTest::newRow("6: orange orange black red blue violet")
            << point << 6 << Sel {3, 4, 1, 5, 6, 6} << " 33.0 кOm ±0.25%\n\r±5ppm/°C";
        QTest::newRow("4: yellow violet silver gold, 0.47")
            << point << 4 << Sel {4, 8, 0, 1, 2, 0} << "  0.5 Om ±5%\n\r";
        QTest::newRow("4: brown black gold gold")
            << point << 4 << Sel {1, 1, 0, 2, 2, 0} << "  1.0 Om ±5%\n\r";
        // 25 * 0.01 is exactly 0.25, a tie that printf-style formatting to one decimal commonly
        // turns into 0.2. The row pins rounding halves up.
        QTest::newRow("4: red green silver gold, 0.25 rounds up")
            << point << 4 << Sel {2, 6, 0, 1, 2, 0} << "  0.3 Om ±5%\n\r";
        // The unit follows the multiplier: 10 stays in Om, 10^4 and 10^7 open кOm and МOm.
        QTest::newRow("multiplier 10")
            << point << 4 << Sel {1, 1, 0, 4, 1, 0} << "100.0 Om ±10%\n\r";
        QTest::newRow("multiplier 100")
            << point << 4 << Sel {2, 3, 0, 5, 2, 0} << "  2.2 кOm ±5%\n\r";
        QTest::newRow("multiplier 10000")
            << point << 4 << Sel {4, 8, 0, 7, 2, 0} << "470.0 кOm ±5%\n\r";
        // 10 * 10^5 is shown as 1.0 МOm, while the 10^4 of the row before still gives кOm.
        QTest::newRow("multiplier 100000")
            << point << 3 << Sel {1, 1, 0, 8, 0, 0} << "  1.0 МOm ±20%\n\r";
        QTest::newRow("multiplier 10000000")
            << point << 4 << Sel {1, 1, 0, 10, 5, 0} << "100.0 МOm ±0.5%\n\r";
        QTest::newRow("multiplier 100000000")
            << point << 3 << Sel {1, 1, 0, 11, 0, 0} << "  1.0 ГOm ±20%\n\r";
        QTest::newRow("multiplier 1000000000")
            << point << 3 << Sel {1, 1, 0, 12, 0, 0} << " 10.0 ГOm ±20%\n\r";
        // The largest digits: 999 * 10^4 = 9990.0 кOm, one character wider than the usual padded
        // field of five.
        QTest::newRow("5: white white white yellow violet")
            << point << 5 << Sel {9, 10, 10, 7, 7, 0} << "9990.0 кOm ±0.1%\n\r";
        QTest::newRow("comma: 4.7 кOm")
            << comma << 4 << Sel {4, 8, 0, 5, 2, 0} << "  4,7 кOm ±5%\n\r";
        // The separator applies to the tolerance as well as to the value.
        QTest::newRow("comma: 33 кOm ±0.25%")
            << comma << 6 << Sel {3, 4, 1, 5, 6, 6} << " 33,0 кOm ±0,25%\n\r±5ppm/°C";
        QTest::newRow("comma: 0.47 Om")
            << comma << 4 << Sel {4, 8, 0, 1, 2, 0} << "  0,5 Om ±5%\n\r";
        QTest::newRow("comma: grey tolerance")
            << comma << 5 << Sel {1, 1, 1, 1, 8, 0} << "  1,0 Om ±0,05%\n\r";
        const QString missing = QStringLiteral("Не хватает данных");
        // A tolerance of 0 is an error with four rings, though three rings accept it.
        QTest::newRow("no tolerance") << point << 4 << Sel {1, 1, 0, 5, 0, 0} << missing;
        QTest::newRow("no temperature ring") << point << 6 << Sel {2, 3, 1, 3, 3, 0} << missing;
        // Entry 0 means no third digit was chosen; black, the digit 0, is entry 1.
        QTest::newRow("no third digit") << point << 5 << Sel {1, 1, 0, 4, 3, 0} << missing;
        QTest::newRow("first ring empty") << point << 3 << Sel {0, 1, 0, 5, 0, 0} << missing;
        QTest::newRow("second ring empty") << point << 3 << Sel {1, 0, 0, 5, 0, 0} << missing;
        QTest::newRow("no multiplier") << point << 3 << Sel {1, 1, 0, 0, 0, 0} << missing;
        // A list that is too short counts as missing data, just like an entry of 0.
        QTest::newRow("selections end before the multiplier")
            << point << 4 << Sel {1, 1, 0} << missing;
        // Four entries are enough for three rings, because nothing after the multiplier is read.
        QTest::newRow("selections end after the multiplier")
            << point << 3 << Sel {1, 1, 0, 6} << " 10.0 кOm ±20%\n\r";
        // The first ring ends at entry 9, white, as it has no black. Entry 10 must be reported as
        // missing data and not read beyond the list.
        QTest::newRow("entry past the end of the ring")
            << point << 3 << Sel {10, 1, 0, 6, 0, 0} << missing;
    }

    // Runs once per row of decode_data(), with the scheme index as the only thing specific to this
    // file.
    void decode() { CheckDecode(kGost); }
};

// Decoding yields plain text, so a core application is enough.
QTEST_GUILESS_MAIN(TestResGost)
#include "tst_resgost.moc"
