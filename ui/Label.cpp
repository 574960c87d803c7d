// SPDX-License-Identifier: GPL-3.0-or-later
#include "Label.h"

#include <QPainter>
#include <QStyle>

TLabel::TLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void TLabel::paintEvent(QPaintEvent*)
{
    QString shown = text();
    shown.remove(QLatin1Char('\r'));
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
        QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(), shown,
        foregroundRole());
}
