// SPDX-License-Identifier: GPL-3.0-or-later
// Value entry and the reading hint in the real window, driven as a user would: F2, Ctrl+F, a
// double click or the result box's menu open the editor; Enter sets the colours through the
// lists and up-downs as picks would, Esc and a text that gives nothing change no ring. Expected
// markings are worked out from the marking tables.
#include "Language.h"
#include "MainOrlak.h"
#include "Selection.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>

class TestValueEntry : public QObject, TWindowUnderTest
{
    Q_OBJECT

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QLineEdit* Editor() const { return window->findChild<QLineEdit*>(QStringLiteral("edValue")); }
    QString Hint() const
    {
        const auto* hint = window->findChild<QLabel*>(QStringLiteral("lbHint"));
        return hint ? hint->text() : QString();
    }
    std::array<int, 6> Rings() const
    {
        std::array<int, 6> sel {};
        for (int i = 0; i < 6; ++i)
            sel[static_cast<std::size_t>(i)] = Cb(i)->currentIndex();
        return sel;
    }
    TUpDown* UpDown(const char* name) const { return Get<TUpDown>(QLatin1String(name)); }

    // The ring count stepped down from its start at the package's largest, then the colours
    // picked by name in rows 0, 1, ... (an empty name skips the row).
    void Mark(int count, const QStringList& colours)
    {
        while (UpDown("udCount")->Position() > count)
            Press(UpDown("udCount"), false);
        for (int i = 0; i < colours.size(); ++i) {
            if (!colours[i].isEmpty())
                QVERIFY(PickName(Cb(i), colours[i]));
        }
    }

    // Types into the open editor, replacing its text, and presses Enter. A text beyond Latin-1,
    // which the test's keys cannot type, is pasted as a copied result is.
    void Enter(const QString& text)
    {
        QLineEdit* editor = Editor();
        QVERIFY(editor && editor->isVisible());
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; })) {
            QTest::keyClicks(editor, text);
        } else {
            QApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(editor->text(), text);
        }
        QTest::keyClick(editor, Qt::Key_Return);
    }

