// SPDX-License-Identifier: GPL-3.0-or-later
// The package picture, the ring-count selector and the painting of the rings.
#include "MainOrlak.h"

#include "Element.h"
#include "FloodFill.h"
#include "Image.h"
#include "UpDown.h"

#include <QComboBox>
#include <QLabel>

void TVemto::BodyChanged()
{
    const TBody& body = *(*ElemList)[Scheme()]->Bodys[udImg->Position()];
    udCount->SetMin(body.MinRings);
    udCount->SetMax(body.Count());
    // The count survives a package change where the new package allows it.
    if (udCount->Min() > SavedRings || udCount->Max() < SavedRings)
        udCount->SetPosition(udCount->Max());
    else
        udCount->SetPosition(SavedRings);
    SavedRings = udCount->Position();
    const bool choice = udCount->Min() != udCount->Max();
    udCount->setEnabled(choice);
    lbCount->setEnabled(choice);
    ApplyRingCount();
}

void TVemto::ApplyRingCount()
{
    const int s = Scheme();
    TElement& scheme = *(*ElemList)[s];
    scheme.OnRings(s, static_cast<quint8>(udCount->Position()));
    for (int j = 0; j < scheme.Rings.Count(); ++j) {
        const bool takesPart = scheme.Rings[j]->Visible;
        const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(j)];
        row.cb->setEnabled(takesPart);
        row.ud->setEnabled(takesPart);
        row.lb->setEnabled(takesPart);
    }
    ShowRingCount();
    PaintRings();
    ShowResult();
}

void TVemto::ShowRingCount()
{
    lbCount->setText(tr("Полос: ") + QString::number(udCount->Position()));
}

void TVemto::PaintRings()
{
    const TElement& scheme = *(*ElemList)[Scheme()];
    const TBody& body = *scheme.Bodys[udImg->Position()];
    QImage& canvas = imgRes->Picture();
    const QRgb base = canvas.pixel(body.BaseX, body.BaseY);
    auto fill = [&](int k, QRgb colour) {
        const TRPoint& p = *body[k];
        FloodFill(canvas, p.X, p.Y, canvas.pixel(p.X, p.Y), colour);
    };

    // The k-th ring that takes part goes to the k-th fill point, so a greyed middle ring moves
    // the later ones along.
    int k = 0;
    for (int j = 0; j < scheme.Rings.Count() && k < body.Count(); ++j) {
        const TColList& ring = *scheme.Rings[j];
        if (!ring.Visible)
            continue;
        const int entry = RingCtl[static_cast<std::size_t>(j)].cb->currentIndex();
        fill(k++, entry > 0 ? BgrToRgb(ring[entry]->Color) : base);
    }
    // Areas no ring takes lose what a larger ring count painted there.
    for (; k < body.Count(); ++k)
        fill(k, base);
}

void TVemto::udCountClick(QObject*)
{
    // The editor's text and its reading belong to the marking it was opened over.
    CloseValueEditor();
    SavedRings = udCount->Position();
    ApplyRingCount();
}

void TVemto::udImgClick(QObject*)
{
    CloseValueEditor();
    const int b = udImg->Position();
    imgRes->SetPicture((*ElemList)[Scheme()]->Bodys[b]->Picture);
    BodyChanged();
}
