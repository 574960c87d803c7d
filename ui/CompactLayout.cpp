// SPDX-License-Identifier: GPL-3.0-or-later
// The compact arrangement: the window's own controls in one column for a phone held upright, or
// two for one turned sideways, each a finger's size, the picture across the width. Nothing is
// made or named anew but the two buttons that open what the designed window reaches by keys.
#include "Arrangement.h"
#include "MainOrlak.h"

#include "ComboBox.h"
#include "Element.h"
#include "Image.h"
#include "UpDown.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QTimer>
#include <QToolButton>
#include <cmath>

using namespace Compact;

namespace {

// The size of the designed window's picture, which every package picture fits.
constexpr QSize kPictureFrame(232, 97);
// A result of three lines and a hint of two, at their sizes.
constexpr int kResultLines = 3;
constexpr int kHintLines = 2;
// How long a finger rests on the result before its menu opens, as phones time a long press.
constexpr int kLongPressMs = 500;

QFont TextFont(const QWidget& like, int px)
{
    QFont font = like.window()->font();
    font.setPixelSize(px);
    return font;
}

// A list's open entries a finger's height, scrolled with a swipe.
void MakeListTouchSized(QComboBox& list, bool touch)
{
    auto* own = qobject_cast<TComboBox*>(&list);
    if (!own || (own->ItemHeight() == kTarget) == touch)
        return;
    own->SetItemHeight(touch ? kTarget : TComboBox::kDesignedItemHeight);
    SwipeScrolls(list.view()->viewport(), touch);
}

// A finger rests where it tapped: on a phone a tip would open over the control after every tap.
// What the tips tell is in the controls themselves and in their accessible descriptions.
class TNoTips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

// The width of a band's list that shows its longest colour beside its swatch and arrow.
int ListWidth(const TElement& scheme, const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (int i = 0; i < scheme.Rings.Count(); ++i) {
        const TColList& ring = *scheme.Rings[i];
        for (int e = 0; e < ring.Count(); ++e)
            widest = std::max(widest, metrics.horizontalAdvance(ring[e]->ColName));
    }
    // The swatch and its gap, the frame and the arrow, as the style draws them.
    constexpr int kAround = 16 + 4 + 36;
    return widest + kAround;
}

// The height the ring's label needs at `width` for the longest of its texts.
int LabelHeight(const TColList& ring, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    int highest = 0;
    for (int e = 0; e < ring.Count(); ++e) {
        QString shown = TVemto::RingLabelText(ring, e);
        shown.remove(u'\r');
        highest = std::max(highest,
            metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, shown).height());
    }
    return highest + 4;
}

// The height of `lines` lines of `font`.
int LinesHeight(const QFont& font, int lines)
{
    return QFontMetrics(font).lineSpacing() * lines;
}

} // namespace

void SwipeScrolls(QObject* target, bool swipe)
{
    // Each grab registers a gesture recognizer of its own, which only its ungrab frees.
    if ((QScroller::grabbedGesture(target) != Qt::GestureType(0)) == swipe)
        return;
    if (swipe)
        QScroller::grabGesture(target, QScroller::LeftMouseButtonGesture);
    else
        QScroller::ungrabGesture(target);
}

bool TVemto::Compact() const
{
    return FCompact;
}

void TVemto::ArrangeFor(QSize available)
{
    const bool compact = ArrangementFor(available, DesignedSize()) == TArrangement::Compact;
    if (compact == FCompact && (!compact || size() == available))
        return;
    FCompact = compact;
    if (!compact) {
        ArrangeDesigned();
        return;
    }
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(available);
    ArrangeCompact();
}

void TVemto::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A phone turned, or the compact window made narrower on a desktop.
    if (FCompact)
        ArrangeCompact();
}

void TVemto::ReleaseGestures()
{
    SwipeScrolls(this, false);
    for (auto* list : findChildren<QComboBox*>())
        MakeListTouchSized(*list, false);
}

void TVemto::ArrangeDesigned()
{
    for (QWidget* button : {FValueButton.data(), FPhotoButton.data()}) {
        if (button)
            button->hide();
    }
    ReleaseGestures();
    if (FNoTips)
        qApp->removeEventFilter(FNoTips);
    FScrollY = 0;
    RestoreDesignedControls();
    if (auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("memTheory")))
        memo->setGeometry(TheoryRect());
    ShowCompactRows();
}

QRect TVemto::TheoryRect() const
{
    if (FCompact)
        return FTheoryRect.translated(0, -FScrollY);
    // It spans the client width from just below the top row to the bottom edge.
    const int top = cbVar->geometry().bottom() + 2;
    return QRect(0, top, width(), height() - top);
}

// The editor over the result's first line, and the hint the line under the result's lines (the
// result is drawn from the top of its label), both inside the result box.
QRect TVemto::EditorRect() const
{
    if (!FCompact)
        return QRect(4, 18, 241, 22);
    // Over the result's first lines, tall enough for a finger and for the phone's keyboard to be
    // asked for.
    return QRect(kMargin, lbResult->y(), gbResult->width() - 2 * kMargin, kTarget);
}