private slots:
    void initTestCase() { StartCatalogue(); }
    void cleanupTestCase() { FreeElemList(); }
    void init() { QVERIFY(OpenWindow()); }
    void cleanup() { window.reset(); }

    // Each way in opens the editor over the result with the value's text selected, and Esc
    // closes it without a change, the focus back where it was.
    void opensAndEscapes_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way : {"F2", "Ctrl+F", "double click", "double click on the hint", "menu"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void opensAndEscapes()
    {
        QFETCH(QString, way);
        Mark(4, {"Желтый", "Фиолетовый", "", "Красный", "Золотистый"});
        Cb(3)->setFocus();
        const std::array<int, 6> before = Rings();
        THandlerRuns runs(*window);
        auto* lbResult = Get<QLabel>(QStringLiteral("lbResult"));
        if (way == u"F2") {
            Key(Qt::Key_F2);
        } else if (way == u"Ctrl+F") {
            Key(Qt::Key_F, Qt::ControlModifier);
        } else if (way == u"double click") {
            QTest::mouseDClick(lbResult, Qt::LeftButton, {}, lbResult->rect().center());
        } else if (way == u"double click on the hint") {
            auto* hint = window->findChild<QLabel*>(QStringLiteral("lbHint"));
            QVERIFY(hint && hint->isVisible());
            QTest::mouseDClick(hint, Qt::LeftButton, {}, hint->rect().center());
        } else {
            const QPoint at = lbResult->rect().center();
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, lbResult->mapToGlobal(at));
            QApplication::sendEvent(lbResult, &click);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* entry = nullptr;
            for (QAction* a : menu->actions()) {
                if (a->text() == u"Подобрать цвета по номиналу…")
                    entry = a;
            }
            QVERIFY(entry);
            QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F2));
            QVERIFY(WaitShown(menu));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            QTRY_VERIFY(!QApplication::activePopupWidget());
        }
        QLineEdit* editor = Editor();
        QVERIFY(editor);
        QCOMPARE(editor->parentWidget(), Get<QWidget>(QStringLiteral("gbResult")));
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        QCOMPARE(editor->text(), QStringLiteral("4.7 кOm ±5%"));
        QCOMPARE(editor->selectedText(), editor->text());
        QVERIFY(editor->placeholderText().contains(u"4k7"));
        // It takes no tab stop of the window's own.
        QCOMPARE(editor->focusPolicy(), Qt::ClickFocus);
        // Esc drops a changed text too: nothing of it is applied.
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("10k"));
        QCOMPARE(editor->text(), QStringLiteral("10k"));
        Key(Qt::Key_Escape);
        QVERIFY(editor->isHidden());
        QCOMPARE(QApplication::focusWidget(), Cb(3));
        QCOMPARE(Rings(), before);
        QCOMPARE(runs.Total(), 0);
        QCOMPARE(Result(), QStringLiteral("  4.7 кOm ±5%\n\r"));
    }

    // Enter sets the colours the value needs through the lists (and the ring count through its
    // up-down when the value needs more rings); each handler runs once, only where something
    // changes, and the focus goes back.
    void entersValue_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("handlers");
        // From yellow, violet, red, gold (4.7 kOhm, 5 %) at four rings.
        // 2.2 kOhm 1 %: red 2, red 2, red x100, brown 1 %; the multiplier stays red.
        QTest::newRow("2k2 1%") << "2k2 1%"
                                << QStringList {"Красный", "Красный", " ", "Красный", "Коричневый"}
                                << 4 << "  2.2 кOm ±1%\n\r" << QStringList {"cb0", "cb1", "cb4"};
        // The same with its label, as a language writes it: a narrow no-break space before the
        // colon (French), or a full-width colon (Chinese, Japanese).
        QTest::newRow("label, spaced colon")
            << "2k2 Допуск\u202f: ±1%"
            << QStringList {"Красный", "Красный", " ", "Красный", "Коричневый"} << 4
            << "  2.2 кOm ±1%\n\r" << QStringList {"cb0", "cb1", "cb4"};
        QTest::newRow("label, full-width colon")
            << "2k2 Допуск：±1%" << QStringList {"Красный", "Красный", " ", "Красный", "Коричневый"}
            << 4 << "  2.2 кOm ±1%\n\r" << QStringList {"cb0", "cb1", "cb4"};
        // 470 Ohm: yellow 4, violet 7, brown x10; the tolerance not typed stays gold.
        QTest::newRow("470R") << "470R"
                              << QStringList {"Желтый", "Фиолетовый", " ", "Коричневый",
                                     "Золотистый"}
                              << 4 << "470.0 Om ±5%\n\r" << QStringList {"cb3"};
        // Three digits need five rings: 4, 7, 5 and brown x10 read 4750 Ohm, which the x10
        // multiplier keeps in ohms.
        QTest::newRow("4.75k") << "4.75k"
                               << QStringList {"Желтый", "Фиолетовый", "Зеленый", "Коричневый",
                                      "Золотистый"}
                               << 5 << "4750.0 Om ±5%\n\r" << QStringList {"udCount", "cb2", "cb3"};
    }
    void entersValue()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, colours);
        QFETCH(int, count);
        QFETCH(QString, result);
        QFETCH(QStringList, handlers);
        Mark(4, {"Желтый", "Фиолетовый", "", "Красный", "Золотистый"});
        Cb(0)->setFocus();
        THandlerRuns runs(*window);
        Key(Qt::Key_F2);
        Enter(typed);
        QVERIFY(Editor()->isHidden());
        QCOMPARE(QApplication::focusWidget(), Cb(0));
        QCOMPARE(UpDown("udCount")->Position(), count);
        for (int i = 0; i < colours.size(); ++i) {
            if (colours[i] != u" ")
                QCOMPARE(Cb(i)->currentText(), colours[i]);
        }
        QCOMPARE(Result(), result);
        for (const QString& name : handlers)
            QCOMPARE(runs[name], 1);
        QCOMPARE(runs.Total(), handlers.size());
        // The list's own row follows, as after a pick.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(
                Get<TUpDown>(QStringLiteral("ud%1").arg(i))->Position(), Cb(i)->currentIndex());
    }

    // The short package carries three rings only, so 1.234 kOhm gets the nearest marking it
    // shows, 1.2 kOhm (2.8 % less), and the hint says so.
    void nearestIsSaid()
    {
        Press(UpDown("udImg"), true);
        QCOMPARE(UpDown("udCount")->Position(), 3);
        Key(Qt::Key_F2);
        Enter(QStringLiteral("1.234k"));
        QVERIFY(Editor()->isHidden());
        QCOMPARE(Result(), QStringLiteral("  1.2 кOm ±20%\n\r"));
        QCOMPARE(Cb(0)->currentText(), QStringLiteral("Коричневый"));
        QCOMPARE(Cb(1)->currentText(), QStringLiteral("Красный"));
        QCOMPARE(Cb(3)->currentText(), QStringLiteral("Красный"));
        QCOMPARE(Hint(), QStringLiteral("Точно не кодируется; ближайший 1.2 кOm (−2.8 %)"));
    }

    // A text that gives no marking leaves every ring as it was and the editor open with the
    // text, and the hint says why.
    void rejected_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "abc";
        QTest::newRow("a capacitance") << "100n";
        QTest::newRow("10^30") << "1e30";
        QTest::newRow("negative") << "-4k7";
    }
    void rejected()
    {
        QFETCH(QString, typed);
        Mark(4, {"Желтый", "Фиолетовый", "", "Красный", "Золотистый"});
        const std::array<int, 6> before = Rings();
        THandlerRuns runs(*window);
        Key(Qt::Key_F2);
        Enter(typed);
        QVERIFY(Editor()->isVisible());
        QCOMPARE(Editor()->text(), typed);
        QCOMPARE(QApplication::focusWidget(), Editor());
        QVERIFY(!Hint().isEmpty());
        QCOMPARE(Rings(), before);
        QCOMPARE(runs.Total(), 0);
        QCOMPARE(Result(), QStringLiteral("  4.7 кOm ±5%\n\r"));
        // Esc takes the message with the editor; the reading's own hint comes back.
        Key(Qt::Key_Escape);
        QVERIFY(Editor()->isHidden());
        QCOMPARE(Hint(), QStringLiteral("Ряд E3"));
    }

    // Whatever changes the scheme, the package or the ring count closes the editor as Esc does:
    // its text is not applied, a message about it leaves the hint, and the next F2 offers the
    // new scheme's example.
    void closedByMarkingChange_data()
    {
        QTest::addColumn<QString>("way");
        for (const char* way :
            {"Ctrl+PgDown", "Ctrl+PgUp", "scheme picked", "package arrow", "ring count arrow"})
            QTest::newRow(way) << QString::fromLatin1(way);
    }
    void closedByMarkingChange()
    {
        QFETCH(QString, way);
        auto* cbVar = Get<QComboBox>(QStringLiteral("cbVar"));
        if (way == u"Ctrl+PgUp")
            Key(Qt::Key_PageDown, Qt::ControlModifier);
        const int scheme = cbVar->currentIndex();
        if (scheme == 0)
            Mark(4, {"Желтый", "Фиолетовый", "", "Красный", "Золотистый"});
        const std::array<int, 6> before = Rings();
        Key(Qt::Key_F2);
        Enter(QStringLiteral("abc")); // refused: the editor stays open, the hint says why
        QVERIFY(Editor()->isVisible());
        const QString refusal = Hint();
        QVERIFY(!refusal.isEmpty());
        Editor()->selectAll();
        QTest::keyClicks(Editor(), QStringLiteral("10k"));

        if (way == u"Ctrl+PgDown") {
            Key(Qt::Key_PageDown, Qt::ControlModifier);
        } else if (way == u"Ctrl+PgUp") {
            Key(Qt::Key_PageUp, Qt::ControlModifier);
        } else if (way == u"scheme picked") {
            QVERIFY(Pick(cbVar, scheme + 4)); // a capacitor's scheme
        } else if (way == u"package arrow") {
            Press(UpDown("udImg"), true);
            QCOMPARE(UpDown("udImg")->Position(), 1);
        } else {
            Press(UpDown("udCount"), true);
            QCOMPARE(UpDown("udCount")->Position(), 5);
        }
        QVERIFY(Editor()->isHidden());
        QVERIFY(Hint() != refusal);
        const bool sameScheme = way.contains(u"arrow");
        QCOMPARE(cbVar->currentIndex() != scheme, !sameScheme);
        if (sameScheme) {
            // Nothing typed was applied: the colours are those picked.
            for (int i : {0, 1, 3, 4})
                QCOMPARE(Cb(i)->currentIndex(), before[std::size_t(i)]);
        }
        // Opened again, it offers what the window shows now, not the old text.
        Key(Qt::Key_F2);
        QVERIFY(Editor()->isVisible());
        const QString shown = Result().section(u'\n', 0, 0).trimmed();
        QCOMPARE(Editor()->text(), shown == IncompleteText() ? QString() : shown);
        const TElement& now = *(*ElemList)[cbVar->currentIndex()];
        const char* example = now.Group == u"Резистор" ? "4k7"
            : now.Group == u"Индуктивность"            ? "10u"
                                                       : "100n";
        QVERIFY2(Editor()->placeholderText().contains(QLatin1String(example)),
            qPrintable(Editor()->placeholderText()));
    }

    // The hint under the result: nothing for an incomplete marking, the smallest series of a
    // standard value, and the reading from the other end where only that one is standard.
    void hint_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QString>("hint");
        QTest::newRow("incomplete") << 4 << QStringList {"Желтый", "Фиолетовый"} << "";
        // 4.7 is one of E3's 1.0, 2.2, 4.7.
        QTest::newRow("4.7 kOhm") << 4
                                  << QStringList {"Желтый", "Фиолетовый", "", "Красный",
                                         "Золотистый"}
                                  << "Ряд E3";
        // 7.3 MOhm (7, 3, x1e5, 1 %) is in no series; read from the other end brown, green,
        // orange, violet are 15 kOhm 0.1 %, and 1.5 is in E6.
        QTest::newRow("other end")
            << 4 << QStringList {"Фиолетовый", "Оранжевый", "", "Зеленый", "Коричневый"}
            << "С другого конца: 15.0 кOm ±0.1% (E6)";
    }
    void hint()
    {
        QFETCH(int, count);
        QFETCH(QStringList, colours);
        QFETCH(QString, hint);
        Mark(count, colours);
        QCOMPARE(Hint(), hint);
        auto* label = window->findChild<QLabel*>(QStringLiteral("lbHint"));
        if (!label)
            return; // never needed yet
        QCOMPARE(label->parentWidget(), Get<QWidget>(QStringLiteral("gbResult")));
        QVERIFY(!label->accessibleDescription().isEmpty());
        // Below the result's two lines, which are drawn from the top of its label.
        auto* lbResult = Get<QLabel>(QStringLiteral("lbResult"));
        const int lines = 2 * QFontMetrics(lbResult->font()).lineSpacing();
        QVERIFY(label->geometry().top() >= lbResult->geometry().top() + lines);
        QVERIFY(label->geometry().bottom() <= lbResult->geometry().bottom());
    }

    // Qt's own entries of the text fields' context menus speak the window's language: the value
    // editor's, and the theory panel's (read-only: copy and select all).
    void contextMenusInRussian()
    {
        QVERIFY(InstallLanguage(QStringLiteral("ru")));
        auto entries = [](QMenu* menu) {
            std::unique_ptr<QMenu> owned(menu);
            QStringList texts;
            for (const QAction* a : menu->actions()) {
                if (!a->isSeparator())
                    texts << a->text().section(u'\t', 0, 0);
            }
            return texts;
        };
        Key(Qt::Key_F2);
        QVERIFY(Editor()->isVisible());
        QCOMPARE(entries(Editor()->createStandardContextMenu()),
            QStringList({"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                "В&ставить", "Удалить", "Выделить всё"}));
        Key(Qt::Key_Escape);
        Key(Qt::Key_F1);
        auto* theory = window->findChild<QPlainTextEdit*>(QStringLiteral("memTheory"));
        QVERIFY(theory && theory->isVisible());
        QCOMPARE(entries(theory->createStandardContextMenu()),
            QStringList({"&Копировать", "Выделить всё"}));
    }

    // Nothing of this is made before it is needed.
    void madeOnDemand()
    {
        QVERIFY(!Editor());
        QVERIFY(!window->findChild<QLabel*>(QStringLiteral("lbHint")));
    }
};

QTEST_MAIN(TestValueEntry)
#include "tst_valueentry.moc"
