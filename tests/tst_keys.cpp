// SPDX-License-Identifier: GPL-3.0-or-later
// What the window offers beyond its controls, driven as a user would: keys that work anywhere
// in it, copying the result, the result box's menu, the wheel, and the tool tips. Each checks
// which of the window's handlers ran.
#include "MainOrlak.h"
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

namespace {

// What both ways of copying must put on the clipboard once MarkFourRings() has run: the result
// without its leading spaces and trailing line break, then the colour names in ring order. The
// unused third row leaves no gap among the names.
const QString kFourRingLine
    = QStringLiteral("4.7 кOm ±5% — Желтый, Фиолетовый, Красный, Золотистый");

// Counts the wheel events that reach a widget.
class TWheelSeen : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            ++count;
        // False lets the event go on to the widget being watched, so counting does not change what
        // the turn does.
        return false;
    }
};

} // namespace

// Tests run against a new window each, made by init() and destroyed by cleanup(), while the scheme
// catalogue is shared by the whole run. Handler counts are taken from a THandlerRuns made after
// the preparation, so that only the action under test is counted.
class TestKeys : public QObject, TWindowUnderTest
{
    Q_OBJECT

    // A key pressed where the keyboard focus is.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key goes to the focused control and not to the window, so a window-wide key has to
        // work from there. focusWidget() is null while no window of the program has the focus,
        // which is why init() waits for activation.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The tool tip a control shows when the pointer rests on it.
    static QString Tip(QWidget* control)
    {
        // A known text is put up first, so a tip left from an earlier call cannot be taken for
        // this control's answer.
        QToolTip::showText(QPoint(), QStringLiteral("(none)"));
        const QPoint at = control->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, control->mapToGlobal(at));
        // sendEvent() returns after the control has handled the event, so the tip can be read at
        // once without waiting for the hover delay.
        QApplication::sendEvent(control, &help);
        return QToolTip::text();
    }

    // A value from the model that is the position of a list or an up-down.
    static int ValueOf(QWidget* control)
    {
        if (auto* list = qobject_cast<QComboBox*>(control))
            return list->currentIndex();
        // The cast is unchecked: whatever is not a QComboBox must be a TUpDown, as the controls
        // named in wheel_data() are.
        return static_cast<TUpDown*>(control)->Position();
    }

    // Four rings, yellow, violet, red, gold: 4.7 kOhm, 5 %.
    void MarkFourRings()
    {
        // A new window starts at six rings, so two presses down give four. The third digit then
        // takes no part, which is why Cb(2) is skipped below: 4 and 7 from the first two rows,
        // times 100 for red, make 4700 Ohm, shown as 4.7 kOhm.
        auto* udCount = Get<TUpDown>(QStringLiteral("udCount"));
        Press(udCount, false);
        Press(udCount, false);
        QVERIFY(PickName(Cb(0), QStringLiteral("Желтый")));
        QVERIFY(PickName(Cb(1), QStringLiteral("Фиолетовый")));
        QVERIFY(PickName(Cb(3), QStringLiteral("Красный")));
        QVERIFY(PickName(Cb(4), QStringLiteral("Золотистый")));
        QCOMPARE(Result(), QStringLiteral("  4.7 кOm ±5%\n\r"));
    }

