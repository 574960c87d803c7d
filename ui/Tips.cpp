// SPDX-License-Identifier: GPL-3.0-or-later
// Tool tips of the ring rows and the package selector, made when they are asked for, so they
// always tell the current state and cost nothing until then.
#include "MainOrlak.h"

#include "Element.h"
#include "UpDown.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

bool TVemto::event(QEvent* event)
{
    // A control without a tip of its own passes the request on to the window.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = TipAt(help->pos());
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            const QWidget* under = childAt(help->pos());
            QToolTip::showText(help->globalPos(), tip, this,
                QRect(under->mapTo(this, QPoint(0, 0)), under->size()));
        }
        return true;
    }
    if (FCompact && CompactEvent(event))
        return true;
    return QWidget::event(event);
}

QString TVemto::TipAt(QPoint pos) const
{
    const QWidget* under = childAt(pos);
    if (!under)
        return {};
    const TElement& scheme = *(*ElemList)[Scheme()];
    if (under == udImg)
        return tr("Корпус %1 из %2").arg(udImg->Position() + 1).arg(scheme.LastBody() + 1);
    for (int i = 0; i < 6; ++i) {
        const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(i)];
        if (under != row.cb && under != row.ud && under != row.lb)
            continue;
        const QString ring = tr("Кольцо %1").arg(i + 1);
        if (i >= scheme.Rings.Count())
            return tr("%1: в этой схеме не используется").arg(ring);
        const TColList& colours = *scheme.Rings[i];
        if (!colours.Visible)
            return tr("%1 — %2: не участвует при %3 полосах")
                .arg(ring, colours.Caption)
                .arg(udCount->Position());
        return tr("%1 — %2: %3", "a band's tip: the band, its caption, its meaning")
            .arg(ring, colours.Caption, colours.ValueText(row.cb->currentIndex()));
    }
    return {};
}
