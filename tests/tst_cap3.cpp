// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestSupport.h"

#include <QTest>

namespace {

int Scheme()
{
    return SchemeIndex(QStringLiteral("3 вариант"));
}

int Film()
{
    return SchemeIndex(QStringLiteral("Пленочный (5 пол.)"));
}

} // namespace

class TestCap3 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        BuildElemList();
        QVERIFY(Scheme() >= 0);
        QVERIFY(Film() >= 0);
    }
    void cleanupTestCase() { FreeElemList(); }
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void packageRange()
    {
        const TElement& scheme = *(*ElemList)[Scheme()];
        QCOMPARE(scheme.Rings.Count(), 4);
        QCOMPARE(scheme.LastBody(), 2);
        QCOMPARE(scheme.MinRings(), 4);
        QCOMPARE(scheme.MaxRings(), 4);
    }

    void rings_data()
    {
        RingColumns(0);
        const QString empty = QStringLiteral("  I:-1");
        QTest::newRow("both digits")
            << 0 << "1-я и 2-я цифры"
            << ""
            << "пФ"
            << QStringList {empty, "Черный I:10", "Коричневый I:12", "Красный I:15",
                   "Оранжевый I:18", "Желтый I:22", "Зеленый I:27", "Голубой I:33",
                   "Фиолетовый I:39", "Серый I:47", "Белый I:56", "Серебристый I:68",
                   "Золотистый I:82"};
        QTest::newRow("multiplier")
            << 1 << "Множитель"
            << ""
            << ""
            << QStringList {empty, "Черный I:1", "Коричневый I:10", "Красный I:100",
                   "Оранжевый D:1000", "Желтый D:10000", "Зеленый D:100000", "Голубой D:1000000",
                   "Фиолетовый D:10000000", "Серый C:0.01", "Белый C:0.1"};
        QTest::newRow("tolerance")
            << 2 << "Допуск"
            << ""
            << ""
            << QStringList {empty, "Черный S:±20%", "Коричневый S:±1%", "Красный S:±2%",
                   "Оранжевый S:0.25пФ", "Желтый S:0.5пФ", "Зеленый S:±5%", "Голубой S:±1%",
                   "Фиолетовый S:-20..+50%", "Серый S:-20..+80%", "Белый S:±10%",
                   "Золотистый S:±5%"};
        QTest::newRow("voltage") << 3 << "Напряжение"
                                 << ""
                                 << "В"
                                 << QStringList {empty, "Черный I:4", "Коричневый C:6.3",
                                        "Красный I:10", "Оранжевый I:16", "Желтый I:40",
                                        "Зеленый S:20/25", "Голубой S:30/32", "Серый C:3.2",
                                        "Белый I:63", "Серебристый C:2.5", "Золотистый C:1.6"};
    }

    void rings()
    {
        CheckRing(Scheme(), 4);
        if (QTest::currentTestFailed())
            return;
        // Every ring always takes part.
        QFETCH(int, ring);
        QVERIFY((*ElemList)[Scheme()]->Rings[ring]->Visible);
    }

    void valueText_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        const QChar point = u'.', comma = u',';
        QTest::newRow("grey digits") << point << 0 << 9 << "47пФ";
        QTest::newRow("grey tolerance") << point << 2 << 9 << "-20..+80%";
        QTest::newRow("brown voltage") << point << 3 << 2 << "6.3В";
        QTest::newRow("brown voltage, comma") << comma << 3 << 2 << "6,3В";
        QTest::newRow("green voltage, a text") << comma << 3 << 6 << "20/25В";
        QTest::newRow("orange tolerance keeps its point") << comma << 2 << 4 << "0.25пФ";
        QTest::newRow("grey multiplier, comma") << comma << 1 << 9 << "0,01";
        QTest::newRow("empty entry") << point << 3 << 0 << "Не определено";
    }

    void valueText() { CheckValueText(Scheme()); }

    void packages_data()
    {
        QTest::addColumn<int>("body");
        QTest::addColumn<QPoint>("base");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::newRow("green box")
            << 0 << QPoint(120, 50) << QList<QPoint> {{85, 50}, {110, 50}, {135, 50}, {160, 50}};
        QTest::newRow("disc with bands")
            << 1 << QPoint(65, 50) << QList<QPoint> {{75, 50}, {90, 50}, {105, 50}, {120, 50}};
        QTest::newRow("disc with dots")
            << 2 << QPoint(65, 50) << QList<QPoint> {{75, 60}, {74, 40}, {90, 25}, {115, 25}};
    }

    void packages() { CheckPackage(Scheme(), {.size = QSize(230, 100), .minRings = 4}); }

    // The handler that both this scheme and the film capacitor scheme use: every ring always
    // takes part, so whatever count it is asked for, it leaves the stored count and each ring's
    // flag as it finds them, as built or otherwise.
    void ringCount_data()
    {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("visible");
        QTest::newRow("capacitor, as built, 0") << Scheme() << 0 << 0 << "1111";
        QTest::newRow("capacitor, as built, 2") << Scheme() << 2 << 0 << "1111";
        QTest::newRow("capacitor, as built, 4") << Scheme() << 4 << 0 << "1111";
        QTest::newRow("capacitor, as built, 7") << Scheme() << 7 << 0 << "1111";
        QTest::newRow("capacitor, count 3, ring 2 hidden, 4") << Scheme() << 4 << 3 << "1101";
        QTest::newRow("capacitor, count 4, all hidden, 255") << Scheme() << 255 << 4 << "0000";
        QTest::newRow("film, as built, 0") << Film() << 0 << 0 << "11111";
        QTest::newRow("film, as built, 2") << Film() << 2 << 0 << "11111";
        QTest::newRow("film, as built, 5") << Film() << 5 << 0 << "11111";
        QTest::newRow("film, as built, 7") << Film() << 7 << 0 << "11111";
        QTest::newRow("film, count 6, ring 0 hidden, 5") << Film() << 5 << 6 << "01111";
        QTest::newRow("film, count 3, rings 1 and 3 hidden, 4") << Film() << 4 << 3 << "10101";
    }

    void ringCount()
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

    void decode_data()
    {
        DecodeColumns();
        const QChar point = u'.', comma = u',';
        QTest::newRow("yellow orange black red")
            << point << 4 << Sel {5, 4, 1, 3, 0, 0} << "  22.00 нФ  10В\n\rДопуск:  ±20%";
        QTest::newRow("grey brown green orange")
            << point << 4 << Sel {9, 2, 6, 4, 0, 0} << " 470.00 пФ  16В\n\rДопуск:  ±5%";
        QTest::newRow("black red brown brown")
            << point << 4 << Sel {1, 3, 2, 2, 0, 0} << "   1.00 нФ  6.3В\n\rДопуск:  ±1%";
        QTest::newRow("gold violet violet green")
            << point << 4 << Sel {12, 8, 8, 6, 0, 0} << " 820.00 мкФ  20/25В\n\rДопуск:  -20..+50%";
        QTest::newRow("violet grey orange grey")
            << point << 4 << Sel {8, 9, 4, 8, 0, 0} << "   0.39 пФ  3.2В\n\rДопуск:  0.25пФ";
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
        QTest::newRow("multiplier 100")
            << point << 4 << Sel {10, 3, 7, 5, 0, 0} << "   5.60 нФ  40В\n\rДопуск:  ±1%";
        QTest::newRow("multiplier 10000")
            << point << 4 << Sel {6, 5, 3, 9, 0, 0} << " 270.00 нФ  63В\n\rДопуск:  ±2%";
        QTest::newRow("multiplier 100000")
            << point << 4 << Sel {2, 6, 11, 10, 0, 0} << "   1.20 мкФ  2.5В\n\rДопуск:  ±5%";
        QTest::newRow("multiplier 1000000")
            << point << 4 << Sel {7, 7, 1, 3, 0, 0} << "  33.00 мкФ  10В\n\rДопуск:  ±20%";
        QTest::newRow("multiplier 10000000")
            << point << 4 << Sel {1, 8, 1, 1, 0, 0} << " 100.00 мкФ  4В\n\rДопуск:  ±20%";
        QTest::newRow("comma: black red brown brown")
            << comma << 4 << Sel {1, 3, 2, 2, 0, 0} << "   1,00 нФ  6,3В\n\rДопуск:  ±1%";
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
        QTest::newRow("four selections only")
            << point << 4 << Sel {5, 4, 1, 3} << "  22.00 нФ  10В\n\rДопуск:  ±20%";
        const QString missing = QStringLiteral("Не хватает данных");
        QTest::newRow("no digits") << point << 4 << Sel {0, 4, 1, 3, 0, 0} << missing;
        QTest::newRow("no multiplier") << point << 4 << Sel {5, 0, 1, 3, 0, 0} << missing;
        QTest::newRow("no tolerance") << point << 4 << Sel {5, 4, 0, 3, 0, 0} << missing;
        QTest::newRow("no voltage") << point << 4 << Sel {5, 4, 1, 0, 0, 0} << missing;
        QTest::newRow("nothing chosen") << point << 4 << Sel {0, 0, 0, 0, 0, 0} << missing;
        QTest::newRow("selections end before the voltage")
            << point << 4 << Sel {5, 4, 1} << missing;
        QTest::newRow("entry past the end of the voltage ring")
            << point << 4 << Sel {5, 4, 1, 12, 0, 0} << missing;
    }

    void decode() { CheckDecode(Scheme()); }
};

QTEST_GUILESS_MAIN(TestCap3)
#include "tst_cap3.moc"