private slots:
    void initTestCase() { StartCatalogue(); }
    // Runs after the last cleanup(), so no window is left when the catalogue is freed.
    void cleanupTestCase() { FreeElemList(); }

    void init()
    {
        // A known text on the clipboard lets a test tell "nothing was copied" from "the same text
        // was copied again".
        QApplication::clipboard()->setText(QStringLiteral("before"));
        window = std::make_unique<TVemto>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void copyAnywhere_data()
    {
        QTest::addColumn<QString>("focus");
        // Each name is both the row's title and the object name that Get() looks up, so it must
        // match the control's name in the window.
        for (const char* name : {"cb0", "ud3", "udCount", "cbVar", "cbTheory", "udImg"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void copyAnywhere()
    {
        QFETCH(QString, focus);
        MarkFourRings();
        // Made after MarkFourRings(), whose presses and picks run handlers of their own. The total
        // of 0 below then means that copying ran none.
        THandlerRuns runs(*window);
        Get<QWidget>(focus)->setFocus();
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), kFourRingLine);
        QCOMPARE(runs.Total(), 0);
        QCOMPARE(Result(), QStringLiteral("  4.7 кOm ±5%\n\r"));
    }

    void incompleteCopiesNothing()
    {
        QVERIFY(PickName(Cb(0), QStringLiteral("Желтый")));
        QCOMPARE(Result(), QStringLiteral("Не хватает данных"));
        // Taken before the key, so that a message window opened by it stands out as a visible
        // top-level widget missing from this list. New but hidden ones are allowed.
        const QWidgetList before = QApplication::topLevelWidgets();
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        // And nothing says so.
        QVERIFY(!QApplication::activePopupWidget() && !QApplication::activeModalWidget());
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY(before.contains(w) || !w->isVisible());
    }

    void textFieldCopiesItsSelection()
    {
        // With a complete result ready, the window's own copy would put kFourRingLine on the
        // clipboard, so the last comparison shows that the text field's copy came first.
        MarkFourRings();
        Key(Qt::Key_F1);
        auto* memo = Get<QPlainTextEdit>(QStringLiteral("memTheory"));
        QVERIFY(memo->isVisible());
        // A drag along the first line selects part of it.
        QWidget* page = memo->viewport();
        // A cursor made from the document stands at its start, so this is the middle height of the
        // first line. Keeping the drag at that height keeps the selection within one line, where
        // selectedText() holds no paragraph separators and can be compared with the clipboard
        // directly.
        const int y = memo->cursorRect(QTextCursor(memo->document())).center().y();
        QTest::mousePress(page, Qt::LeftButton, {}, QPoint(2, y));
        QTest::mouseMove(page, QPoint(page->width() / 2, y));
        QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(page->width() / 2, y));
        QCOMPARE(QApplication::focusWidget(), memo);
        const QString selected = memo->textCursor().selectedText();
        QVERIFY(!selected.isEmpty());
        Key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), selected);
    }

    void resultMenuCopies()
    {
        MarkFourRings();
        auto* lbResult = Get<QLabel>(QStringLiteral("lbResult"));
        const QPoint at = lbResult->rect().center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, lbResult->mapToGlobal(at));
        // The next line runs only once the handler returns, so the menu has to be opened without
        // blocking: a QMenu::exec() in the handler would hold the test here.
        QApplication::sendEvent(lbResult, &click);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QVERIFY(WaitShown(menu));
        // Copying first, then value entry, then reading a photo.
        QCOMPARE(menu->actions().size(), 3);
        QAction* copy = menu->actions().first();
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Подобрать цвета по номиналу…"));
        QCOMPARE(menu->actions().last()->text(), QStringLiteral("Прочитать с фото…"));
        QCOMPARE(menu->actions().last()->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
        QCOMPARE(copy->text(), QStringLiteral("Копировать"));
        QCOMPARE(copy->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        // actionGeometry() is in the menu's own coordinates, as mouseClick() expects, and the menu
        // must be shown by then.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(QApplication::clipboard()->text(), kFourRingLine);
    }

    void f1TogglesTheory()
    {
        THandlerRuns runs(*window);
        auto* check = Get<QCheckBox>(QStringLiteral("cbTheory"));
        Key(Qt::Key_F1);
        QCOMPARE(runs[QStringLiteral("cbTheory")], 1);
        // Together with the line above: F1 ran the check box's handler once and no other. The
        // counts add up over the test, so the second F1 brings the total to 2.
        QCOMPARE(runs.Total(), 1);
        QVERIFY(check->isChecked());
        QVERIFY(Get<QPlainTextEdit>(QStringLiteral("memTheory"))->isVisible());
        QVERIFY(Cb(0)->isHidden());
        Key(Qt::Key_F1);
        QCOMPARE(runs.Total(), 2);
        QVERIFY(!check->isChecked());
        QVERIFY(Get<QPlainTextEdit>(QStringLiteral("memTheory"))->isHidden());
        QVERIFY(Cb(0)->isVisible());
    }

    void ctrlQCloses()
    {
        Key(Qt::Key_Q, Qt::ControlModifier);
#ifdef Q_OS_WASM
        // In a browser the page is closed by the browser: the window stays.
        QVERIFY(window->isVisible());
#else
        QTRY_VERIFY(!window->isVisible());
#endif
    }

    // Ctrl+PgDown and Ctrl+PgUp step through the schemes and stop at either end, as the
    // list's own arrow keys do; the focus stays where it was.
    void ctrlPageStepsSchemes()
    {
        THandlerRuns runs(*window);
        auto* cbVar = Get<QComboBox>(QStringLiteral("cbVar"));
        // The starting point for the focus check further down: a new window has the focus in the
        // first ring's list.
        QCOMPARE(QApplication::focusWidget(), Cb(0));
        Key(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(cbVar->currentIndex(), 1);
        QCOMPARE(runs[QStringLiteral("cbVar")], 1);
        QCOMPARE(runs.Total(), 1);
        // The scheme was loaded: the rows carry its rings.
        QCOMPARE(Lb(0)->text().section(u':', 0, 0), (*ElemList)[1]->Rings[0]->Caption);
        QCOMPARE(QApplication::focusWidget(), Cb(0));

        Key(Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(cbVar->currentIndex(), 0);
        // Already at the first scheme, so this press must neither move the list nor run its
        // handler. The total stays at 2, one for the step down and one for the step back.
        Key(Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(cbVar->currentIndex(), 0);
        QCOMPARE(runs.Total(), 2);

        // One press fewer than there are entries leads from the first to the last. With 7 schemes
        // that is 6 presses, and the total goes from 2 to 8.
        for (int i = 1; i < cbVar->count(); ++i)
            Key(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(cbVar->currentIndex(), cbVar->count() - 1);
        QCOMPARE(runs.Total(), 2 + cbVar->count() - 1);
        Key(Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(cbVar->currentIndex(), cbVar->count() - 1);
        QCOMPARE(runs.Total(), 2 + cbVar->count() - 1);
    }

    void wheel_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QList<int>>("turns"); // eighths of a degree; 120 a notch, up > 0
        QTest::addColumn<int>("moved");
        // The signs differ by control: a turn down (-120) moves a list to its next entry, +1, but
        // lowers an up-down by one. Without the focus neither moves.
        QTest::newRow("ring list") << "cb2" << false << QList<int> {-120} << 0;
        QTest::newRow("ring list, focused") << "cb2" << true << QList<int> {-120} << 1;
        QTest::newRow("scheme list") << "cbVar" << false << QList<int> {-120} << 0;
        QTest::newRow("scheme list, focused") << "cbVar" << true << QList<int> {-120} << 1;
        QTest::newRow("ring up-down") << "ud3" << false << QList<int> {120} << 0;
        QTest::newRow("ring up-down, focused") << "ud3" << true << QList<int> {120, 120} << 2;
        // 60 + 60 + 60 = 180: the second half completes a notch of 120 and makes one step, and the
        // 60 left over makes none.
        QTest::newRow("half notches add up") << "ud3" << true << QList<int> {60, 60, 60} << 1;
        QTest::newRow("ring count") << "udCount" << false << QList<int> {-120} << 0;
        QTest::newRow("ring count, focused") << "udCount" << true << QList<int> {-120} << -1;
        QTest::newRow("package") << "udImg" << false << QList<int> {120} << 0;
    }
    void wheel()
    {
        QFETCH(QString, control);
        QFETCH(bool, focused);
        QFETCH(QList<int>, turns);
        QFETCH(int, moved);
        auto* target = Get<QWidget>(control);
        if (focused)
            target->setFocus();
        QWidget* const focus = QApplication::focusWidget();
        // Guards the row's premise: a row without focus would prove nothing if its control already
        // had it.
        QCOMPARE(focus == target, focused);
        const int before = ValueOf(target);
        THandlerRuns runs(*window);
        TWheelSeen parent;
        // A wheel event that a control ignores is passed on to its parents, so the filter on the
        // window counts just the turns that were not used up.
        window->installEventFilter(&parent);

        for (int turn : turns)
            Wheel(target, turn);
        QCOMPARE(ValueOf(target) - before, moved);
        // The handler runs once per step in either direction, so a move of -1 counts as one run.
        // The equal total on the next line rules out runs of other controls.
        QCOMPARE(runs[control], qAbs(moved));
        QCOMPARE(runs.Total(), qAbs(moved));
        QCOMPARE(QApplication::focusWidget(), focus);
        // Left alone, the turn goes on to the window.
        QCOMPARE(parent.count, focused ? 0 : int(turns.size()));
    }

    void ringTips()
    {
        QCOMPARE(Tip(Cb(0)), QStringLiteral("Кольцо 1 — 1-я цифра: Не определено"));
        QVERIFY(PickName(Cb(0), QStringLiteral("Желтый")));
        QCOMPARE(Tip(Cb(0)), QStringLiteral("Кольцо 1 — 1-я цифра: 4"));
        QCOMPARE(Tip(Ud(0)), QStringLiteral("Кольцо 1 — 1-я цифра: 4"));
        // Yellow stands for 4, so one step down gives 3, and the list's tip must follow a change
        // made through the up-down beside it.
        Press(Ud(0), false);
        QCOMPARE(Tip(Cb(0)), QStringLiteral("Кольцо 1 — 1-я цифра: 3"));
        // Rows are counted from 0 and tips from 1, so Cb(4) is ring 5, the tolerance while six
        // rings are shown.
        QCOMPARE(Tip(Cb(4)), QStringLiteral("Кольцо 5 — Допуск: Не определено"));

        // At four rings the third digit does not take part.
        auto* udCount = Get<TUpDown>(QStringLiteral("udCount"));
        Press(udCount, false);
        Press(udCount, false);
        const QString greyed = QStringLiteral("Кольцо 3 — 3-я цифра: не участвует при 4 полосах");
        // The list, the up-down and the label of a row that takes no part must all give the same
        // explanation.
        QCOMPARE(Tip(Cb(2)), greyed);
        QCOMPARE(Tip(Ud(2)), greyed);
        QCOMPARE(Tip(Lb(2)), greyed);

        auto* udImg = Get<TUpDown>(QStringLiteral("udImg"));
        QCOMPARE(Tip(udImg), QStringLiteral("Корпус 1 из 3"));
        Press(udImg, true);
        QCOMPARE(Tip(udImg), QStringLiteral("Корпус 2 из 3"));

        // The film capacitors have five rings: the sixth row is not theirs.
        QVERIFY(PickName(Get<QComboBox>(QStringLiteral("cbVar")),
            QStringLiteral("Конденсатор - Пленочный (5 пол.)")));
        QCOMPARE(Tip(Cb(5)), QStringLiteral("Кольцо 6: в этой схеме не используется"));
    }
};

// The Q_OBJECT class is defined in this source file and not in a header, so the moc output has to
// be included after it.
QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
