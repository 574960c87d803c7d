// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpDown.h"

#include "UpDownAccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWheelEvent>

// Turns presses, keys, the wheel and outside value changes into single steps of one bounded
// integer, and paints the two halves. User input ends in Step(), which checks the range, moves the
// position and emits clicked(), while SetPosition() moves it without that signal. FHeld is shared
// by the repeat timer and the painting, so StopRepeat() clears it as it stops the timer.
TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent)
{
    // Like a native up-down: reached with Tab, but a click does not take the focus from the
    // list beside it.
    setFocusPolicy(Qt::TabFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(UpDownAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    FRepeat.setSingleShot(false);
    connect(&FRepeat, &QTimer::timeout, this, [this] {
        // The first timeout comes after the threshold set in mousePressEvent(); from then on the
        // style's repeat rate applies.
        FRepeat.setInterval(
            style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, this));
        Step(FHeld);
    });
}

void TUpDown::SetMin(int value)
{
    // Changes only the limit; the position is not pulled into the new range until SetPosition() is
    // called.
    FMin = value;
    update();
}

void TUpDown::SetMax(int value)
{
    FMax = value;
    update();
}

void TUpDown::SetPosition(int value)
{
    const int before = FPosition;
    // qBound() needs min <= max, so while the limits are crossed the value is taken as it is. With
    // 0..100, 120 becomes 100.
    FPosition = FMin <= FMax ? qBound(FMin, value, FMax) : value;
    update();
    if (FPosition != before) {
        QAccessibleValueChangeEvent changed(this, FPosition);
        QAccessible::updateAccessibility(&changed);
    }
}

void TUpDown::Step(int delta)
{
    const int next = FPosition + delta;
    // A step past an end is dropped whole, not clamped: at 100 of 0..100, +1 changes nothing and
    // emits nothing.
    if (delta == 0 || next < FMin || next > FMax)
        return;
    FPosition = next;
    update();
    QAccessibleValueChangeEvent changed(this, FPosition);
    QAccessible::updateAccessibility(&changed);
    emit clicked();
}

void TUpDown::StepTo(int target)
{
    const int delta = target > FPosition ? 1 : -1;
    while (FPosition != target) {
        const int before = FPosition;
        Step(delta);
        // A refused step ends the loop, which would otherwise never finish for a target out of
        // range: from 98 with a maximum of 100, target 105 gives 99, 100, then stops.
        if (FPosition == before)
            break;
    }
}

void TUpDown::StopRepeat()
{
    FRepeat.stop();
    FHeld = 0;
    update();
}

void TUpDown::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    FHeld = event->position().y() < height() / 2.0 ? 1 : -1;
    FRepeat.setInterval(
        style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, this));
    // Started before the first step, so that a clicked() handler that disables the control also
    // stops the timer, through changeEvent().
    FRepeat.start();
    update();
    Step(FHeld);
}

void TUpDown::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        StopRepeat();
}

void TUpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        Step(1);
        break;
    case Qt::Key_Down:
        Step(-1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void TUpDown::wheelEvent(QWheelEvent* event)
{
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    // A notch is 120; a finer wheel adds up to one.
    constexpr int kNotch = 120;
    FWheel += event->angleDelta().y();
    // The remainder stays in FWheel for the next event: two turns of 80 make 160, one step, with
    // 40 left over.
    for (; FWheel >= kNotch; FWheel -= kNotch)
        Step(1);
    for (; FWheel <= -kNotch; FWheel += kNotch)
        Step(-1);
    event->accept();
}

void TUpDown::changeEvent(QEvent* event)
{
    // A disabled widget gets no mouse release, so the repeat has to end here.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        StopRepeat();
    QWidget::changeEvent(event);
}

void TUpDown::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int half = height() / 2;
    // The lower half takes the odd pixel: a height of 23 splits into 11 and 12.
    const QRect halves[] {QRect(0, 0, width(), half), QRect(0, half, width(), height() - half)};
    for (int i = 0; i < 2; ++i) {
        const int direction = i == 0 ? 1 : -1;
        const bool atEnd = direction > 0 ? FPosition >= FMax : FPosition <= FMin;
        QStyleOptionButton button;
        button.initFrom(this);
        button.rect = halves[i];
        button.state &= ~QStyle::State_HasFocus;
        if (FHeld == direction)
            button.state |= QStyle::State_Sunken;
        else
            button.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &button, &painter, this);

        QStyleOption arrow;
        arrow.initFrom(this);
        arrow.rect = halves[i].adjusted(2, 2, -2, -2);
        // At an end of the range only the arrow is greyed; the button under it keeps its look.
        if (atEnd)
            arrow.state &= ~QStyle::State_Enabled;
        arrow.palette.setCurrentColorGroup(
            arrow.state & QStyle::State_Enabled ? QPalette::Active : QPalette::Disabled);
        style()->drawPrimitive(
            direction > 0 ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown, &arrow,
            &painter, this);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
