// SPDX-License-Identifier: GPL-3.0-or-later
// Value entry and the reading hint in the result box: a typed value becomes the colours of the
// current scheme, and every complete reading gets a second opinion in one line under it. Both
// controls are made the first time they are needed, so the start-up does not pay for them.
#include "MainOrlak.h"

#include "Element.h"
#include "MarkingHint.h"
#include "SchemeRoles.h"
#include "Selection.h"
#include "UpDown.h"
#include "ValueFinder.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace {

QString Example(const TElement& scheme)
{
    const TSchemeRoles* roles = RolesOf(scheme);
    const TQuantityKind kind = roles ? roles->Kind : TQuantityKind::Capacitance;
    if (kind == TQuantityKind::Resistance)
        return TVemto::tr("например 4k7 5% или 470R");
    if (kind == TQuantityKind::Inductance)
        return TVemto::tr("например 10u или 4,7 мкГн");
    return TVemto::tr("например 100n или 4,7 пФ");
}

} // namespace

TMarking TVemto::ShownMarking() const
{
    return {.Body = udImg->Position(), .RingCount = udCount->Position(), .Sel = Selections()};
}

void TVemto::OpenValueEditor()
{
    if (!edValue) {
        edValue = new QLineEdit(gbResult);
        edValue->setObjectName(QStringLiteral("edValue"));
        edValue->setGeometry(EditorRect());
        // Reached by its keys and the result box, never by Tab: the window's tab order stays as
        // it was designed.
        edValue->setFocusPolicy(Qt::ClickFocus);
        edValue->setAccessibleName(tr("Номинал для подбора цветов"));
        edValue->setAccessibleDescription(
            tr("Введите номинал: Enter подбирает цвета колец, Esc закрывает"));
        edValue->installEventFilter(this);
        connect(edValue, &QLineEdit::returnPressed, this, &TVemto::ApplyValueEditor);
    }
    if (!edValue->isHidden()) {
        edValue->setFocus();
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    FFocusBeforeEdit = focus != edValue ? focus : nullptr;
    const QString shown = lbResult->text();
    edValue->setText(shown == IncompleteText() ? QString() : shown.section(u'\n', 0, 0).trimmed());
    edValue->setPlaceholderText(Example(*(*ElemList)[Scheme()]));
    edValue->selectAll();
    edValue->show();
    edValue->raise();
    edValue->setFocus(Qt::ShortcutFocusReason);
    // Opened by a tap on its button, the field asks for the phone's keyboard itself: only a tap
    // on the field would.
    if (FCompact)
        QGuiApplication::inputMethod()->show();
}

void TVemto::CloseValueEditor()
{
    if (!edValue || edValue->isHidden())
        return;
    // Hidden first, so that the focus moving back does not close it a second time.
    const bool hadFocus = edValue->hasFocus();
    edValue->hide();
    if (hadFocus && FFocusBeforeEdit && FFocusBeforeEdit->isEnabled()
        && FFocusBeforeEdit->isVisible())
        FFocusBeforeEdit->setFocus(Qt::OtherFocusReason);
    FFocusBeforeEdit = nullptr;
    // A message about the text typed goes with the editor; the reading's own hint comes back.
    if (lbHint)
        ShowHint(HintFor(lbResult->text()));
}

void TVemto::ApplyValueEditor()
{
    const TFoundMarking found = FindMarking(Scheme(), edValue->text(), ShownMarking());
    if (found.Status == TFoundMarking::TStatus::None) {
        // The editor stays open with the text, so it can be mended.
        ShowHint(found.Message);
        return;
    }
    ApplyMarking(found.Marking);
    CloseValueEditor();
    if (found.Status == TFoundMarking::TStatus::Nearest)
        ShowHint(found.Message);
}

void TVemto::ApplyMarking(const TMarking& marking)
{
    // As a user sets it: the package, then the ring count, then each list that differs; each
    // handler runs once, through the signal the user's action ends in.
    if (udImg->Position() != marking.Body) {
        udImg->SetPosition(marking.Body);
        emit udImg->clicked();
    }
    if (udCount->Position() != marking.RingCount) {
        udCount->SetPosition(marking.RingCount);
        emit udCount->clicked();
    }
    for (std::size_t i = 0; i < RingCtl.size(); ++i) {
        QComboBox* list = RingCtl[i].cb;
        const int entry = marking.Sel[i];
        if (list->currentIndex() != entry && entry >= 0 && entry < list->count()) {
            list->setCurrentIndex(entry);
            emit list->activated(entry);
        }
    }
}

void TVemto::ShowHint(const QString& hint)
{
    if (!lbHint) {
        if (hint.isEmpty())
            return;
        lbHint = new QLabel(gbResult);
        lbHint->setObjectName(QStringLiteral("lbHint"));
        lbHint->setGeometry(HintRect());
        lbHint->setWordWrap(FCompact);
        lbHint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        lbHint->setTextFormat(Qt::PlainText);
        QFont font = lbHint->font();
        font.setPixelSize(HintFontPx());
        lbHint->setFont(font);
        QPalette grey = lbHint->palette();
        grey.setColor(QPalette::WindowText, grey.color(QPalette::PlaceholderText));
        lbHint->setPalette(grey);
        // Its name is what it says, so a screen reader hears each new hint.
        lbHint->setAccessibleDescription(
            tr("Подсказка к номиналу: стандартный ряд, чтение с другого конца"));
        lbHint->show();
    }
    if (lbHint->text() == hint)
        return;
    lbHint->setText(hint);
    lbHint->setToolTip(hint);
}

QString TVemto::HintFor(const QString& result) const
{
    if (result == IncompleteText())
        return {};
    const int s = Scheme();
    return MarkingHint(s, udImg->Position(), (*ElemList)[s]->RingCount, Selections());
}
