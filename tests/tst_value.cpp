// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResUtil.h"

#include <QTest>

Q_DECLARE_METATYPE(TValue)

namespace {

enum class Kind { Integer, Double, Currency, String };

Kind KindOf(const TValue& v)
{
    if (v.IsInteger())
        return Kind::Integer;
    if (v.IsDouble())
        return Kind::Double;
    if (v.IsCurrency())
        return Kind::Currency;
    return Kind::String;
}

TValue Currency(qint64 units)
{
    return TValue(TCurrency {units});
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestValue : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetDecimalSeparator(QLatin1Char('.')); }

    void palette_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("color");
        QTest::newRow("silver") << 1 << 1 << "Серебристый" << 0x00C0C0C0u;
        QTest::newRow("gold") << 2 << 2 << "Золотистый" << 0x003399CCu;
        QTest::newRow("black") << 3 << 3 << "Черный" << 0x00000000u;
        QTest::newRow("brown") << 4 << 4 << "Коричневый" << 0x00336699u;
        QTest::newRow("red") << 5 << 5 << "Красный" << 0x000000FFu;
        QTest::newRow("orange") << 6 << 6 << "Оранжевый" << 0x00327FFFu;
        QTest::newRow("yellow") << 7 << 7 << "Желтый" << 0x0000FFFFu;
        QTest::newRow("green") << 8 << 8 << "Зеленый" << 0x00669966u;
        QTest::newRow("light blue") << 9 << 9 << "Голубой" << 0x00FFCC00u;
        QTest::newRow("violet") << 10 << 10 << "Фиолетовый" << 0x00800080u;
        QTest::newRow("grey is painted as silver") << 11 << 11 << "Серый" << 0x00C0C0C0u;
        QTest::newRow("white") << 12 << 12 << "Белый" << 0x00FFFFFFu;
        QTest::newRow("pink") << 13 << 13 << "Розовый" << 0x00C8B4FAu;
        QTest::newRow("empty entry") << 0 << 0 << " " << 0x00FFFFFFu;
        QTest::newRow("14 is the empty entry") << 14 << 0 << " " << 0x00FFFFFFu;
        QTest::newRow("255 is the empty entry") << 255 << 0 << " " << 0x00FFFFFFu;
    }

    void palette()
    {
        QFETCH(int, index);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(quint32, color);
        const TRingCol c(static_cast<quint8>(index), TValue(qint32(7)));
        QCOMPARE(int(c.Kind), kind);
        QCOMPARE(c.ColName, name);
        QCOMPARE(c.Color, color);
        // Only the empty entry drops the value it was given.
        QCOMPARE(c.Value, kind == 0 ? TValue(qint32(-1)) : TValue(qint32(7)));
    }

    void blackIsARealColour()
    {
        const TRingCol c(pcBlack, TValue(qint32(0)));
        QCOMPARE(int(c.Kind), 3);
        QCOMPARE(c.Value.Text(), QStringLiteral("0"));
    }

    void choicesAreIndependent()
    {
        TRingCol a(pcRed, TValue(qint32(2)));
        const TRingCol b(pcRed, TValue(qint32(2)));
        a.Value = TValue(qint32(100));
        QCOMPARE(b.Value, TValue(qint32(2)));
    }

    void text_data()
    {
        QTest::addColumn<TValue>("value");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        QTest::newRow("integer") << TValue(qint32(47)) << "47"
                                 << "47";
        QTest::newRow("negative integer") << TValue(qint32(-1)) << "-1"
                                          << "-1";
        QTest::newRow("whole double") << TValue(10000.0) << "10000"
                                      << "10000";
        QTest::newRow("1e9 in full") << TValue(1e9) << "1000000000"
                                     << "1000000000";
        QTest::newRow("fraction double") << TValue(0.5) << "0.5"
                                         << "0,5";
        QTest::newRow("15 significant digits") << TValue(1.0 / 3.0) << "0.333333333333333"
                                               << "0,333333333333333";
        QTest::newRow("double -1 reads -1") << TValue(-1.0) << "-1"
                                            << "-1";
        QTest::newRow("currency half") << Currency(5000) << "0.5"
                                       << "0,5";
        QTest::newRow("currency hundredths") << Currency(500) << "0.05"
                                             << "0,05";
        QTest::newRow("currency four decimals") << Currency(-12345) << "-1.2345"
                                                << "-1,2345";
        QTest::newRow("whole currency") << Currency(20000) << "2"
                                        << "2";
        QTest::newRow("currency from a table literal") << TValue(Cur(0.25)) << "0.25"
                                                       << "0,25";
        QTest::newRow("string") << TValue(QStringLiteral("NPO")) << "NPO"
                                << "NPO";
        QTest::newRow("string keeps its point") << TValue(QStringLiteral("0.5")) << "0.5"
                                                << "0.5";
    }

    void text()
    {
        QFETCH(TValue, value);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        SetDecimalSeparator(QLatin1Char('.'));
        QCOMPARE(value.Text(), point);
        SetDecimalSeparator(QLatin1Char(','));
        QCOMPARE(value.Text(), comma);
    }

    void arithmetic_data()
    {
        QTest::addColumn<TValue>("a");
        QTest::addColumn<TValue>("b");
        QTest::addColumn<bool>("multiply");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        const TValue four(qint32(4)), ten(qint32(10)), seven(qint32(7));
        QTest::newRow("int * int") << four << ten << true << Kind::Integer << "40";
        QTest::newRow("int + int") << TValue(qint32(40)) << seven << false << Kind::Integer << "47";
        QTest::newRow("int * currency")
            << TValue(qint32(47)) << Currency(100) << true << Kind::Currency << "0.47";
        QTest::newRow("currency + int")
            << Currency(5000) << seven << false << Kind::Currency << "7.5";
        QTest::newRow("currency * currency")
            << Currency(1000) << Currency(1000) << true << Kind::Currency << "0.01";
        QTest::newRow("double * currency")
            << TValue(1e4) << Currency(1000) << true << Kind::Currency << "1000";
        QTest::newRow("currency + double")
            << Currency(2500) << TValue(0.5) << false << Kind::Currency << "0.75";
        QTest::newRow("double * int")
            << TValue(1e4) << TValue(qint32(47)) << true << Kind::Double << "470000";
        QTest::newRow("int + double") << seven << TValue(0.25) << false << Kind::Double << "7.25";
        QTest::newRow("double * double")
            << TValue(1.5) << TValue(2.0) << true << Kind::Double << "3";
        QTest::newRow("int overflow is not wrapped")
            << TValue(qint32(100000)) << TValue(qint32(100000)) << true << Kind::Double
            << "10000000000";
    }

    void arithmetic()
    {
        QFETCH(TValue, a);
        QFETCH(TValue, b);
        QFETCH(bool, multiply);
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        const TValue r = multiply ? a * b : a + b;
        QCOMPARE(KindOf(r), kind);
        QCOMPARE(r.Text(), text);
    }

    void numericReading_data()
    {
        QTest::addColumn<TValue>("value");
        QTest::addColumn<double>("number");
        QTest::newRow("integer") << TValue(qint32(-1)) << -1.0;
        QTest::newRow("double") << TValue(1e9) << 1e9;
        QTest::newRow("currency") << Currency(100) << 0.01;
        QTest::newRow("string with comma") << TValue(QStringLiteral("2,5")) << 2.5;
        QTest::newRow("string not a number") << TValue(QStringLiteral("NPO")) << 0.0;
    }

    void numericReading()
    {
        QFETCH(TValue, value);
        QFETCH(double, number);
        QCOMPARE(value.ToDouble(), number);
    }
};

QTEST_GUILESS_MAIN(TestValue)
#include "tst_value.moc"
