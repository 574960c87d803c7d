// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lines.h"

#include <algorithm>
#include <cstdlib>

void DrawLead(Canvas& canvas, int x1, int x2, int y)
{
    canvas.HLine(x1, x2, y - 1, kLeadTop);
    canvas.HLine(x1, x2, y, kLeadMiddle);
    canvas.HLine(x1, x2, y + 1, kLeadBottom);
}

void DrawLine(Canvas& canvas, QPoint a, QPoint b, QRgb colour, int thickness, Steps steps)
{
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const int count = std::max(std::abs(dx), std::abs(dy));
    const QSize dot = std::abs(dx) >= std::abs(dy) ? QSize(1, thickness) : QSize(thickness, 1);
    QPoint last = a;
    canvas.Fill(QRect(a, dot), colour);
    for (int i = 1; i <= count; ++i) {
        const QPoint p(
            qRound(a.x() + double(dx) * i / count), qRound(a.y() + double(dy) * i / count));
        if (steps == Steps::Square && p.x() != last.x() && p.y() != last.y())
            canvas.Fill(QRect(QPoint(p.x(), last.y()), dot), colour);
        canvas.Fill(QRect(p, dot), colour);
        last = p;
    }
}

void DrawPolyline(Canvas& canvas, std::initializer_list<QPoint> points, QRgb colour, int thickness)
{
    const QPoint* previous = nullptr;
    for (const QPoint& p : points) {
        if (previous)
            DrawLine(canvas, *previous, p, colour, thickness);
        previous = &p;
    }
}

void DrawPlus(Canvas& canvas, const QRect& box, int thickness, QRgb colour)
{
    canvas.Fill(
        QRect(box.left(), box.top() + (box.height() - thickness) / 2, box.width(), thickness),
        colour);
    canvas.Fill(
        QRect(box.left() + (box.width() - thickness) / 2, box.top(), thickness, box.height()),
        colour);
}
