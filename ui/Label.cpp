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
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()))
        | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    style()->drawItemText(
        &painter, contentsRect(), flags, palette(), isEnabled(), shown, foregroundRole());
}
