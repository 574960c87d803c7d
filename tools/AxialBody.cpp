// SPDX-License-Identifier: GPL-3.0-or-later
#include "AxialBody.h"

#include "Lines.h"

void ShadeRows(Canvas& canvas, const QRect& part, QRgb body, QRgb light, QRgb dark)
{
    canvas.Recolour(QRect(part.left(), part.top() + 2, part.width(), 2), body, light);
    canvas.Recolour(QRect(part.left(), part.bottom() - 3, part.width(), 2), body, dark);
}

void DrawAxialBody(Canvas& canvas, const AxialBody& a)
{
    const int width = canvas.Image().width();
    DrawLead(canvas, 0, a.leftCap.left() - 1, a.leadY);
    DrawLead(canvas, a.rightCap.right() + 1, width - 1, a.leadY);

    canvas.Fill(a.middle, a.outline);
    canvas.Frame(a.leftCap, a.outline, a.capFill);
    canvas.Frame(a.rightCap, a.outline, a.capFill);
    QRect inside = a.middle.adjusted(1, 1, -1, -1);
    if (a.capFill != a.body) // separate caps keep their edge against the body
        inside = QRect(QPoint(a.leftCap.right() + 1, inside.top()),
            QPoint(a.rightCap.left() - 1, inside.bottom()));
    canvas.Fill(inside, a.body);

    // Shading gives the cylinder its roundness; it stays outside the bands, which are drawn
    // over it in the flat body colour.
    const QRect between(QPoint(a.leftCap.right() + 1, a.middle.top()),
        QPoint(a.rightCap.left() - 1, a.middle.bottom()));
    for (const QRect& part : {a.leftCap, a.rightCap, between})
        ShadeRows(canvas, part, a.body, a.highlight, a.shadow);

    for (const int c : a.bands) {
        const QRect band(
            QPoint(c - a.bandHalf - 1, inside.top()), QPoint(c + a.bandHalf + 1, inside.bottom()));
        canvas.Fill(band, a.outline);
        canvas.Fill(band.adjusted(1, 0, -1, 0), a.body);
    }
}
