// SPDX-License-Identifier: GPL-3.0-or-later
// Looking markings up by value, scheme by scheme: the marking found (package, ring count, the
// entry of each ring row), the text the decoder then shows, and the note or the reason. The
// entries are worked out from each scheme's colour tables: for the GOST resistor, for example,
// yellow is entry 4 of the first digit, violet entry 8 of the second, red entry 5 of the
// multiplier and gold entry 2 of the tolerance.

#include "TestSupport.h"
#include "ValueFinder.h"

#include <QTest>

namespace {

// Copies at most six entries, and fewer when sel is shorter, so an empty list is allowed:
// nearestWithComma() passes {} and leaves the Sel entries as TMarking sets them up. The package
// and ring count are taken as given, without a check against the scheme.
TMarking Marking(int body, int count, const Sel& sel)
{
    TMarking m;
    m.Body = body;
    m.RingCount = count;
    for (int i = 0; i < 6 && i < sel.size(); ++i)
        m.Sel[std::size_t(i)] = sel[i];
    return m;
}

// "exact b0 c4 [4,8,0,5,2,0] «  4.7 кOm ±5%\n\r»", then " | " and the message, if any.
QString Describe(const TFoundMarking& f)
{
    QString out;
    if (f.Status == TFoundMarking::TStatus::None) {
        out = QStringLiteral("none");
    } else {
        QStringList sel;
        for (const int s : f.Marking.Sel)
            sel << QString::number(s);
        // The text is copied first because the replacements work in place and f is const. Escaping
        // the line breaks keeps an expected string on one line while their presence and order are
        // still compared.
        QString text = f.Text;
        text.replace(u'\n', QLatin1String("\\n")).replace(u'\r', QLatin1String("\\r"));
        // The entries and the text go in with one arg() call, which fills %4 and %5 in a single
        // pass. A percent sign inside the text, as in "±5%", is therefore not taken for a
        // placeholder.
        out = QStringLiteral("%1 b%2 c%3 [%4] «%5»")
                  .arg(f.Status == TFoundMarking::TStatus::Exact ? "exact" : "nearest")
                  .arg(f.Marking.Body)
                  .arg(f.Marking.RingCount)
                  .arg(sel.join(u','), text);
    }
    // The message is appended whatever the status is, so an "exact" row written without " | " also
    // checks that the message is empty.
    if (!f.Message.isEmpty())
        out += QStringLiteral(" | ") + f.Message;
    return out;
}

// What a lookup must leave as it was in the shared scheme object: find() takes one copy before the
// call and one after it, then compares them field by field.
struct TState
{
    quint8 RingCount;
    QString Visible;
};

// Reads through the global ElemList, so it works between initTestCase() and cleanupTestCase(), and
// scheme must be a valid index of that list.
TState StateOf(int scheme)
{
    return {(*ElemList)[scheme]->RingCount, VisibleRings(scheme)};
}

} // namespace

