#include "Schemes.h"
#include "TestSupport.h"

#include <QTest>
#include <vector>

namespace {

int Scheme()
{
    return SchemeIndex(QStringLiteral("1 вариант"));
}

int Inductor()
{
    return SchemeIndex(QStringLiteral("Публикация 62 IEC"));
}

QRgb At(const QImage& image, QPoint p)
{
    return image.pixel(p) | 0xFF000000u;
}

// Bounding box of the 4-connected area of one colour around `start`, and the colours of the
// pixels bordering it.
struct Area
{
    QRect box;
    QSet<QRgb> border;
};

Area AreaAt(const QImage& image, QPoint start)
{
    const QRgb colour = At(image, start);
    QSet<QPoint> seen {start};
    std::vector<QPoint> todo {start};
    Area area {QRect(start, start), {}};
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        area.box |= QRect(p, p);
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (!image.valid(n) || seen.contains(n))
                continue;
            if (At(image, n) == colour) {
                seen.insert(n);
                todo.push_back(n);
            } else {
                area.border.insert(At(image, n));
            }
        }
    }
    return area;
}

} // namespace

class TestCap1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        BuildElemList();
        QVERIFY(Scheme() >= 0);
        QVERIFY(Inductor() >= 0);
    }
    void cleanupTestCase() { FreeElemList(); }
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void record()
    {
        const TElement& scheme = *(*ElemList)[Scheme()];
        QCOMPARE(scheme.Group, QStringLiteral("Конденсатор"));
        QVERIFY(scheme.OnRings == RingsThreeFour);
        QVERIFY(scheme.OnValue == ValueCap1);
        QCOMPARE(scheme.LastBody(), 1);
        QCOMPARE(scheme.MinRings(), 3);
        QCOMPARE(scheme.MaxRings(), 4);
    }

    void rings_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("entries");
        const QString empty = QStringLiteral("  I:-1");
        QTest::newRow("first digit")
            << 0 << "1-я цифра"
            << ""
            << ""
            << QStringList {empty, "Коричневый I:1", "Красный I:2", "Оранжевый I:3", "Желтый I:4",
                   "Зеленый I:5", "Голубой I:6", "Фиолетовый I:7", "Серый I:8", "Белый I:9"};
        QTest::newRow("second digit")
            << 1 << "2-я цифра"
            << ""
            << ""
            << QStringList {empty, "Черный I:0", "Коричневый I:1", "Красный I:2", "Оранжевый I:3",
                   "Желтый I:4", "Зеленый I:5", "Голубой I:6", "Фиолетовый I:7", "Серый I:8",
                   "Белый I:9"};
        QTest::newRow("multiplier") << 2 << "Множитель"
                                    << ""
                                    << "мкФ"
                                    << QStringList {empty, "Черный I:1", "Коричневый I:10",
                                           "Красный I:100", "Серый C:0.01", "Белый C:0.1"};
        QTest::newRow("voltage") << 3 << "Напряжение"
                                 << ""
                                 << "В"
                                 << QStringList {empty, "Черный I:10", "Желтый C:6.3",
                                        "Зеленый I:16", "Голубой I:20", "Серый I:25", "Белый I:3",
                                        "Розовый I:35"};
    }

    void rings() { CheckRing(Scheme(), 4); }

    void valueText_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("ring");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("brown multiplier") << QChar(u'.') << 2 << 2 << "10мкФ";
        QTest::newRow("white multiplier") << QChar(u'.') << 2 << 5 << "0.1мкФ";
        QTest::newRow("white multiplier, comma") << QChar(u',') << 2 << 5 << "0,1мкФ";
        QTest::newRow("green voltage") << QChar(u'.') << 3 << 3 << "16В";
        QTest::newRow("yellow voltage, comma") << QChar(u',') << 3 << 2 << "6,3В";
        QTest::newRow("empty entry") << QChar(u'.') << 3 << 0 << "Не определено";
    }

    void valueText() { CheckValueText(Scheme()); }

    void packages_data()
    {
        QTest::addColumn<int>("body");
        QTest::addColumn<int>("minRings");
        QTest::addColumn<QList<QPoint>>("points");
        QTest::newRow("halves and dot") << 0 << 3 << QList<QPoint> {{60, 50}, {130, 50}, {100, 50}};
        QTest::newRow("three bands and dot")
            << 1 << 4 << QList<QPoint> {{60, 50}, {100, 50}, {115, 66}, {130, 50}};
    }

    void packages() { CheckPackage(Scheme(), {.size = QSize(230, 100), .base = QPoint(1, 1)}); }

    // The extents of the grey ground around the body pixel and of each bead area; every bead
    // area is bordered by the outline alone, never by a lead or by the ground.
    void pictureAreas_data()
    {
        QTest::addColumn<int>("body");
        QTest::addColumn<QRect>("ground");
        QTest::addColumn<QList<QRect>>("areas");
        auto box
            = [](int x1, int x2, int y1, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
        QTest::newRow("halves and dot")
            << 0 << box(0, 229, 0, 61)
            << QList<QRect> {box(50, 96, 13, 89), box(98, 165, 13, 89), box(80, 115, 43, 64)};
        QTest::newRow("three bands and dot")
            << 1 << box(0, 229, 0, 99)
            << QList<QRect> {box(50, 76, 17, 85), box(78, 107, 13, 89), box(99, 124, 61, 77),
                   box(109, 165, 15, 87)};
    }

    void pictureAreas()
    {
        QFETCH(int, body);
        QFETCH(QRect, ground);
        QFETCH(QList<QRect>, areas);
        const TBody& b = *(*ElemList)[Scheme()]->Bodys[body];
        const QImage image = b.Picture.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(At(image, QPoint(b.BaseX, b.BaseY)), qRgb(192, 192, 192));
        QCOMPARE(AreaAt(image, QPoint(b.BaseX, b.BaseY)).box, ground);
        QCOMPARE(b.Count(), areas.size());
        for (int i = 0; i < b.Count(); ++i) {
            const QPoint p(b[i]->X, b[i]->Y);
            QCOMPARE(At(image, p), qRgb(0, 0, 255));
            const Area area = AreaAt(image, p);
            QCOMPARE(area.box, areas[i]);
            QCOMPARE(area.border, QSet<QRgb> {qRgb(0, 32, 192)});
        }
    }

    void theory()
    {
        const QStringList& theory = (*ElemList)[Scheme()]->Theory;
        QCOMPARE(theory.size(), 2);
        QVERIFY(theory[0].startsWith(QStringLiteral("     ")));
        QVERIFY(theory[0].contains(QStringLiteral("конденсатор")));
    }

    void ringCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("visible");
        QTest::newRow("0") << 0 << 4 << "1111";
        QTest::newRow("2") << 2 << 4 << "1111";
        QTest::newRow("3") << 3 << 3 << "1110";
        QTest::newRow("4") << 4 << 4 << "1111";
        QTest::newRow("5") << 5 << 4 << "1111";
        QTest::newRow("6") << 6 << 4 << "1111";
        QTest::newRow("7") << 7 << 4 << "1111";
    }

    void ringCount() { CheckRingCount(Scheme(), 3, 4); }

    // The handler serves two schemes and must change only the one whose index it is given.
    void ringCountActsOnTheIndexGiven_data()
    {
        QTest::addColumn<bool>("onInductor");
        QTest::newRow("capacitor") << false;
        QTest::newRow("inductor") << true;
    }

    void ringCountActsOnTheIndexGiven()
    {
        QFETCH(bool, onInductor);
        const int target = onInductor ? Inductor() : Scheme();
        const int other = onInductor ? Scheme() : Inductor();
        RingsThreeFour(Scheme(), 4);
        RingsThreeFour(Inductor(), 4);
        RingsThreeFour(target, 3);
        QCOMPARE(int((*ElemList)[target]->RingCount), 3);
        QCOMPARE(VisibleRings(target), QStringLiteral("1110"));
        QCOMPARE(int((*ElemList)[other]->RingCount), 4);
        QCOMPARE(VisibleRings(other), QStringLiteral("1111"));
        RingsThreeFour(target, 7);
        QCOMPARE(int((*ElemList)[target]->RingCount), 4);
        QCOMPARE(VisibleRings(target), QStringLiteral("1111"));
    }

    void decode_data()
    {
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("count");
        QTest::addColumn<Sel>("sel");
        QTest::addColumn<QString>("text");
        const QChar point = u'.', comma = u',';
        // Rows 4 and 5 hold stray entries: the scheme has no such rings.
        QTest::newRow("3: brown black black")
            << point << 3 << Sel {1, 1, 1, 0, 7, 9} << "  10.00 мкФ\n\r";
        QTest::newRow("4: brown black black green")
            << point << 4 << Sel {1, 1, 1, 3, 0, 0} << "  10.00 мкФ\n\r16В";
        QTest::newRow("3: yellow violet grey")
            << point << 3 << Sel {4, 8, 4, 0, 0, 0} << " 470.00 нФ\n\r";
        QTest::newRow("3: brown black grey, smallest")
            << point << 3 << Sel {1, 1, 4, 0, 0, 0} << " 100.00 нФ\n\r";
        QTest::newRow("3: white white grey")
            << point << 3 << Sel {9, 10, 4, 0, 0, 0} << " 990.00 нФ\n\r";
        // Exactly 1 µF stays in nanofarads; the next value up is in microfarads.
        QTest::newRow("3: brown black white, exactly 1")
            << point << 3 << Sel {1, 1, 5, 0, 0, 0} << "1000.00 нФ\n\r";
        QTest::newRow("3: brown brown white, 1.1")
            << point << 3 << Sel {1, 2, 5, 0, 0, 0} << "   1.10 мкФ\n\r";
        QTest::newRow("3: white white white")
            << point << 3 << Sel {9, 10, 5, 0, 0, 0} << "   9.90 мкФ\n\r";
        QTest::newRow("3: brown black brown")
            << point << 3 << Sel {1, 1, 2, 0, 0, 0} << " 100.00 мкФ\n\r";
        QTest::newRow("4: red red white white")
            << point << 4 << Sel {2, 3, 5, 6, 0, 0} << "   2.20 мкФ\n\r3В";
        QTest::newRow("4: white white red yellow, largest")
            << point << 4 << Sel {9, 10, 3, 2, 0, 0} << "9900.00 мкФ\n\r6.3В";
        QTest::newRow("4: black voltage")
            << point << 4 << Sel {1, 1, 1, 1, 0, 0} << "  10.00 мкФ\n\r10В";
        QTest::newRow("4: light blue voltage")
            << point << 4 << Sel {1, 1, 1, 4, 0, 0} << "  10.00 мкФ\n\r20В";
        QTest::newRow("4: grey voltage")
            << point << 4 << Sel {1, 1, 1, 5, 0, 0} << "  10.00 мкФ\n\r25В";
        QTest::newRow("4: pink voltage")
            << point << 4 << Sel {6, 9, 1, 7, 0, 0} << "  68.00 мкФ\n\r35В";
        QTest::newRow("3 colours ignore a voltage chosen before")
            << point << 3 << Sel {1, 1, 1, 3, 0, 0} << "  10.00 мкФ\n\r";
        QTest::newRow("comma: yellow violet grey")
            << comma << 3 << Sel {4, 8, 4, 0, 0, 0} << " 470,00 нФ\n\r";
        QTest::newRow("comma: red red white white")
            << comma << 4 << Sel {2, 3, 5, 6, 0, 0} << "   2,20 мкФ\n\r3В";
        QTest::newRow("comma: white white red yellow")
            << comma << 4 << Sel {9, 10, 3, 2, 0, 0} << "9900,00 мкФ\n\r6,3В";
        const QString missing = QStringLiteral("Не хватает данных");
        QTest::newRow("4: no voltage") << point << 4 << Sel {1, 1, 1, 0, 0, 0} << missing;
        QTest::newRow("first ring empty") << point << 3 << Sel {0, 1, 1, 3, 0, 0} << missing;
        QTest::newRow("second ring empty") << point << 4 << Sel {1, 0, 1, 3, 0, 0} << missing;
        QTest::newRow("no multiplier, 3") << point << 3 << Sel {1, 1, 0, 3, 0, 0} << missing;
        QTest::newRow("no multiplier, 4") << point << 4 << Sel {1, 1, 0, 3, 0, 0} << missing;
        QTest::newRow("selections end before the multiplier")
            << point << 3 << Sel {1, 1} << missing;
        QTest::newRow("selections end before the voltage")
            << point << 4 << Sel {1, 1, 1} << missing;
        QTest::newRow("selections end after the multiplier, 3")
            << point << 3 << Sel {1, 1, 1} << "  10.00 мкФ\n\r";
        QTest::newRow("multiplier entry past the end")
            << point << 3 << Sel {1, 1, 6, 0, 0, 0} << missing;
        QTest::newRow("voltage entry past the end")
            << point << 4 << Sel {1, 1, 1, 8, 0, 0} << missing;
    }

    void decode() { CheckDecode(Scheme()); }
};

QTEST_GUILESS_MAIN(TestCap1)
#include "tst_cap1.moc"
