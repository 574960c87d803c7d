// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands beyond its controls: keys that work anywhere in the window, and the
// result box's context menu. None takes a tab stop; each works through what a user's action on
// the controls would do.
#include "MainOrlak.h"

#include "Element.h"
#include "ResultLine.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

struct TVemto::CommandRow
{
    const char* text; // UTF-8; the menu entry and the action's accessible name
    const char* description; // UTF-8
    QKeyCombination key;
    QKeyCombination otherKey = {}; // none when empty
    void (*run)(TVemto& window);
    bool inResultMenu = false;
};

std::span<const TVemto::CommandRow> TVemto::Commands()
{
    // A new entry of the result box's menu is one more row here.
    static const CommandRow kCommands[] {
        {.text = QT_TRANSLATE_NOOP("TVemto", "Копировать"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Скопировать номинал и цвета колец одной строкой"),
            .key = Qt::CTRL | Qt::Key_C,
            .run = [](TVemto& w) { w.CopyResult(); },
            .inResultMenu = true},
        {.text = QT_TRANSLATE_NOOP("TVemto", "Подобрать цвета по номиналу…"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Ввести номинал и получить цвета колец"),
            .key = QKeyCombination(Qt::Key_F2),
            .otherKey = Qt::CTRL | Qt::Key_F,
            .run = [](TVemto& w) { w.OpenValueEditor(); },
            .inResultMenu = true},
        {.text = QT_TRANSLATE_NOOP("TVemto", "Прочитать с фото…"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Открыть фото резистора и прочитать цвета полос"),
            .key = Qt::CTRL | Qt::Key_O,
            .run = [](TVemto& w) { w.ChoosePhotoFile(); },
            .inResultMenu = true},
        // Only when no field that takes text has the focus: such a field claims Ctrl+V.
        {.text = QT_TRANSLATE_NOOP("TVemto", "Вставить фото"),
            .description
            = QT_TRANSLATE_NOOP("TVemto", "Прочитать цвета полос с картинки из буфера обмена"),
            .key = Qt::CTRL | Qt::Key_V,
            .run = [](TVemto& w) { w.PastePhoto(); }},
        {.text = QT_TRANSLATE_NOOP("TVemto", "Теория"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Показать или скрыть описание схемы"),
            .key = QKeyCombination(Qt::Key_F1),
            .run = [](TVemto& w) { w.cbTheory->click(); }},
#ifndef Q_OS_WASM
        // A page is closed by the browser; closing the window there would leave a dead page.
        {.text = QT_TRANSLATE_NOOP("TVemto", "Закрыть"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Закрыть программу"),
            .key = Qt::CTRL | Qt::Key_Q,
            .run = [](TVemto& w) { w.close(); }},
#endif
        {.text = QT_TRANSLATE_NOOP("TVemto", "Следующая схема"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Выбрать следующую схему маркировки"),
            .key = Qt::CTRL | Qt::Key_PageDown,
            .run = [](TVemto& w) { w.StepScheme(1); }},
        {.text = QT_TRANSLATE_NOOP("TVemto", "Предыдущая схема"),
            .description = QT_TRANSLATE_NOOP("TVemto", "Выбрать предыдущую схему маркировки"),
            .key = Qt::CTRL | Qt::Key_PageUp,
            .run = [](TVemto& w) { w.StepScheme(-1); }},
    };
    return kCommands;
}

void TVemto::CreateCommands()
{
    for (const CommandRow& row : Commands()) {
        auto* action = new QAction(tr(row.text), this);
        action->setToolTip(tr(row.description));
        QList<QKeySequence> keys {QKeySequence(row.key)};
        if (row.otherKey.toCombined() != 0)
            keys << QKeySequence(row.otherKey);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, run = row.run] { run(*this); });
        addAction(action);
        if (row.inResultMenu)
            FResultMenu << action;
    }
    // A double click on the result opens the value editor.
    gbResult->installEventFilter(this);
    lbResult->installEventFilter(this);
    gbResult->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(gbResult, &QWidget::customContextMenuRequested, this, &TVemto::ShowResultMenu);
    // A photo file or image dropped anywhere on the window is read (PhotoOpen.cpp).
    setAcceptDrops(true);
}

bool TVemto::eventFilter(QObject* watched, QEvent* event)
{
    LongPressEvent(watched, event);
    if ((watched == gbResult || watched == lbResult)
        && event->type() == QEvent::MouseButtonDblClick) {
        OpenValueEditor();
        return true;
    }
    if (edValue && watched == static_cast<QObject*>(edValue)) {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            CloseValueEditor();
            return true;
        }
        // Leaving the editor for another control closes it as Esc does; the result box's own
        // menu is part of it.
        if (event->type() == QEvent::FocusOut
            && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            CloseValueEditor();
    }
    // A text field keeps Ctrl+C for its own selection. Qt gives the key to the window's
    // shortcut when the field is read-only; claimed here, it reaches the field.
    if (event->type() == QEvent::ShortcutOverride && watched != gbResult && watched != lbResult
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TVemto::ShowResultMenu(QPoint at)
{
    auto* menu = new QMenu(gbResult);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setAccessibleName(tr("Номинал"));
    menu->setAccessibleDescription(tr("Действия с расшифрованным номиналом"));
    if (FCompact) {
        // For a finger: entries a finger's height, without the keys a phone has not, so that
        // the menu fits a phone's width.
        menu->setStyleSheet(
            QStringLiteral("QMenu { font-size: 16px; } QMenu::item { padding: 14px 24px; }"));
        for (QAction* action : ResultMenuActions())
            menu->addAction(action->text(), action, &QAction::trigger);
    } else {
        menu->addActions(ResultMenuActions());
    }
    menu->popup(gbResult->mapToGlobal(at));
}

void TVemto::CopyResult()
{
    const std::array<int, 6> sel = Selections();
    const QString line = ResultLine(*(*ElemList)[Scheme()], sel, lbResult->text());
    if (!line.isEmpty())
        QApplication::clipboard()->setText(line);
}

void TVemto::StepScheme(int delta)
{
    // It stops at either end, as the list's own arrow keys do.
    const int next = cbVar->currentIndex() + delta;
    if (next < 0 || next >= cbVar->count())
        return;
    // Loading a scheme greys every row for a moment, which moves the focus on; it goes back
    // where it was if that control is still there to take it.
    const QPointer<QWidget> had = QApplication::focusWidget();
    // What a pick in the list does: the list takes the item, then reports it activated,
    // which runs cbVarChange.
    cbVar->setCurrentIndex(next);
    emit cbVar->activated(next);
    if (had && had->isEnabled() && had->isVisible())
        had->setFocus();
}
