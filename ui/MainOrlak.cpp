// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainOrlak.h"

#include "Element.h"
#include "Image.h"
#include "ProgramIcon.h"
#include "Swatch.h"
#include "UpDown.h"

#include <QComboBox>
#include <QLabel>
#include <QShowEvent>

TVemto* Vemto = nullptr;

TVemto::TVemto(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    Vemto = this;
    setWindowTitle(tr("Цветовая маркировка компонентов"));
    setWindowIcon(ProgramIcon());
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);
    setAutoFillBackground(true);
    CreateControls();
    FindFixedControls();
    CreateCommands();
    move(171, 112);
    FormCreate();
}

TVemto::~TVemto()
{
    if (FCompact)
        ReleaseGestures();
    if (Vemto == this)
        Vemto = nullptr;
}

int TVemto::Scheme() const
{
    return cbVar->currentIndex();
}

void TVemto::FormCreate()
{
    const int n = ElemList->Count();
    for (int i = 0; i < n; ++i) {
        const TElement& scheme = *(*ElemList)[i];
        cbVar->addItem(tr("%1 - %2", "a component group and one of its marking schemes")
                           .arg(scheme.Group, scheme.Name));
    }
    cbVar->setCurrentIndex(0);
}

void TVemto::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TVemto::FormShow()
{
    FindRingControls();
    SavedRings = 0;
    SchemeChanged();
    // Loading greys every row for a moment, which moves the focus away from the first row.
    RingCtl[0].cb->setFocus();
}

void TVemto::FindRingControls()
{
    // The rows are the window's own children named "cb0".."cb5", "ud0".."ud5", "lb0".."lb5".
    RingCtl = {};
    for (QObject* child : children()) {
        const QString name = child->objectName();
        if (name.size() != 3 || name[2] < QLatin1Char('0') || name[2] > QLatin1Char('5'))
            continue;
        TRingCtlRow& row = RingCtl[static_cast<std::size_t>(name[2].unicode() - u'0')];
        const QStringView prefix = QStringView(name).first(2);
        if (prefix == u"cb")
            row.cb = qobject_cast<QComboBox*>(child);
        else if (prefix == u"ud")
            row.ud = qobject_cast<TUpDown*>(child);
        else if (prefix == u"lb")
            row.lb = qobject_cast<QLabel*>(child);
    }
}

int TVemto::RowOf(const QObject* sender, QLatin1StringView prefix) const
{
    for (int n = 0; n < 6; ++n) {
        if (sender->objectName() == prefix + QString::number(n))
            return n;
    }
    return -1;
}

void TVemto::SchemeChanged()
{
    const int s = Scheme();
    const TElement& scheme = *(*ElemList)[s];
    for (const TRingCtlRow& row : RingCtl) {
        row.cb->setEnabled(false);
        row.ud->setEnabled(false);
        row.lb->setEnabled(false);
    }

    const int rings = scheme.Rings.Count();
    for (int i = 0; i < rings; ++i) {
        const TColList& ring = *scheme.Rings[i];
        const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(i)];
        const QString prev = row.cb->currentText();
        row.cb->clear();
        for (int e = 0; e < ring.Count(); ++e)
            row.cb->addItem(RingSwatch(*ring[e]), ring[e]->ColName);
        row.ud->SetMin(0);
        row.ud->SetMax(row.cb->count() - 1);
        const int v = ring.IndexOfName(prev, 0);
        row.cb->setCurrentIndex(v);
        row.ud->SetPosition(v);
        // A screen reader names a row by its ring (a list reads out its chosen colour as name).
        row.cb->setAccessibleName(ring.Caption);
        row.cb->setAccessibleDescription(tr("Цвет кольца «%1»").arg(ring.Caption));
        row.ud->setAccessibleName(tr("%1 (стрелки)").arg(ring.Caption));
        ShowRingLabel(i);
    }

    imgRes->SetPicture(scheme.Bodys[0]->Picture);
    udImg->SetMax(scheme.LastBody());
    udImg->SetPosition(0);
    udImg->setEnabled(udImg->Max() > 0);
    lbBodyC->setText(tr("Вариантов корпусов: ") + QString::number(scheme.LastBody() + 1));

    ShowTheory();
    // The compact window has a row for each of the scheme's rings and no more.
    if (FCompact)
        ArrangeCompact();

    BodyChanged();
}

QString TVemto::RingLabelText(const TColList& ring, int entry)
{
    return tr("%1:", "a band's caption above its meaning").arg(ring.Caption)
        + QStringLiteral("\n\r") + ring.ValueText(entry);
}

void TVemto::ShowRingLabel(int i)
{
    const TColList& ring = *(*ElemList)[Scheme()]->Rings[i];
    const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(i)];
    row.lb->setText(RingLabelText(ring, row.cb->currentIndex()));
}

void TVemto::ShowResult()
{
    const int s = Scheme();
    const std::array<int, 6> sel = Selections();
    QString text;
    (*ElemList)[s]->OnValue(s, sel, text);
    lbResult->setText(text);
    ShowHint(HintFor(text));
}

std::array<int, 6> TVemto::Selections() const
{
    std::array<int, 6> sel {};
    for (std::size_t i = 0; i < sel.size(); ++i)
        sel[i] = RingCtl[i].cb->currentIndex();
    return sel;
}

void TVemto::cbVarChange(QObject*)
{
    // A value typed for the old scheme means nothing to the new one.
    CloseValueEditor();
    SchemeChanged();
}

void TVemto::cbiChange(QObject* Sender)
{
    const int n = RowOf(Sender, QLatin1StringView("cb"));
    if (n < 0)
        return;
    const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(n)];
    row.ud->SetPosition(row.cb->currentIndex());
    ShowRingLabel(n);
    PaintRings();
    ShowResult();
}

void TVemto::udiClick(QObject* Sender)
{
    const int n = RowOf(Sender, QLatin1StringView("ud"));
    if (n < 0)
        return;
    const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(n)];
    row.cb->setCurrentIndex(row.ud->Position());
    ShowRingLabel(n);
    PaintRings();
    ShowResult();
}
