// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResUtil.h"

#include <QTest>

// Checks the global scheme list that BuildElemList creates and FreeElemList releases, along with
// the ring-count rules and the theory texts of its schemes. Each test row gets a newly built list,
// because some tests change a scheme or replace the list itself. Only bodysRange works on a
// container of its own, filled with made-up bodies to try the minimum and maximum search on orders
// chosen for it.
class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    // Rebuilding for each row keeps a ring count stored by setRingCount out of the next row and
    // out of the check that RingCount starts at 0.
    void init() { BuildElemList(); }
    void cleanup() { FreeElemList(); }

    void schemesInOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("name");
        QTest::newRow("0") << 0 << "Резистор"
                           << "ГОСТ175-72 и Публикация 62 IEC";
    }

    void schemesInOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, group);
        QFETCH(QString, name);
        // Checked first, as the next line indexes the list.
        QVERIFY(index < ElemList->Count());
        const TElement& scheme = *(*ElemList)[index];
        QCOMPARE(scheme.Group, group);
        QCOMPARE(scheme.Name, name);
        QCOMPARE(int(scheme.RingCount), 0);
        QVERIFY(scheme.OnValue != nullptr && scheme.OnRings != nullptr);
    }

    void schemeCount() { QCOMPARE(ElemList->Count(), 8); }

    void freeAndBuildAgain()
    {
        // The list from init goes first. The one built below is left standing for cleanup to free.
        FreeElemList();
        QVERIFY(ElemList == nullptr);
        BuildElemList();
        QVERIFY(ElemList != nullptr);
        QCOMPARE(ElemList->Count(), 8);
    }

    void setRingCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("stored");
        QTest::newRow("inside") << 4 << 4;
        QTest::newRow("lowest") << 3 << 3;
        QTest::newRow("highest") << 6 << 6;
        // A count outside 3 to 6 becomes 6 on either side; 2 is not raised to the nearer limit 3.
        QTest::newRow("below goes to the largest") << 2 << 6;
        QTest::newRow("above") << 7 << 6;
        QTest::newRow("zero") << 0 << 6;
        // The largest number a quint8 holds.
        QTest::newRow("255") << 255 << 6;
    }

    void setRingCount()
    {
        QFETCH(int, count);
        QFETCH(int, stored);
        // Scheme 0 takes 3 to 6 rings, as ringRange confirms; the expected values depend on that.
        TElement& scheme = *(*ElemList)[0];
        scheme.SetRingCount(static_cast<quint8>(count));
        QCOMPARE(int(scheme.RingCount), stored);
    }

    void ringRange()
    {
        const TElement& scheme = *(*ElemList)[0];
        QCOMPARE(scheme.LastBody(), 2);
        QCOMPARE(scheme.MinRings(), 3);
        QCOMPARE(scheme.MaxRings(), 6);
    }

    void bodysRange_data()
    {
        // Body i gets the minimum minRings[i] and points[i] fill points. The number of points is
        // what counts as its maximum.
        QTest::addColumn<QList<int>>("minRings");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("single body") << QList<int> {4} << QList<int> {5} << 4 << 5;
        // The minima 5, 3, 4 give 3 from the middle and the points 5, 3, 6 give 6 from the end, so
        // looking at the first body alone would fail.
        QTest::newRow("smallest minimum is not the first")
            << QList<int> {5, 3, 4} << QList<int> {5, 3, 6} << 3 << 6;
        QTest::newRow("largest count is the first")
            << QList<int> {3, 5} << QList<int> {6, 5} << 3 << 6;
    }

    void bodysRange()
    {
        QFETCH(QList<int>, minRings);
        QFETCH(QList<int>, points);
        QFETCH(int, min);
        QFETCH(int, max);
        TBodys bodys;
        for (qsizetype i = 0; i < minRings.size(); ++i) {
            // Add takes over ownership and returns the new body's index, which is then used to
            // fill it.
            const int b = bodys.Add(std::make_unique<TBody>(minRings[i], 0, 0));
            QCOMPARE(b, int(i));
            for (int p = 0; p < points[i]; ++p)
                bodys[b]->Add(std::make_unique<TRPoint>(p, 0));
        }
        QCOMPARE(bodys.MinRings(), min);
        QCOMPARE(bodys.MaxRings(), max);
    }

    // Variant 2 opens with the same line as variant 1.
    void capacitorVariantsShareTheirOpening()
    {
        QCOMPARE((*ElemList)[4]->Theory.first(), (*ElemList)[3]->Theory.first());
        QVERIFY((*ElemList)[3]->Theory.first().contains(QStringLiteral("конденсатор")));
    }

    void theoryEndsWithTheCitation()
    {
        const QString citation
            = QStringLiteral("(\"Маркировка радиоэлектронных компонентов\"; М, \"Додэка\", 1999.)");
        // Guards the expected text itself against an accidental edit.
        QCOMPARE(citation.size(), 63);
        for (int i = 0; i < ElemList->Count(); ++i) {
            const QStringList& theory = (*ElemList)[i]->Theory;
            // At least one paragraph has to stand before the citation.
            QVERIFY(theory.size() >= 2);
            QCOMPARE(theory.last(), citation);
            // Stops before the last entry, the citation, which has no indent.
            for (qsizetype l = 0; l + 1 < theory.size(); ++l) {
                // The indent is exactly five blanks: a sixth fails the test as well.
                QVERIFY2(
                    theory[l].startsWith(QStringLiteral("     ")) && !theory[l].at(5).isSpace(),
                    qPrintable(theory[l]));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
