// SPDX-License-Identifier: GPL-3.0-or-later
// The value editor is the program's one way in for free text. Whatever is typed or pasted, the
// finder answers without crashing or hanging, changes no scheme's ring state, and a marking it
// proposes is complete and reads as the text it reports. Texts that are no value are refused
// with a message. Run under the sanitizers like every test; the fuzz target goes further.

#include "MarkingHint.h"
#include "TestSupport.h"
#include "ValueFinder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

struct TState
{
    quint8 RingCount;
    QString Visible;
    friend bool operator==(const TState&, const TState&) = default;
};

QList<TState> Catalogue()
{
    QList<TState> out;
    for (int s = 0; s < ElemList->Count(); ++s)
        out.append({(*ElemList)[s]->RingCount, VisibleRings(s)});
    return out;
}

// Runs the finder on `input` for every scheme; returns what went wrong, or an empty text.
QString Check(const QString& input, bool mustRefuse)
{
    for (int s = 0; s < ElemList->Count(); ++s) {
        TElement& scheme = *(*ElemList)[s];
        TMarking current;
        current.RingCount = scheme.MinRings();
        scheme.OnRings(s, quint8(current.RingCount));
        const QList<TState> before = Catalogue();
        const TFoundMarking found = FindMarking(s, input, current);
        if (Catalogue() != before)
            return QStringLiteral("scheme %1: the catalogue's ring state changed").arg(s);
        if (found.Status == TFoundMarking::TStatus::None) {
            if (found.Message.isEmpty())
                return QStringLiteral("scheme %1: refused without a message").arg(s);
            continue;
        }
        if (mustRefuse)
            return QStringLiteral("scheme %1: found \"%2\"").arg(s).arg(found.Text);
        const TBody& body = *scheme.Bodys[found.Marking.Body];
        if (found.Marking.RingCount < body.MinRings || found.Marking.RingCount > body.Count())
            return QStringLiteral("scheme %1: no such ring count on the package").arg(s);
        const QString again = Decode(
            s, found.Marking.RingCount, Sel(found.Marking.Sel.begin(), found.Marking.Sel.end()));
        if (again != found.Text || again == QStringLiteral("Не хватает данных"))
            return QStringLiteral("scheme %1: the marking reads \"%2\"").arg(s).arg(again);
    }
    return {};
}

} // namespace

class TestFinderInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildElemList(); }
    void cleanupTestCase() { FreeElemList(); }

    void refused_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " ";
        QTest::newRow("lone comma") << ",";
        QTest::newRow("lone point") << ".";
        QTest::newRow("separators") << ", . , ; /";
        QTest::newRow("1e308") << "1e308";
        QTest::newRow("1e-308") << "1e-308";
        QTest::newRow("exponent beyond any number") << "1e99999999999999999999";
        QTest::newRow("nan") << "nan";
        QTest::newRow("NaN") << "NaN";
        QTest::newRow("inf") << "inf";
        QTest::newRow("-inf") << "-inf";
        QTest::newRow("-0") << "-0";
        QTest::newRow("0") << "0";
        QTest::newRow("negative") << "-4k7";
        QTest::newRow("10^30") << "1000000000000000000000000000000";
        QTest::newRow("250 nines") << QString(250, u'9');
        QTest::newRow("a long fraction") << QStringLiteral("0.") + QString(200, u'0') + u'1';
        QTest::newRow("too long") << QString(5000, u'1');
        QTest::newRow("a long line of values") << QStringLiteral("4k7 ").repeated(100);
        QTest::newRow("lone high surrogate") << QString(QChar(0xD800));
        QTest::newRow("lone low surrogate")
            << QStringLiteral("4") + QChar(0xDC00) + QStringLiteral("k7");
        QTest::newRow("emoji") << QStringLiteral("😀");
        QTest::newRow("value and emoji") << QStringLiteral("4k7 😀");
        QTest::newRow("mathematical digits") << QStringLiteral("𝟒𝐤𝟕");
        QTest::newRow("NUL") << QString(QChar(0));
        QTest::newRow("NUL inside") << QStringLiteral("4") + QChar(0) + QStringLiteral("k7");
        QTest::newRow("plus-minus alone") << "±";
        QTest::newRow("percent signs") << "%%%";
        QTest::newRow("ohm letter alone") << "R";
        QTest::newRow("prefix alone") << "k";
        QTest::newRow("sign alone") << "-";
        QTest::newRow("tolerance without a number") << "4k7 ±%";
        QTest::newRow("pair without a second value") << "4k7 20/";
        QTest::newRow("range without numbers") << "4k7 -..+%";
        QTest::newRow("two decimal points") << "4.7.1k";
        QTest::newRow("letter point twice") << "4k7k1";
        QTest::newRow("private use") << QString(QChar(0xE000));
        QTest::newRow("noncharacter") << QString(QChar(0xFFFF));
    }

    void refused()
    {
        QFETCH(QString, input);
        const QString error = Check(input, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void anything_data()
    {
        QTest::addColumn<QString>("input");
        QTest::newRow("right-to-left mark") << QStringLiteral("\u202E4k7");
        QTest::newRow("combining accent") << QStringLiteral("4\u0301k7");
        QTest::newRow("leading RKM letter") << "k7";
        QTest::newRow("thin spaces") << QStringLiteral("4\u2009700\u2009Ом");
        QTest::newRow("line separator") << QStringLiteral("4k7\u20285%");
        QTest::newRow("tabs and returns") << "\t4k7\r\r\n5%\n";
        QTest::newRow("many separators") << "4k7 ,,,;;; 5% ;;; 16V";
        QTest::newRow("dash only") << "4k7 —";
        QTest::newRow("copy format of nothing") << "— Желтый";
    }

    void anything()
    {
        QFETCH(QString, input);
        const QString error = Check(input, false);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Result texts with characters dropped, doubled, swapped or replaced, from a fixed seed.
    void mutated()
    {
        const QStringList seeds {QStringLiteral("  4.7 кOm ±5%\n\r±100ppm/°C"),
            QStringLiteral("   10.0 нФ +80/-20%\n\rГруппа ТКЕ:  Y5S/N33"),
            QStringLiteral("  22.00 нФ  20/25В\n\rДопуск:  -20..+50%"),
            QStringLiteral("0.47мкФ  250В  ±20%"),
            QStringLiteral("  1.0 кOm \n\rРезистор-предохранитель"),
            QStringLiteral(" 99.00 мГн ±20%"), QStringLiteral("4k7 5% 50ppm — Желтый, Фиолетовый")};
        const QString alphabet = QStringLiteral("0123456789.,kKкМmRrЕpnuµ ±%/-+.ВVФHГнOmОм\n\r😀");
        QRandomGenerator random(20260101);
        for (int i = 0; i < 3000; ++i) {
            QString text = seeds[int(random.bounded(qint64(seeds.size())))];
            const int edits = 1 + int(random.bounded(4));
            for (int e = 0; e < edits && !text.isEmpty(); ++e) {
                const qsizetype at = random.bounded(qint64(text.size()));
                const QChar c = alphabet[int(random.bounded(qint64(alphabet.size())))];
                switch (random.bounded(4)) {
                case 0:
                    text.remove(at, 1);
                    break;
                case 1:
                    text.insert(at, c);
                    break;
                case 2:
                    text[at] = c;
                    break;
                default:
                    text.insert(at, text.mid(at, 3));
                    break;
                }
            }
            const QString error = Check(text, false);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("\"%1\": %2").arg(text, error)));
        }
    }

    // The hint on any selections, the stale and out-of-range ones included.
    void hintOnAnySelection()
    {
        QRandomGenerator random(7);
        for (int i = 0; i < 3000; ++i) {
            const int s = int(random.bounded(ElemList->Count()));
            TElement& scheme = *(*ElemList)[s];
            const int body = int(random.bounded(-1, scheme.Bodys.Count() + 1));
            const int count = int(random.bounded(-1, 9));
            int sel[6];
            for (int& v : sel)
                v = int(random.bounded(-2, 16));
            const QList<TState> before = Catalogue();
            const QString hint = MarkingHint(s, body, count, sel);
            QVERIFY(Catalogue() == before);
            QVERIFY(!hint.contains(u'\n'));
        }
    }
};

QTEST_GUILESS_MAIN(TestFinderInput)
#include "tst_finderinput.moc"
