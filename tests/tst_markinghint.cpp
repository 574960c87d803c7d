// SPDX-License-Identifier: GPL-3.0-or-later
// The second opinion on a reading: the series of the value, the series its tolerance calls for,
// and the reading from the other end, worked out by hand from the colour tables. The reversed
// cases are chosen so that the colours fit the rings they land in: 125 Ω ±1% on five bands
// (brown, red, green, black, brown) read from the other end is brown, black, green, red, brown,
// 10.5 kΩ ±1%, a value of E48.

#include "MarkingHint.h"
#include "TestSupport.h"

#include <QTest>

class TestMarkingHint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    void hint_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<Sel>("sel");
        QTest::addColumn<QString>("hint");

        QTest::newRow("GOST 4.7k ±5%") << kGost << 0 << 4 << Sel {4, 8, 0, 5, 2, 0} << "Ряд E3";
        // Precision parts are made in the E24 values too: no remark on 4.7k ±1% or 1.2k ±2%.
        QTest::newRow("GOST 4.7k ±1% is made in E24")
            << kGost << 0 << 4 << Sel {4, 8, 0, 5, 3, 0} << "Ряд E3";
        QTest::newRow("GOST 1.2k ±2% is made in E24")
            << kGost << 0 << 4 << Sel {1, 3, 0, 5, 4, 0} << "Ряд E12";
        QTest::newRow("GOST 4.99k ±1%") << kGost << 0 << 5 << Sel {4, 10, 10, 4, 3, 0} << "Ряд E96";
        QTest::newRow("GOST 4.75k ±5% is no E24 value")
            << kGost << 0 << 5 << Sel {4, 8, 6, 4, 2, 0} << "Ряд E96; нет в ряду E24";
        QTest::newRow("GOST 1.24k ±2% is neither E48 nor E24")
            << kGost << 0 << 5 << Sel {1, 3, 5, 4, 4, 0} << "Ряд E96; нет в ряду E48";
        QTest::newRow("GOST 1.1k ±10% is no E12 value")
            << kGost << 0 << 4 << Sel {1, 2, 0, 5, 1, 0} << "Ряд E24; нет в ряду E12";
        QTest::newRow("GOST 10k, three rings")
            << kGost << 0 << 3 << Sel {1, 1, 0, 6, 0, 0} << "Ряд E3";
        QTest::newRow("GOST 1.05k ±1%") << kGost << 0 << 5 << Sel {1, 1, 6, 4, 3, 0} << "Ряд E48";
        QTest::newRow("GOST 4.8k, gold cannot start a reading")
            << kGost << 0 << 4 << Sel {4, 9, 0, 5, 2, 0} << "Нет в рядах E3–E192";
        QTest::newRow("GOST 125 Ω from the other end")
            << kGost << 0 << 5 << Sel {1, 3, 6, 3, 3, 0} << "С другого конца: 10.5 кOm ±1% (E48)";
        QTest::newRow("GOST 125 Ω on the short five-band body")
            << kGost << 2 << 5 << Sel {1, 3, 6, 3, 3, 0} << "С другого конца: 10.5 кOm ±1% (E48)";
        // 23 Ω ±0.5% (red, orange, black, green) read from the other end is 50 kΩ ±2%: neither
        // is in a series, so the other end has nothing better to offer.
        QTest::newRow("GOST other end no better")
            << kGost << 0 << 4 << Sel {2, 4, 0, 3, 5, 0} << "Нет в рядах E3–E192";
        QTest::newRow("GOST incomplete") << kGost << 0 << 4 << Sel {4, 8, 0, 5, 0, 0} << "";
        QTest::newRow("PANASONIC four rings carry no tolerance")
            << kPanasonic << 0 << 4 << Sel {4, 8, 5, 0, 1, 0} << "Ряд E3";
        QTest::newRow("variant 1 0.47 µF") << kCap1 << 0 << 3 << Sel {4, 8, 4, 0, 0, 0} << "Ряд E3";
        QTest::newRow("variant 1 11 µF") << kCap1 << 0 << 3 << Sel {1, 2, 1, 0, 0, 0} << "Ряд E24";
        QTest::newRow("variant 2 2.2 nF ±20%")
            << kCap2 << 1 << 4 << Sel {2, 3, 0, 5, 3, 0} << "Ряд E3";
        QTest::newRow("variant 2 ±2пФ calls for no series")
            << kCap2 << 1 << 4 << Sel {2, 3, 0, 2, 3, 0} << "Ряд E3";
        // 25 pF ±1% (red, green, black, brown) from the other end is brown, black, green, red:
        // 1 µF ±2%, but only where the colours sit in a row.
        QTest::newRow("variant 2 bands from the other end")
            << kCap2 << 3 << 4 << Sel {2, 6, 0, 3, 4, 0} << "С другого конца: 1.0 мкФ ±2% (E3)";
        QTest::newRow("variant 2 dots are not read from the other end")
            << kCap2 << 1 << 4 << Sel {2, 6, 0, 3, 4, 0} << "Нет в рядах E3–E192";
        QTest::newRow("variant 3 says nothing of its own series")
            << kCap3 << 0 << 4 << Sel {5, 4, 6, 1, 0, 0} << "";
        QTest::newRow("variant 3 12 pF ±20% is no E6 value")
            << kCap3 << 0 << 4 << Sel {2, 1, 1, 1, 0, 0} << "Ряд E12; нет в ряду E6";
        QTest::newRow("variant 3 12 pF ±1% is made in E24")
            << kCap3 << 0 << 4 << Sel {2, 1, 7, 1, 0, 0} << "";
        QTest::newRow("variant 3 10 pF ±1%") << kCap3 << 0 << 4 << Sel {1, 1, 2, 1, 0, 0} << "";
        QTest::newRow("film 0.47 µF ±20%") << kFilm << 0 << 5 << Sel {4, 5, 2, 1, 1, 0} << "";
        QTest::newRow("film 1.0 µF ±10%") << kFilm << 1 << 5 << Sel {1, 1, 3, 2, 2, 0} << "";
        QTest::newRow("film invalid combination")
            << kFilm << 0 << 5 << Sel {2, 1, 1, 1, 1, 0} << "";
        // 250 µH (red, green, brown) from the other end is brown, green, red: 1.5 mH.
        QTest::newRow("inductor from the other end")
            << kInductor << 0 << 3 << Sel {2, 6, 4, 0, 0, 0}
            << "С другого конца: 1.50 мГн ±20% (E6)";
        QTest::newRow("inductor four rings never read backwards")
            << kInductor << 2 << 4 << Sel {2, 6, 4, 2, 0, 0} << "Нет в рядах E3–E192";
        // Three rings are ±20 %, made in E6: 1.5 mH (brown, green, red) is, 1.2 mH is not.
        QTest::newRow("inductor 1.5 mH ±20%")
            << kInductor << 0 << 3 << Sel {1, 6, 5, 0, 0, 0} << "Ряд E6";
        QTest::newRow("inductor 1.2 mH ±20% is no E6 value")
            << kInductor << 0 << 3 << Sel {1, 3, 5, 0, 0, 0} << "Ряд E12; нет в ряду E6";
        QTest::newRow("inductor 4.7 µH ±5%")
            << kInductor << 2 << 4 << Sel {4, 8, 2, 2, 0, 0} << "Ряд E3";
    }

    void hint()
    {
        QFETCH(int, scheme);
        QFETCH(int, body);
        QFETCH(int, count);
        QFETCH(Sel, sel);
        QFETCH(QString, hint);
        // The scheme is left at another ring count than the one asked about; the hint must
        // read the marking at the one asked about and put the scheme back.
        TElement& element = *(*ElemList)[scheme];
        element.OnRings(scheme, quint8(element.MaxRings()));
        const quint8 stored = element.RingCount;
        const QString visible = VisibleRings(scheme);
        QCOMPARE(MarkingHint(scheme, body, count, std::span<const int>(sel.constData(), 6)), hint);
        QCOMPARE(element.RingCount, stored);
        QCOMPARE(VisibleRings(scheme), visible);
    }

    // The reading from the other end is written as the decoder writes it.
    void otherEndWithComma()
    {
        SetDecimalSeparator(QLatin1Char(','));
        const Sel sel {1, 3, 6, 3, 3, 0};
        QCOMPARE(MarkingHint(kGost, 0, 5, std::span<const int>(sel.constData(), 6)),
            QStringLiteral("С другого конца: 10,5 кOm ±1% (E48)"));
    }

    // Fewer selections than rings read as an incomplete marking; nothing to say.
    void shortSelection()
    {
        const int sel[] {4, 8};
        QCOMPARE(MarkingHint(kGost, 0, 4, sel), QString());
        QCOMPARE(MarkingHint(99, 0, 4, sel), QString());
    }
};

QTEST_GUILESS_MAIN(TestMarkingHint)
#include "tst_markinghint.moc"
