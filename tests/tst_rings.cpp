// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResUtil.h"

#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(TValue)

namespace {

// A ring as a builder makes it: empty entry first, then the given colours.
std::unique_ptr<TColList> MakeRing(const char* prefix, const char* suffix,
    std::initializer_list<std::pair<quint8, TValue>> colours)
{
    auto ring = std::make_unique<TColList>();
    ring->Caption = QStringLiteral("Допуск");
    ring->Prefix = QString::fromUtf8(prefix);
    ring->Suffix = QString::fromUtf8(suffix);
    ring->Visible = true;
    ring->Add(std::make_unique<TRingCol>(pcNone, TValue(qint32(-1))));
    for (const auto& [kind, value] : colours)
        ring->Add(std::make_unique<TRingCol>(kind, value));
    return ring;
}

} // namespace

class TestRings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void valueText_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<TValue>("value");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        const TValue half(TCurrency {5000});
        QTest::newRow("integer percent") << "±"
                                         << "%" << TValue(qint32(5)) << "±5%"
                                         << "±5%";
        QTest::newRow("currency percent") << "±"
                                          << "%" << half << "±0.5%"
                                          << "±0,5%";
        QTest::newRow("bare integer") << ""
                                      << "" << TValue(qint32(7)) << "7"
                                      << "7";
        QTest::newRow("bare double") << ""
                                     << "" << TValue(1000000.0) << "1000000"
                                     << "1000000";
        QTest::newRow("integer -1 is undefined") << "±"
                                                 << "%" << TValue(qint32(-1)) << "Не определено"
                                                 << "Не определено";
        QTest::newRow("double -1 is undefined") << "±"
                                                << "%" << TValue(-1.0) << "Не определено"
                                                << "Не определено";
        QTest::newRow("string -1 is undefined")
            << ""
            << "" << TValue(QStringLiteral("-1")) << "Не определено"
            << "Не определено";
        QTest::newRow("string") << ""
                                << "В" << TValue(QStringLiteral("63")) << "63В"
                                << "63В";
    }

    void valueText()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        QFETCH(TValue, value);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        const auto ring = MakeRing(
            prefix.toUtf8().constData(), suffix.toUtf8().constData(), {{pcGreen, value}});
        SetDecimalSeparator(QLatin1Char('.'));
        QCOMPARE(ring->ValueText(1), point);
        QCOMPARE(ring->ValueText(0), QStringLiteral("Не определено"));
        SetDecimalSeparator(QLatin1Char(','));
        QCOMPARE(ring->ValueText(1), comma);
    }

    void indexOfName_data()
    {
        QTest::addColumn<int>("ring");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fallback");
        QTest::addColumn<int>("index");
        QTest::newRow("black in the multiplier") << 3 << "Черный" << 0 << 3;
        QTest::newRow("no black in the first digit") << 0 << "Черный" << 0 << 0;
        QTest::newRow("black in the second digit") << 1 << "Черный" << 0 << 1;
        QTest::newRow("case matters") << 3 << "черный" << 0 << 0;
        QTest::newRow("no trimming") << 3 << "Черный " << 7 << 7;
        QTest::newRow("the empty entry") << 0 << " " << 5 << 0;
        QTest::newRow("empty entry of the last ring") << 5 << " " << 5 << 0;
        QTest::newRow("empty name is no colour") << 2 << "" << 4 << 4;
        QTest::newRow("white, last of the multiplier") << 3 << "Белый" << 0 << 12;
    }

    void indexOfName()
    {
        QFETCH(int, ring);
        QFETCH(QString, name);
        QFETCH(int, fallback);
        QFETCH(int, index);
        QCOMPARE((*ElemList)[0]->Rings[ring]->IndexOfName(name, fallback), index);
    }

    void emptyListGivesTheDefault()
    {
        const TColList ring;
        QCOMPARE(ring.IndexOfName(QStringLiteral(" "), 3), 3);
    }

    void newRingIsNotVisible()
    {
        const TColList ring;
        QVERIFY(!ring.Visible);
        QVERIFY(ring.Caption.isEmpty() && ring.Prefix.isEmpty() && ring.Suffix.isEmpty());
        QCOMPARE(ring.Count(), 0);
    }

    void appendReturnsTheIndex()
    {
        TRings rings;
        QCOMPARE(rings.Add(std::make_unique<TColList>()), 0);
        QCOMPARE(rings.Add(MakeRing("", "", {{pcRed, TValue(qint32(2))}})), 1);
        QCOMPARE(rings.Count(), 2);
        QCOMPARE(rings[1]->Count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestRings)
#include "tst_rings.moc"