QRect TVemto::HintRect() const
{
    if (!FCompact)
        return QRect(2, 55, 245, 15);
    const QRect result = lbResult->geometry();
    return QRect(result.left(), result.bottom() + 1, result.width(),
        LinesHeight(TextFont(*this, kSmallTextPx), kHintLines));
}

int TVemto::HintFontPx() const
{
    return FCompact ? kSmallTextPx : 11;
}

void TVemto::MakeCompactButtons()
{
    if (FValueButton)
        return;
    // Each is a command of the window's (Commands.cpp), there reached by its key.
    const auto button = [this](const char* name, const char* text, int command) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setDefaultAction(ResultMenuActions().at(command));
        b->setText(tr(text));
        b->setFocusPolicy(Qt::NoFocus);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    FValueButton = button("btnValue", QT_TR_NOOP("Номинал…"), 1);
    FPhotoButton = button("btnPhoto", QT_TR_NOOP("Фото…"), 2);

    FNoTips = new TNoTips(this);
    // A finger held on the result opens its menu, as a right click does.
    FLongPress = new QTimer(this);
    FLongPress->setSingleShot(true);
    FLongPress->setInterval(kLongPressMs);
    connect(FLongPress, &QTimer::timeout, this, [this] { ShowResultMenu(FPressAt); });
}

void TVemto::ArrangeCompact()
{
    // Before the first show the rows are not yet looked up.
    if (!RingCtl[0].cb)
        FindRingControls();
    MakeCompactButtons();
    // Filtered for the whole application, once: the open lists are windows of their own.
    qApp->removeEventFilter(FNoTips);
    qApp->installEventFilter(FNoTips);
    const QSize area = size();
    const bool sideways = area.width() > area.height() && area.width() >= 2 * 320;
    const int columnWidth
        = sideways ? (area.width() - 3 * kMargin) / 2 : area.width() - 2 * kMargin;
    const QFont text = TextFont(*this, kTextPx);
    const QFont small = TextFont(*this, kSmallTextPx);
    FPlaces.clear();
    const auto place = [this](QWidget* w, QRect at, const QFont& font) {
        w->setFont(font);
        // Captions beside a finger-sized control are read on its middle line.
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
        FPlaces.emplace_back(w, at);
    };

    int x = kMargin;
    int y = kMargin;
    // The scheme, its caption above it: a scheme's name takes the whole width.
    auto* lbVar = findChild<QLabel*>(QStringLiteral("lbVar"));
    const int captionHeight = LinesHeight(small, 1) + 2;
    place(lbVar, QRect(x, y, columnWidth, captionHeight), small);
    y += captionHeight;
    place(cbVar, QRect(x, y, columnWidth, kTarget), text);
    y += kTarget + kGap;

    // The band count on the left, the body style on the right.
    const int countWidth
        = QFontMetrics(text).horizontalAdvance(tr("Полос: ") + QLatin1Char('8')) + 4;
    place(lbCount, QRect(x, y, countWidth, kTarget), text);
    place(udCount, QRect(x + countWidth, y, kTarget, kTarget), text);
    const int bodyLeft = x + countWidth + kTarget + 2 * kGap;
    place(udImg, QRect(x + columnWidth - kTarget, y, kTarget, kTarget), text);
    place(lbBodyC, QRect(bodyLeft, y, x + columnWidth - kTarget - kGap - bodyLeft, kTarget), small);
    y += kTarget + kGap;

    const int rings = (*ElemList)[Scheme()]->Rings.Count();
    const int resultHeight
        = 22 + LinesHeight(text, kResultLines) + LinesHeight(small, kHintLines) + 8;

    // The picture across the column, each of its pixels a whole number of the screen's, as on a
    // screen of scale 2; on a phone turned sideways no taller than the column leaves room for.
    const qreal ratio = devicePixelRatioF();
    qreal zoom = qreal(columnWidth) / kPictureFrame.width();
    if (sideways) {
        const int room = area.height() - y - kGap - resultHeight - kMargin;
        zoom = std::min(zoom, qreal(room) / kPictureFrame.height());
    }
    zoom = std::max(1.0, std::floor(zoom * ratio) / ratio);
    const int pictureHeight = int(std::ceil(kPictureFrame.height() * zoom));
    imgRes->SetZoom(zoom);
    place(imgRes, QRect(x, y, columnWidth, pictureHeight), text);
    const QRect pictureArea(x, y, columnWidth, pictureHeight);
    y += pictureHeight + kGap;

    const auto placeResult = [&](int top) {
        place(gbResult, QRect(x, top, columnWidth, resultHeight), text);
        const int inner = columnWidth - 2 * kMargin;
        lbResult->setFont(text);
        lbResult->setGeometry(kMargin, 22, inner, LinesHeight(text, kResultLines));
        if (lbHint) {
            lbHint->setGeometry(HintRect());
            QFont hint = small;
            lbHint->setFont(hint);
            lbHint->setWordWrap(true);
        }
        if (edValue) {
            edValue->setGeometry(EditorRect());
            edValue->setFont(text);
        }
        return top + resultHeight;
    };
    if (sideways) {
        placeResult(y);
        x = 2 * kMargin + columnWidth;
        y = kMargin;
    }

    // One row a band: its list, its arrows, what its colour means. The list as wide as its
    // longest colour; the meaning broken into lines where it must, the row as high as the longest
    // of its meanings needs, so that no pick moves the rows.
    const TElement& shownScheme = *(*ElemList)[Scheme()];
    const int listWidth = std::min(ListWidth(shownScheme, text), columnWidth / 2);
    const int labelLeft = x + listWidth + kTarget + kGap;
    const int labelWidth = x + columnWidth - labelLeft;
    const int bandsTop = y;
    for (int i = 0; i < rings; ++i) {
        const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(i)];
        const int rowHeight
            = std::max(kTarget, LabelHeight(*shownScheme.Rings[i], small, labelWidth));
        place(row.cb, QRect(x, y, listWidth, kTarget), text);
        place(row.ud, QRect(x + listWidth, y, kTarget, kTarget), text);
        place(row.lb, QRect(labelLeft, y, labelWidth, rowHeight), small);
        row.lb->setWordWrap(true);
        MakeListTouchSized(*row.cb, true);
        y += rowHeight + 2;
    }
    y += kGap - 2;
    // The theory lies over the picture and the bands, as in the designed window.
    FTheoryRect = sideways
        ? QRect(x, bandsTop, columnWidth, y - kGap - bandsTop)
        : pictureArea.united(QRect(x, bandsTop, columnWidth, y - kGap - bandsTop));

    if (!sideways)
        y = placeResult(y) + kGap;

    // The commands the designed window reaches by keys: value entry, a photo, the theory.
    const int third = (columnWidth - 2 * kGap) / 3;
    place(FValueButton, QRect(x, y, third, kTarget), text);
    place(FPhotoButton, QRect(x + third + kGap, y, third, kTarget), text);
    place(cbTheory, QRect(x + 2 * (third + kGap), y, columnWidth - 2 * (third + kGap), kTarget),
        text);
    y += kTarget + kMargin;

    MakeListTouchSized(*cbVar, true);

    // Taller than the screen: a swipe moves the window's content, as a page would scroll.
    FContentHeight = std::max(y, area.height());
    SwipeScrolls(this, FContentHeight > area.height());
    FScrollY = std::clamp(FScrollY, 0, FContentHeight - area.height());
    ApplyPlaces();
    ShowCompactRows();
}

