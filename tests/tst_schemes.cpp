// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

// What every marking scheme has, checked for all of them in one table each: where the catalogue
// puts the scheme and how it is built, its rings, the value texts of their entries, its packages,
// and which rings take part at each ring count. What one scheme alone does (its decoding, the
// areas of its pictures) is tested in that scheme's own file.

namespace {

// A scheme as the catalogue lists it, with what its tables give: the number of rings, the last
// package and the fewest and most rings its packages show.
struct SchemeFacts
{
    const char* tag; // names the scheme in the rows' names
    const char* group;
    const char* name;
    int rings;
    int lastBody;
    int minRings;
    int maxRings;
};

// In catalogue order, so that kSchemes[kGost] is the GOST scheme and so on.
constexpr SchemeFacts kSchemes[] {
    {"GOST", "Резистор", "ГОСТ175-72 и Публикация 62 IEC", 6, 2, 3, 6},
    {"PHILIPS", "Резистор", "Маркировка PHILIPS", 6, 0, 4, 6},
    {"PANASONIC", "Резистор", "Маркировка PANASONIC", 5, 0, 4, 5},
    {"capacitor 1", "Конденсатор", "1 вариант", 4, 1, 3, 4},
    {"capacitor 2", "Конденсатор", "2 вариант", 6, 4, 3, 6},
    {"capacitor 3", "Конденсатор", "3 вариант", 4, 2, 4, 4},
    {"film", "Конденсатор", "Пленочный (5 пол.)", 5, 1, 5, 5},
    {"inductor", "Индуктивность", "Публикация 62 IEC", 4, 4, 3, 4},
};

const QString kEmpty = QStringLiteral("  I:-1");

// A row of the rings table: ring `ring` of scheme `scheme`.
void Ring(int scheme, int ring, const char* what, const QString& caption, const QString& prefix,
    const QString& suffix, const QStringList& entries)
{
    QTest::addRow("%s: %s", kSchemes[scheme].tag, what)
        << scheme << ring << caption << prefix << suffix << entries;
}

// The rows of the first `count` rings of a digit-based scheme: its digit rings, alike in every
// one of them.
void DigitRings(int scheme, int count)
{
    const struct
    {
        const char* what;
        const char* caption;
    } digits[] {
        {"first digit", "1-я цифра"}, {"second digit", "2-я цифра"}, {"third digit", "3-я цифра"}};
    for (int r = 0; r < count; ++r) {
        Ring(scheme, r, digits[r].what, QString::fromUtf8(digits[r].caption), {}, {},
            r == 0 ? FirstDigitEntries() : DigitEntries());
    }
}

// A row of the value-text table.
void Text(int scheme, const char* what, QChar separator, int ring, int entry, const QString& text)
{
    QTest::addRow("%s: %s", kSchemes[scheme].tag, what)
        << scheme << separator << ring << entry << text;
}

// A row of the packages table.
void Package(int scheme, const char* what, int body, QSize size, int minRings, QPoint base,
    const QList<QPoint>& points)
{
    QTest::addRow("%s: %s", kSchemes[scheme].tag, what)
        << scheme << body << size << minRings << base << points;
}

// A row of the ring-count table.
void Count(int scheme, const char* what, int count, int stored, const QString& visible)
{
    QTest::addRow("%s: %s", kSchemes[scheme].tag, what) << scheme << count << stored << visible;
}

} // namespace

