// SPDX-License-Identifier: GPL-3.0-or-later
// The result as one line to copy: the value line as shown, then the colours that make it.
#include "TestSupport.h"

#include <QTest>

class TestResultLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }

    void line_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("colours"); // per ring row; empty: the empty entry
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("line");

        const QString gost = QStringLiteral("ГОСТ175-72 и Публикация 62 IEC");
        const QString film = QStringLiteral("Пленочный (5 пол.)");
        // At four rings the third digit and the temperature coefficient do not take part:
        // their colours are left out.
        QTest::newRow("four rings")
            << gost << 4
            << QStringList {"Желтый", "Фиолетовый", "Белый", "Красный", "Золотистый", "Коричневый"}
            << "  4.7 кOm ±5%\n\r"
            << "4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый";
        QTest::newRow("second line joined")
            << gost << 6
            << QStringList {"Красный", "Красный", "Черный", "Черный", "Коричневый", "Коричневый"}
            << "220.0 Om ±1%\n\r±100ppm/°C"
            << "220.0 Om ±1% ±100ppm/°C — Красный, Красный, Черный, Черный, Коричневый, "
               "Коричневый";
        QTest::newRow("incomplete")
            << gost << 4 << QStringList {"Желтый", "Фиолетовый", "", "Красный", "", ""}
            << "Не хватает данных"
            << "";
        QTest::newRow("one line, blanks inside kept")
            << film << 5 << QStringList {"Желтый", "Фиолетовый", "Желтый", "Белый", "Красный"}
            << "0.47мкФ  250В  ±10%"
            << "0.47мкФ  250В  ±10% — Желтый, Фиолетовый, Желтый, Белый, Красный";
        QTest::newRow("no such combination")
            << film << 5 << QStringList {"Коричневый", "Красный", "Оранжевый", "Черный", "Желтый"}
            << "Недопустимая комбинация"
            << "Недопустимая комбинация — Коричневый, Красный, Оранжевый, Черный, Желтый";
    }

    void line()
    {
        QFETCH(QString, scheme);
        QFETCH(int, count);
        QFETCH(QStringList, colours);
        QFETCH(QString, shown);
        QFETCH(QString, line);
        const int index = SchemeIndex(scheme);
        QVERIFY(index >= 0);
        TElement& element = *(*ElemList)[index];
        element.OnRings(index, static_cast<quint8>(count));
        QList<int> sel(6, 0);
        for (int i = 0; i < colours.size(); ++i) {
            if (colours[i].isEmpty())
                continue;
            sel[i] = element.Rings[i]->IndexOfName(colours[i], -1);
            QVERIFY2(sel[i] > 0, qPrintable(colours[i]));
        }
        QCOMPARE(ResultLine(element, sel, shown), line);
    }
};

QTEST_MAIN(TestResultLine)
#include "tst_resultline.moc"