class TestValueFinder : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test and fills the list that find() and StateOf() dereference.
    // cleanupTestCase() releases it after the last test.
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    // Runs before each data row and each test, so the comma set by nearestWithComma() cannot reach
    // a test that expects a point.
    void init() { SetDecimalSeparator(QLatin1Char('.')); }

    // Each row streams its values in the order of the columns added here. The body, count and sel
    // columns are the marking the search starts from; they matter because rings the input says
    // nothing about can keep their current entry.
    void find_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<Sel>("sel");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("found");

        // GOST 175-72: from brown, black, black, gold (10 Ω ±5%) on the long body.
        const Sel tenOhms {1, 1, 0, 3, 2, 0};
        QTest::newRow("GOST 4k7 keeps four rings and gold")
            << kGost << 0 << 4 << tenOhms << "4k7"
            << "exact b0 c4 [4,8,0,5,2,0] «  4.7 кOm ±5%\\n\\r»";
        // A typed tolerance replaces the current one: entry 2 (±5%) becomes entry 3 (±1%), while
        // the digits and multiplier are those of plain 4k7.
        QTest::newRow("GOST 4k7 1%") << kGost << 0 << 4 << tenOhms << "4k7 1%"
                                     << "exact b0 c4 [4,8,0,5,3,0] «  4.7 кOm ±1%\\n\\r»";
        // The current tolerance, entry 8 (±0.05%), is carried into the result instead of the gold
        // default.
        QTest::newRow("GOST a tolerance not typed stays")
            << kGost << 0 << 4 << Sel {1, 1, 0, 3, 8, 0} << "4,7 кОм"
            << "exact b0 c4 [4,8,0,5,8,0] «  4.7 кOm ±0.05%\\n\\r»";
        // Entry 0 stands for a ring with no colour chosen, so there is no tolerance to keep and
        // entry 2 is filled in.
        QTest::newRow("GOST no tolerance yet: gold")
            << kGost << 0 << 4 << Sel {0, 0, 0, 0, 0, 0} << "4700"
            << "exact b0 c4 [4,8,0,5,2,0] «  4.7 кOm ±5%\\n\\r»";
        // 4.75k is 475 × 10. The first digit's entry is the digit itself, the next two are the
        // digit plus one, and multiplier entry 3 is ×1 with one decade per step: 4, 8, 6, 4.
        QTest::newRow("GOST three digits need five rings")
            << kGost << 0 << 4 << tenOhms << "4.75k"
            << "exact b0 c5 [4,8,6,4,2,0] «4750.0 Om ±5%\\n\\r»";
        // Six rings carry three digits, so 4700 is written as 470 × 10. The third digit 0 becomes
        // entry 1 and the multiplier drops from entry 5 (×100) to entry 4 (×10).
        QTest::newRow("GOST a coefficient needs six rings")
            << kGost << 0 << 4 << tenOhms << "4k7 50ppm"
            << "exact b0 c6 [4,8,1,4,2,2] «4700.0 Om ±5%\\n\\r±50ppm/°C»";
        // With three rings the text reads ±20% although no ring states it. The tolerance entry 2
        // stays in the marking from before but has no effect on the text.
        QTest::newRow("GOST ±20% is three rings")
            << kGost << 0 << 4 << tenOhms << "10k ±20%"
            << "exact b0 c3 [1,1,0,6,2,0] « 10.0 кOm ±20%\\n\\r»";
        // The search starts on package 2 and ends on package 0. The third digit and tolerance
        // entries of the old five-ring marking are still there, unused by three rings.
        QTest::newRow("GOST five-ring package cannot: first other package")
            << kGost << 2 << 5 << Sel {1, 1, 1, 4, 3, 0} << "10k 20%"
            << "exact b0 c3 [1,1,1,6,3,0] « 10.0 кOm ±20%\\n\\r»";
        // 1000 Ω would also fit four rings as 10 × 100, but that marking reads "1.0 кOm". The
        // copied spelling "1000.0 Om" belongs to 100 × 10, so five rings are expected.
        QTest::newRow("GOST copied five-ring text")
            << kGost << 0 << 4 << tenOhms << "1000.0 Om ±1%\n\r"
            << "exact b0 c5 [1,1,1,4,3,0] «1000.0 Om ±1%\\n\\r»";
        // The reverse case: the current marking has five rings, yet the copied "1.0 кOm" is how 10
        // × 100 reads on four, so the ring count goes down.
        QTest::newRow("GOST copied four-ring text")
            << kGost << 0 << 5 << Sel {1, 1, 1, 4, 3, 0} << "  1.0 кOm ±1%\n\r"
            << "exact b0 c4 [1,1,1,5,3,0] «  1.0 кOm ±1%\\n\\r»";
        // The colour names after the dash do not disturb the lookup, and the six current rings
        // become four. The entries of the two rings dropped keep their old value 1.
        QTest::newRow("GOST copy format")
            << kGost << 0 << 6 << Sel {1, 1, 1, 4, 3, 1}
            << "  4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый"
            << "exact b0 c4 [4,8,1,5,2,1] «  4.7 кOm ±5%\\n\\r»";
        // 4, 7, 5 and silver (x0.01) on five rings read 4.75 Ω, shown with one decimal as 4.8:
        // the half rounds up, so the text shows the value asked for.
        QTest::newRow("GOST 4.75 Ω on five rings")
            << kGost << 0 << 5 << Sel {1, 1, 1, 4, 2, 0} << "4.75"
            << "exact b0 c5 [4,8,6,1,2,0] «  4.8 Om ±5%\\n\\r»";
        // Groups of three digits after a three-digit start: yellow, violet, yellow (x10^4).
        QTest::newRow("GOST 470 000 in groups")
            << kGost << 0 << 4 << tenOhms << "470 000"
            << "exact b0 c4 [4,8,0,7,2,0] «470.0 кOm ±5%\\n\\r»";
        // Four significant digits do not fit three digit rings. 123 × 10 gives 1230, which is 4 Ω
        // below 1234, hence −0.3 %.
        QTest::newRow("GOST 1.234k nearest")
            << kGost << 0 << 4 << tenOhms << "1.234k"
            << "nearest b0 c5 [1,3,4,4,2,0] «1230.0 Om ±5%\\n\\r» | Точно не кодируется; "
               "ближайший 1230 Om (−0.3 %)";
        // The smallest marking is 10 × 0.01 = 0.1 Ω, twice the value asked for, and is still
        // offered. Compare 0.04 below, where the same marking would be 150 % too high and the
        // lookup is refused.
        QTest::newRow("GOST below the smallest value")
            << kGost << 0 << 4 << tenOhms << "0.05"
            << "nearest b0 c4 [1,1,0,1,2,0] «  0.1 Om ±5%\\n\\r» | Точно не кодируется; "
               "ближайший 0.1 Om (+100.0 %)";
        // The top marking is 999 × 10^9, with multiplier entry 12. It lies 0.1 % under 1T, so it
        // is offered as the nearest.
        QTest::newRow("GOST above the largest value")
            << kGost << 0 << 4 << tenOhms << "1T"
            << "nearest b0 c5 [9,10,10,12,2,0] «999.0 ГOm ±5%\\n\\r» | Точно не кодируется; "
               "ближайший 999 ГOm (−0.1 %)";
        QTest::newRow("GOST too small") << kGost << 0 << 4 << tenOhms << "0.04"
                                        << "none | Вне возможностей схемы";
        // Without a unit this is the plain number 0.0000001, so the range is the reason given. The
        // next row names farads and is refused for its kind instead.
        QTest::newRow("GOST 100n") << kGost << 0 << 4 << tenOhms << "100n"
                                   << "none | Вне возможностей схемы";
        QTest::newRow("GOST a capacitance") << kGost << 0 << 4 << tenOhms << "100 нФ"
                                            << "none | Это не сопротивление";
        QTest::newRow("GOST negative") << kGost << 0 << 4 << tenOhms << "-4k7"
                                       << "none | Номинал должен быть больше нуля";
        QTest::newRow("GOST tolerance it has not") << kGost << 0 << 4 << tenOhms << "4k7 3%"
                                                   << "none | Схема не кодирует «3%»";
        // Each wish can be met alone, but ±20% means three rings and a coefficient means six, so
        // no ring count satisfies both.
        QTest::newRow("GOST ±20% and a coefficient")
            << kGost << 0 << 4 << tenOhms << "4k7 ±20% 50ppm"
            << "none | Такое сочетание не кодируется";
        QTest::newRow("GOST two tolerances") << kGost << 0 << 4 << tenOhms << "4k7 5% 10%"
                                             << "none | Два разных значения: «5%» и «10%»";

        // PHILIPS: four to six rings on one package.
        QTest::newRow("PHILIPS keeps six rings")
            << kPhilips << 0 << 6 << Sel {0, 0, 0, 0, 0, 0} << "4k7"
            << "exact b0 c6 [4,8,1,4,2,1] «4700.0 Om ±5%\\n\\r±100ppm/°C»";
        // 9.99G is 999 × 10^7, multiplier entry 10. Three digits raise the count from four to
        // five, with no package change.
        QTest::newRow("PHILIPS 9.99G") << kPhilips << 0 << 4 << Sel {1, 1, 0, 3, 2, 0} << "9.99G"
                                       << "exact b0 c5 [9,10,10,10,2,0] «9990.0 МOm ±5%\\n\\r»";

        // PANASONIC: two digits; the purpose ring last.
        const Sel none {0, 0, 0, 0, 0, 0};
        // 4.7k and 4.8k are both 50 Ω away, and the lower one is expected. 50 / 4750 gives −1.1 %.
        // The multiplier sits in the third entry here, and the purpose defaults to entry 1.
        QTest::newRow("PANASONIC 4.75k: 4.7 before 4.8")
            << kPanasonic << 0 << 4 << none << "4.75k"
            << "nearest b0 c4 [4,8,5,0,1,0] «  4.7 кOm \\n\\rОгнестойкий типа ANTI-PULSE» | "
               "Точно не кодируется; ближайший 4.7 кOm (−1.1 %)";
        QTest::newRow("PANASONIC purpose ERDAS3")
            << kPanasonic << 0 << 4 << none << "1k ERDAS3"
            << "exact b0 c4 [1,1,5,0,2,0] «  1.0 кOm \\n\\rВысококач. ERDAS3 для звукотехники»";
        // One word of the purpose text is enough to select its entry, 3.
        QTest::newRow("PANASONIC purpose by a word")
            << kPanasonic << 0 << 4 << none << "1k предохранитель"
            << "exact b0 c4 [1,1,5,0,3,0] «  1.0 кOm \\n\\rРезистор-предохранитель»";
        // Four rings show no tolerance, so the count rises to five and the tolerance fills the
        // fourth entry, which is 0 in the four-ring rows above.
        QTest::newRow("PANASONIC a tolerance needs five rings")
            << kPanasonic << 0 << 4 << none << "1k 5%"
            << "exact b0 c5 [1,1,5,2,1,0] «  1.0 кOm ±5%\\n\\rОгнестойкий типа ANTI-PULSE»";
        QTest::newRow("PANASONIC no coefficient") << kPanasonic << 0 << 4 << none << "1k 50ppm"
                                                  << "none | Схема не кодирует «50ppm»";

        // Capacitors, variant 1: microfarads; the voltage only on the four-colour bead.
        QTest::newRow("variant 1 2.2u") << kCap1 << 0 << 3 << none << "2.2u"
                                        << "exact b0 c3 [2,3,5,0,0,0] «   2.20 мкФ\\n\\r»";
        // Package 0 has no place for the voltage, so the result moves to package 1 with four
        // colours and the voltage in the fourth entry.
        QTest::newRow("variant 1 a voltage takes the other bead")
            << kCap1 << 0 << 3 << none << "2.2u 16V"
            << "exact b1 c4 [2,3,5,3,0,0] «   2.20 мкФ\\n\\r16В»";
        // 1 µF and 2.2 µF share multiplier entry 5, yet this one is displayed as 1000.00 нФ. The
        // expected text follows the decoder's choice of unit, not the unit typed.
        QTest::newRow("variant 1 1u is shown in nF")
            << kCap1 << 0 << 3 << none << "1u"
            << "exact b0 c3 [1,1,5,0,0,0] «1000.00 нФ\\n\\r»";
        QTest::newRow("variant 1 picofarads") << kCap1 << 0 << 3 << none << "4.7 пФ"
                                              << "none | Вне возможностей схемы";
        QTest::newRow("variant 1 ohms") << kCap1 << 0 << 3 << none << "100 Ом"
                                        << "none | Это не емкость";

        // Capacitors, variant 2: picofarads, tolerance and group.
        QTest::newRow("variant 2 ±2пФ below 10 pF")
            << kCap2 << 1 << 4 << none << "3.7p ±2пФ"
            << "exact b1 c4 [3,8,0,2,3,0] «    3.7 пФ ±2пФ\\n\\r»";
        QTest::newRow("variant 2 ±0.1пФ") << kCap2 << 1 << 4 << none << "3p7 ±0.1пФ"
                                          << "exact b1 c4 [3,8,0,2,4,0] «    3.7 пФ ±0.1пФ\\n\\r»";
        // The group ring exists on the package found here, 4. The tolerance was not typed, so
        // entry 2 (±5%) is filled in.
        QTest::newRow("variant 2 a group takes the axial body")
            << kCap2 << 0 << 3 << none << "10n NPO"
            << "exact b4 c5 [1,1,0,6,2,2] «   10.0 нФ ±5%\\n\\rГруппа ТКЕ:  NPO»";
        QTest::newRow("variant 2 C0G is NPO")
            << kCap2 << 0 << 3 << none << "10n C0G"
            << "exact b4 c5 [1,1,0,6,2,2] «   10.0 нФ ±5%\\n\\rГруппа ТКЕ:  NPO»";
        // The range is typed minus first but matches the ring whose text is "+80/-20%", so the two
        // limits are compared and not the spelling.
        QTest::newRow("variant 2 -20..+80%")
            << kCap2 << 1 << 4 << none << "10n -20..+80%"
            << "exact b1 c4 [1,1,0,6,7,0] «   10.0 нФ +80/-20%\\n\\r»";
        // 473 needs a third digit ring, which leads to package 4 with six rings. Tolerance and
        // group then need entries as well and get 2 and 2, ±5% and NPO.
        QTest::newRow("variant 2 three digits")
            << kCap2 << 0 << 3 << none << "473n"
            << "exact b4 c6 [4,8,4,6,2,2] «  473.0 нФ ±5%\\n\\rГруппа ТКЕ:  NPO»";

        // Capacitors, variant 3: one colour for both digits.
        QTest::newRow("variant 3 25 V is 20/25")
            << kCap3 << 0 << 4 << none << "22n 25V ±5%"
            << "exact b0 c4 [5,4,6,6,0,0] «  22.00 нФ  20/25В\\n\\rДопуск:  ±5%»";
        // Entries 6 and 11 both mean ±5%. With nothing chosen the row above gets 6; here 11 is
        // already set and must survive.
        QTest::newRow("variant 3 the current one of two ±5% colours")
            << kCap3 << 0 << 4 << Sel {0, 0, 11, 0, 0, 0} << "22n 25V ±5%"
            << "exact b0 c4 [5,4,11,6,0,0] «  22.00 нФ  20/25В\\n\\rДопуск:  ±5%»";
        // One colour stands for 47 as a pair, entry 9. The voltage and tolerance not typed become
        // entries 1 and 6.
        QTest::newRow("variant 3 4.75n nearest")
            << kCap3 << 0 << 4 << none << "4.75n"
            << "nearest b0 c4 [9,3,6,1,0,0] «   4.70 нФ  4В\\n\\rДопуск:  ±5%» | "
               "Точно не кодируется; ближайший 4.7 нФ (−1.1 %)";
        QTest::newRow("variant 3 0.25пФ")
            << kCap3 << 0 << 4 << none << "1.5n 0.25пФ"
            << "exact b0 c4 [3,3,4,1,0,0] «   1.50 нФ  4В\\n\\rДопуск:  0.25пФ»";

        // Film capacitors: eighteen combinations.
        QTest::newRow("film 0.47u 250V 10%") << kFilm << 0 << 5 << none << "0.47u 250V 10%"
                                             << "exact b0 c5 [4,5,2,2,2,0] «0.47мкФ  250В  ±10%»";
        // Voltage and tolerance are not typed, so the marking found supplies them: 400 V and ±20%,
        // entries 1 and 1.
        QTest::newRow("film 1.5u") << kFilm << 0 << 5 << none << "1.5u"
                                   << "exact b0 c5 [1,2,3,1,1,0] «1.5мкФ  400В  ±20%»";
        QTest::newRow("film 22n") << kFilm << 0 << 5 << none << "22n"
                                  << "exact b0 c5 [2,3,1,1,1,0] «0.022мкФ  400В  ±20%»";

        // Inductors: the package decides three or four rings.
        QTest::newRow("inductor 10u") << kInductor << 0 << 3 << none << "10u"
                                      << "exact b0 c3 [1,1,3,0,0,0] « 10.00 мкГн ±20%»";
        // Package 0 has three rings and no tolerance ring, so the result moves to package 2.
        QTest::newRow("inductor a tolerance takes a four-ring package")
            << kInductor << 0 << 3 << none << "10u 5%"
            << "exact b2 c4 [1,1,3,2,0,0] « 10.00 мкГн ±5%»";
        // ±20% is also what three rings mean, but the four-ring package can state it with entry 3,
        // so the package is kept.
        QTest::newRow("inductor ±20% stays on four rings")
            << kInductor << 2 << 4 << none << "10u 20%"
            << "exact b2 c4 [1,1,3,3,0,0] « 10.00 мкГн ±20%»";
        QTest::newRow("inductor 4.7mH") << kInductor << 0 << 3 << none << "4.7mH"
                                        << "exact b0 c3 [4,8,5,0,0,0] «  4.70 мГн ±20%»";
        // The largest marking is 99 × 1000 µH, or 99 mH, which is 1 mH short of the request: −1.0
        // %.
        QTest::newRow("inductor above the largest value")
            << kInductor << 0 << 3 << none << "100 мГн"
            << "nearest b0 c3 [9,10,6,0,0,0] « 99.00 мГн ±20%» | Точно не кодируется; "
               "ближайший 99 мГн (−1.0 %)";
        QTest::newRow("inductor a capacitance") << kInductor << 0 << 3 << none << "10 мкФ"
                                                << "none | Это не индуктивность";
    }

    // The scheme is first set to the row's ring count, so the lookup starts from a known state.
    // FindMarking() gets the same count again inside the marking.
    void find()
    {
        QFETCH(int, scheme);
        QFETCH(int, body);
        QFETCH(int, count);
        QFETCH(Sel, sel);
        QFETCH(QString, input);
        QFETCH(QString, found);
        (*ElemList)[scheme]->OnRings(scheme, quint8(count));
        const TState before = StateOf(scheme);
        const TFoundMarking result = FindMarking(scheme, input, Marking(body, count, sel));
        const TState after = StateOf(scheme);
        // The state is compared before the result. A lookup that left another ring count in the
        // shared scheme object would affect later use of that scheme, even if its answer were
        // right.
        QCOMPARE(after.RingCount, before.RingCount);
        QCOMPARE(after.Visible, before.Visible);
        QCOMPARE(Describe(result), found);
    }

    // The note is written with the decimal separator of the program.
    void nearestWithComma()
    {
        SetDecimalSeparator(QLatin1Char(','));
        const TFoundMarking result = FindMarking(kPanasonic, u"4,75к", Marking(0, 4, {}));
        QCOMPARE(result.Message, QStringLiteral("Точно не кодируется; ближайший 4,7 кOm (−1,1 %)"));
        QCOMPARE(result.Text, QStringLiteral("  4,7 кOm \n\rОгнестойкий типа ANTI-PULSE"));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestValueFinder)
#include "tst_valuefinder.moc"