class TestSchemes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    // Runs first, before any ring-count handler has touched a scheme: each scheme stands at its
    // place under its name and group, with no ring count stored and every ring taking part.
    void asBuilt_data()
    {
        QTest::addColumn<int>("scheme");
        for (const int scheme :
            {kGost, kPhilips, kPanasonic, kCap1, kCap2, kCap3, kFilm, kInductor})
            QTest::newRow(kSchemes[scheme].tag) << scheme;
    }

    void asBuilt()
    {
        QFETCH(int, scheme);
        const SchemeFacts& facts = kSchemes[scheme];
        QCOMPARE(SchemeIndex(QString::fromUtf8(facts.name)), scheme);
        const TElement& element = *(*ElemList)[scheme];
        QCOMPARE(element.Group, QString::fromUtf8(facts.group));
        QCOMPARE(element.Rings.Count(), facts.rings);
        QCOMPARE(int(element.RingCount), 0);
        QCOMPARE(VisibleRings(scheme), QString(facts.rings, u'1'));
        QCOMPARE(element.LastBody(), facts.lastBody);
        QCOMPARE(element.MinRings(), facts.minRings);
        QCOMPARE(element.MaxRings(), facts.maxRings);
    }

    void rings_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("ring");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("entries");

        DigitRings(kGost, 3);
        Ring(kGost, 3, "multiplier", "Множитель", "", "", MultiplierEntries());
        Ring(kGost, 4, "tolerance", "Допуск", "±", "%", ResistorToleranceEntries());
        Ring(kGost, 5, "temperature coefficient", "ТКС", "±", "ppm/°C",
            {kEmpty, "Коричневый I:100", "Красный I:50", "Оранжевый I:15", "Желтый I:25",
                "Голубой I:10", "Фиолетовый I:5", "Серый I:1"});

        DigitRings(kPhilips, 3);
        Ring(kPhilips, 3, "multiplier, no white", "Множитель", "", "",
            MultiplierEntries().first(12));
        Ring(kPhilips, 4, "tolerance, no grey", "Допуск", "±", "%",
            ResistorToleranceEntries().first(8));
        Ring(kPhilips, 5, "temperature coefficient", "ТКС", "±", "ppm/°C",
            {kEmpty, "Коричневый I:100", "Красный I:50", "Оранжевый I:15", "Желтый I:25"});

        DigitRings(kPanasonic, 2);
        Ring(kPanasonic, 2, "multiplier", "Множитель", "", "", MultiplierEntries());
        Ring(kPanasonic, 3, "tolerance", "Допуск", "±", "%", ResistorToleranceEntries());
        Ring(kPanasonic, 4, "purpose", "Назначение", "", "",
            {kEmpty, "Черный S:Огнестойкий типа ANTI-PULSE",
                "Желтый S:Высококач. ERDAS3 для звукотехники", "Белый S:Резистор-предохранитель"});

        DigitRings(kCap1, 2);
        Ring(kCap1, 2, "multiplier", "Множитель", "", "мкФ",
            {kEmpty, "Черный I:1", "Коричневый I:10", "Красный I:100", "Серый C:0.01",
                "Белый C:0.1"});
        Ring(kCap1, 3, "voltage", "Напряжение", "", "В",
            {kEmpty, "Черный I:10", "Желтый C:6.3", "Зеленый I:16", "Голубой I:20", "Серый I:25",
                "Белый I:3", "Розовый I:35"});

        DigitRings(kCap2, 3);
        Ring(kCap2, 3, "multiplier, no white", "Множитель", "", "", MultiplierEntries().first(12));
        // No ring has a prefix: the tolerance texts carry their sign.
        Ring(kCap2, 4, "tolerance", "Допуск", "", "%",
            {kEmpty, "Серебристый S:±10", "Золотистый S:±5", "Черный S:±20", "Коричневый S:±1",
                "Красный S:±2", "Серый S:±30", "Белый S:+80/-20"});
        // Two Cyrillic letters and a Latin E; the group names are Latin, "NPO" with the letter O.
        Ring(kCap2, 5, "group", QStringLiteral("ТК") + QLatin1Char('E'), "", "",
            {kEmpty, "Серебристый S:Y5P", "Черный S:NPO", "Коричневый S:Y5S/N33", "Красный S:N75",
                "Оранжевый S:N150", "Желтый S:N220", "Зеленый S:N330", "Голубой S:N470",
                "Фиолетовый S:N750", "Серый S:Y5R", "Белый S:SL"});

        Ring(kCap3, 0, "both digits", "1-я и 2-я цифры", "", "пФ",
            {kEmpty, "Черный I:10", "Коричневый I:12", "Красный I:15", "Оранжевый I:18",
                "Желтый I:22", "Зеленый I:27", "Голубой I:33", "Фиолетовый I:39", "Серый I:47",
                "Белый I:56", "Серебристый I:68", "Золотистый I:82"});
        Ring(kCap3, 1, "multiplier", "Множитель", "", "",
            {kEmpty, "Черный I:1", "Коричневый I:10", "Красный I:100", "Оранжевый D:1000",
                "Желтый D:10000", "Зеленый D:100000", "Голубой D:1000000", "Фиолетовый D:10000000",
                "Серый C:0.01", "Белый C:0.1"});
        Ring(kCap3, 2, "tolerance", "Допуск", "", "",
            {kEmpty, "Черный S:±20%", "Коричневый S:±1%", "Красный S:±2%", "Оранжевый S:0.25пФ",
                "Желтый S:0.5пФ", "Зеленый S:±5%", "Голубой S:±1%", "Фиолетовый S:-20..+50%",
                "Серый S:-20..+80%", "Белый S:±10%", "Золотистый S:±5%"});
        Ring(kCap3, 3, "voltage", "Напряжение", "", "В",
            {kEmpty, "Черный I:4", "Коричневый C:6.3", "Красный I:10", "Оранжевый I:16",
                "Желтый I:40", "Зеленый S:20/25", "Голубой S:30/32", "Серый C:3.2", "Белый I:63",
                "Серебристый C:2.5", "Золотистый C:1.6"});

        // The three combination bands carry no values of their own: the decoder reads them
        // together.
        const QString combination = QStringLiteral("Комбинация трех колец");
        Ring(kFilm, 0, "first band", combination, "", "мкФ",
            {kEmpty, "Коричневый I:0", "Красный I:0", "Оранжевый I:0", "Желтый I:0",
                "Голубой I:0"});
        Ring(kFilm, 1, "second band", combination, "", "",
            {kEmpty, "Черный I:0", "Зеленый I:0", "Красный I:0", "Оранжевый I:0", "Фиолетовый I:0",
                "Серый I:0"});
        Ring(kFilm, 2, "third band", combination, "", "",
            {kEmpty, "Оранжевый I:0", "Желтый I:0", "Зеленый I:0"});
        Ring(kFilm, 3, "tolerance", "Допуск", "±", "%", {kEmpty, "Черный I:20", "Белый I:10"});
        Ring(kFilm, 4, "voltage", "Напряжение", "", "В", {kEmpty, "Желтый I:400", "Красный I:250"});

        DigitRings(kInductor, 2);
        Ring(kInductor, 2, "multiplier", "Множитель", "", "мкГн",
            {kEmpty, "Серебристый C:0.01", "Золотистый C:0.1", "Черный I:1", "Коричневый I:10",
                "Красный I:100", "Оранжевый D:1000"});
        Ring(kInductor, 3, "tolerance", "Допуск", "±", "%",
            {kEmpty, "Серебристый I:10", "Золотистый I:5", "Черный I:20"});
    }

    void rings()
    {
        QFETCH(int, scheme);
        CheckRing(scheme, kSchemes[scheme].rings);
    }

    void valueText_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        const QChar point = u'.', comma = u',';

        Text(kCap1, "brown multiplier", point, 2, 2, "10мкФ");
        Text(kCap1, "white multiplier", point, 2, 5, "0.1мкФ");
        Text(kCap1, "white multiplier, comma", comma, 2, 5, "0,1мкФ");
        Text(kCap1, "green voltage", point, 3, 3, "16В");
        Text(kCap1, "yellow voltage, comma", comma, 3, 2, "6,3В");
        Text(kCap1, "empty entry", point, 3, 0, "Не определено");

        Text(kCap2, "silver multiplier", point, 3, 1, "0.01");
        Text(kCap2, "silver multiplier, comma", comma, 3, 1, "0,01");
        Text(kCap2, "gold multiplier, comma", comma, 3, 2, "0,1");
        Text(kCap2, "grey multiplier, comma", comma, 3, 11, "100000000");
        Text(kCap2, "gold tolerance", point, 4, 2, "±5%");
        Text(kCap2, "white tolerance", point, 4, 7, "+80/-20%");
        Text(kCap2, "no tolerance", point, 4, 0, "Не определено");
        Text(kCap2, "black group", point, 5, 2, "NPO");
        Text(kCap2, "no group", point, 5, 0, "Не определено");

        Text(kCap3, "grey digits", point, 0, 9, "47пФ");
        Text(kCap3, "grey tolerance", point, 2, 9, "-20..+80%");
        Text(kCap3, "brown voltage", point, 3, 2, "6.3В");
        Text(kCap3, "brown voltage, comma", comma, 3, 2, "6,3В");
        Text(kCap3, "green voltage, a text", comma, 3, 6, "20/25В");
        Text(kCap3, "orange tolerance keeps its point", comma, 2, 4, "0.25пФ");
        Text(kCap3, "grey multiplier, comma", comma, 1, 9, "0,01");
        Text(kCap3, "empty entry", point, 3, 0, "Не определено");

        Text(kFilm, "first band", point, 0, 1, "0мкФ");
        Text(kFilm, "second band", point, 1, 6, "0");
        Text(kFilm, "third band", point, 2, 3, "0");
        Text(kFilm, "black tolerance", point, 3, 1, "±20%");
        Text(kFilm, "white tolerance", point, 3, 2, "±10%");
        Text(kFilm, "yellow voltage", point, 4, 1, "400В");
        Text(kFilm, "red voltage", point, 4, 2, "250В");
        Text(kFilm, "empty entry", point, 3, 0, "Не определено");

        Text(kInductor, "gold multiplier", point, 2, 2, "0.1мкГн");
        Text(kInductor, "gold multiplier, comma", comma, 2, 2, "0,1мкГн");
        Text(kInductor, "silver multiplier, comma", comma, 2, 1, "0,01мкГн");
        Text(kInductor, "orange multiplier", point, 2, 6, "1000мкГн");
        Text(kInductor, "gold tolerance", point, 3, 2, "±5%");
        Text(kInductor, "empty tolerance", point, 3, 0, "Не определено");
    }

    void valueText()
    {
        QFETCH(int, scheme);
        CheckValueText(scheme);
    }

    void packages_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("body");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("minRings");
        QTest::addColumn<QPoint>("base");
        QTest::addColumn<QList<QPoint>>("points");
        const QSize low(230, 50), high(230, 100);

        Package(kGost, "long", 0, low, 3, {45, 24},
            {{55, 24}, {80, 24}, {100, 24}, {120, 24}, {140, 24}, {170, 24}});
        Package(kGost, "short, three bands", 1, QSize(150, 50), 3, {80, 24},
            {{50, 24}, {70, 24}, {100, 24}});
        Package(kGost, "short, five bands", 2, QSize(150, 50), 5, {70, 24},
            {{40, 24}, {60, 24}, {80, 24}, {100, 24}, {120, 24}});

        Package(kPhilips, "long", 0, low, 4, {45, 24},
            {{55, 24}, {80, 24}, {100, 24}, {120, 24}, {140, 24}, {170, 24}});

        Package(kPanasonic, "long", 0, low, 4, {45, 24},
            {{55, 24}, {80, 24}, {100, 24}, {120, 24}, {170, 24}});

        Package(kCap1, "halves and dot", 0, high, 3, {1, 1}, {{60, 50}, {130, 50}, {100, 50}});
        Package(kCap1, "three bands and dot", 1, high, 4, {1, 1},
            {{60, 50}, {100, 50}, {115, 66}, {130, 50}});

        Package(kCap2, "drop", 0, low, 3, {40, 25}, {{50, 25}, {60, 25}, {80, 25}});
        Package(kCap2, "box, dots on top", 1, high, 4, {150, 50},
            {{100, 32}, {115, 32}, {130, 32}, {127, 63}});
        Package(kCap2, "box, dots in front", 2, high, 4, {70, 50},
            {{100, 80}, {110, 60}, {130, 80}, {140, 60}});
        Package(kCap2, "bead", 3, high, 4, {60, 50}, {{75, 50}, {90, 50}, {105, 50}, {120, 50}});
        Package(kCap2, "axial", 4, low, 4, {45, 24},
            {{60, 24}, {80, 24}, {100, 24}, {120, 24}, {140, 24}, {170, 24}});

        Package(
            kCap3, "green box", 0, high, 4, {120, 50}, {{85, 50}, {110, 50}, {135, 50}, {160, 50}});
        Package(kCap3, "disc with bands", 1, high, 4, {65, 50},
            {{75, 50}, {90, 50}, {105, 50}, {120, 50}});
        Package(kCap3, "disc with dots", 2, high, 4, {65, 50},
            {{75, 60}, {74, 40}, {90, 25}, {115, 25}});

        Package(kFilm, "orange disc", 0, high, 5, {65, 50},
            {{75, 50}, {85, 50}, {100, 50}, {110, 50}, {125, 50}});
        Package(kFilm, "grey block", 1, high, 5, {140, 50},
            {{65, 50}, {80, 50}, {95, 50}, {110, 50}, {125, 50}});

        Package(kInductor, "moulded", 0, high, 3, {130, 50}, {{60, 50}, {105, 50}, {170, 50}});
        Package(kInductor, "three bands", 1, high, 3, {90, 50}, {{70, 50}, {110, 50}, {160, 50}});
        Package(kInductor, "four bands", 2, high, 4, {115, 50},
            {{70, 50}, {100, 50}, {130, 50}, {160, 50}});
        Package(kInductor, "waisted", 3, high, 4, {115, 50},
            {{60, 50}, {100, 50}, {135, 50}, {170, 50}});
        Package(
            kInductor, "disc", 4, high, 4, {100, 50}, {{60, 70}, {60, 30}, {115, 30}, {115, 70}});
    }

    void packages()
    {
        QFETCH(int, scheme);
        CheckPackage(scheme);
    }

    // The schemes whose handler sets the ring count: a count the packages do not show is taken
    // as the most rings.
    void ringCount_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("visible"); // ring 0 first

        Count(kGost, "0", 0, 6, "111111");
        Count(kGost, "2", 2, 6, "111111");
        Count(kGost, "3", 3, 3, "110100");
        Count(kGost, "4", 4, 4, "110110");
        Count(kGost, "5", 5, 5, "111110");
        Count(kGost, "6", 6, 6, "111111");
        Count(kGost, "7", 7, 6, "111111");

        Count(kPhilips, "0", 0, 6, "111111");
        Count(kPhilips, "2", 2, 6, "111111");
        Count(kPhilips, "3, below the package", 3, 6, "111111");
        Count(kPhilips, "4", 4, 4, "110110");
        Count(kPhilips, "5", 5, 5, "111110");
        Count(kPhilips, "6", 6, 6, "111111");
        Count(kPhilips, "7", 7, 6, "111111");

        Count(kPanasonic, "0", 0, 5, "11111");
        Count(kPanasonic, "2", 2, 5, "11111");
        Count(kPanasonic, "3, below the package", 3, 5, "11111");
        Count(kPanasonic, "4", 4, 4, "11101");
        Count(kPanasonic, "5", 5, 5, "11111");
        Count(kPanasonic, "6", 6, 5, "11111");
        Count(kPanasonic, "7", 7, 5, "11111");

        Count(kCap2, "0", 0, 6, "111111");
        Count(kCap2, "2", 2, 6, "111111");
        Count(kCap2, "3", 3, 3, "110100");
        Count(kCap2, "4", 4, 4, "110110");
        Count(kCap2, "5", 5, 5, "110111");
        Count(kCap2, "6", 6, 6, "111111");
        Count(kCap2, "7", 7, 6, "111111");
        Count(kCap2, "255", 255, 6, "111111");

        // Capacitor variant 1 and the inductor share one handler: rings 0 to 2 always take part,
        // ring 3 only with four rings; a count outside 3 and 4 is taken as four.
        for (const int scheme : {kCap1, kInductor}) {
            Count(scheme, "0", 0, 4, "1111");
            Count(scheme, "2", 2, 4, "1111");
            Count(scheme, "3", 3, 3, "1110");
            Count(scheme, "4", 4, 4, "1111");
            Count(scheme, "5", 5, 4, "1111");
            Count(scheme, "6", 6, 4, "1111");
            Count(scheme, "7", 7, 4, "1111");
            Count(scheme, "255", 255, 4, "1111");
        }
    }

    void ringCount()
    {
        QFETCH(int, scheme);
        CheckRingCount(scheme, kSchemes[scheme].minRings, kSchemes[scheme].maxRings);
    }

    // Capacitor variant 3 and the film capacitor share the handler of schemes whose rings all
    // take part at every count: whatever count it is asked for, it leaves the stored count and
    // each ring's flag as it finds them, as built or otherwise.
    void ringCountChangesNothing_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("visible");
        Count(kCap3, "as built, 0", 0, 0, "1111");
        Count(kCap3, "as built, 2", 2, 0, "1111");
        Count(kCap3, "as built, 4", 4, 0, "1111");
        Count(kCap3, "as built, 7", 7, 0, "1111");
        Count(kCap3, "count 3, ring 2 hidden, 4", 4, 3, "1101");
        Count(kCap3, "count 4, all hidden, 255", 255, 4, "0000");
        Count(kFilm, "as built, 0", 0, 0, "11111");
        Count(kFilm, "as built, 2", 2, 0, "11111");
        Count(kFilm, "as built, 5", 5, 0, "11111");
        Count(kFilm, "as built, 7", 7, 0, "11111");
        Count(kFilm, "count 6, ring 0 hidden, 5", 5, 6, "01111");
        Count(kFilm, "count 3, rings 1 and 3 hidden, 4", 4, 3, "10101");
    }

    void ringCountChangesNothing()
    {
        QFETCH(int, scheme);
        QFETCH(int, count);
        QFETCH(int, stored);
        QFETCH(QString, visible);
        TElement& element = *(*ElemList)[scheme];
        element.RingCount = static_cast<quint8>(stored);
        for (int r = 0; r < element.Rings.Count(); ++r)
            element.Rings[r]->Visible = visible[r] == u'1';
        element.OnRings(scheme, static_cast<quint8>(count));
        const int storedAfter = element.RingCount;
        const QString visibleAfter = VisibleRings(scheme);
        // Back as built for the tests that follow.
        element.RingCount = 0;
        for (int r = 0; r < element.Rings.Count(); ++r)
            element.Rings[r]->Visible = true;
        QCOMPARE(storedAfter, stored);
        QCOMPARE(visibleAfter, visible);
    }
};

QTEST_GUILESS_MAIN(TestSchemes)
#include "tst_schemes.moc"