void TVemto::ApplyPlaces()
{
    for (const auto& [w, at] : FPlaces)
        w->setGeometry(at.translated(0, -FScrollY));
    if (auto* memo = findChild<QPlainTextEdit*>(QStringLiteral("memTheory")))
        memo->setGeometry(TheoryRect());
}

void TVemto::ShowCompactRows()
{
    const bool theory = cbTheory->isChecked();
    const int rings = (*ElemList)[Scheme()]->Rings.Count();
    for (int i = 0; i < 6; ++i) {
        const TRingCtlRow& row = RingCtl[static_cast<std::size_t>(i)];
        // The compact window shows only the rows its scheme has.
        row.lb->setWordWrap(FCompact);
        const bool shown = !theory && (!FCompact || i < rings);
        row.cb->setVisible(shown);
        row.ud->setVisible(shown);
        row.lb->setVisible(shown);
    }
    for (QWidget* button : {FValueButton.data(), FPhotoButton.data()}) {
        if (button)
            button->setVisible(FCompact);
    }
}

bool TVemto::CompactEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ScrollPrepare: {
        auto* prepare = static_cast<QScrollPrepareEvent*>(event);
        prepare->setViewportSize(size());
        prepare->setContentPosRange(QRectF(0, 0, 0, FContentHeight - height()));
        prepare->setContentPos(QPointF(0, FScrollY));
        prepare->accept();
        return true;
    }
    case QEvent::Scroll: {
        const int to = int(std::lround(static_cast<QScrollEvent*>(event)->contentPos().y()));
        if (to != FScrollY) {
            FScrollY = to;
            ApplyPlaces();
        }
        return true;
    }
    default:
        return false;
    }
}

bool TVemto::LongPressEvent(QObject* watched, QEvent* event)
{
    if (!FCompact || !FLongPress || (watched != gbResult && watched != lbResult))
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            FPressAt = gbResult->mapFromGlobal(press->globalPosition().toPoint());
            FLongPress->start();
        }
        break;
    }
    case QEvent::MouseMove:
        if ((gbResult->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())
                - FPressAt)
                .manhattanLength()
            > 12)
            FLongPress->stop();
        break;
    case QEvent::MouseButtonRelease:
        FLongPress->stop();
        break;
    default:
        break;
    }
    return false;
}
