// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoCanvas.h"

#include "RingCol.h"
#include "Swatch.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A press and release closer than this (in the widget's pixels) is a click, not a line.
constexpr double kShortestLine = 8;
// Around the body's outline, and the tick of each band beyond it, in the widget's pixels.
constexpr double kTickGap = 3;
constexpr double kTickLength = 9;
// The labels' text, in pixels: small enough that five labels fit along a body a third of the
// view long.
constexpr int kLabelFontPx = 12;
constexpr double kLabelPadding = 3;

double Length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// A line drawn twice, a wider contrasting halo under it, so that it shows on any photo.
void HaloLine(QPainter& painter, const QLineF& line, const QColor& colour, double width)
{
    const QColor halo
        = qGray(colour.rgb()) < 110 ? QColor(255, 255, 255, 200) : QColor(0, 0, 0, 170);
    painter.setPen(QPen(halo, width + 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(line);
}

// How far a rectangle of size `size` reaches from its centre in direction `unit`.
double Reach(QSizeF size, QPointF unit)
{
    return std::abs(unit.x()) * size.width() / 2 + std::abs(unit.y()) * size.height() / 2;
}

QPointF Nearest(const QRectF& rect, QPointF p)
{
    return {
        std::clamp(p.x(), rect.left(), rect.right()), std::clamp(p.y(), rect.top(), rect.bottom())};
}

} // namespace

QRectF FittedPhotoRect(QSizeF widget, QSizeF photo)
{
    if (photo.isEmpty() || widget.isEmpty())
        return {};
    const double scale = std::min(widget.width() / photo.width(), widget.height() / photo.height());
    const QSizeF shown = photo * scale;
    return {QPointF((widget.width() - shown.width()) / 2, (widget.height() - shown.height()) / 2),
        shown};
}

QPointF PhotoPoint(QSizeF widget, QSizeF photo, QPointF at)
{
    const QRectF shown = FittedPhotoRect(widget, photo);
    if (shown.isEmpty())
        return {};
    const double scale = shown.width() / photo.width();
    const QPointF p = (at - shown.topLeft()) / scale;
    return {std::clamp(p.x(), 0.0, photo.width()), std::clamp(p.y(), 0.0, photo.height())};
}

TPhotoCanvas::TPhotoCanvas(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QFont small = font();
    small.setPixelSize(kLabelFontPx);
    setFont(small);
}

void TPhotoCanvas::SetPhoto(const QImage& photo)
{
    FPhoto = photo;
    FShown = {};
    FBody = {};
    FMarks.clear();
    FLine.reset();
    FDragging.reset();
    setCursor(photo.isNull() ? Qt::ArrowCursor : Qt::CrossCursor);
    update();
}

void TPhotoCanvas::SetFound(const TBodySeen& body, std::vector<TBandMark> marks)
{
    FBody = body;
    FMarks = std::move(marks);
    update();
}

void TPhotoCanvas::SetLine(const std::optional<QLineF>& line)
{
    FLine = line;
    update();
}

QSize TPhotoCanvas::sizeHint() const
{
    return {640, 400};
}

QSize TPhotoCanvas::minimumSizeHint() const
{
    // Small enough for the view to fit a phone held sideways, the bands still told apart.
    return {160, 80};
}

QPointF TPhotoCanvas::ToWidget(QPointF photoPoint) const
{
    const QRectF shown = FittedPhotoRect(size(), FPhoto.size());
    return shown.topLeft() + photoPoint * (shown.width() / FPhoto.width());
}

QPointF TPhotoCanvas::ToPhoto(QPointF widgetPoint) const
{
    return PhotoPoint(size(), FPhoto.size(), widgetPoint);
}

const QPixmap& TPhotoCanvas::Shown()
{
    // Scaled once per size, smoothly, to the screen's own pixels: drawing the full photo scaled
    // on every paint would be slow and, at a fractional scale, blurred twice.
    const qreal density = devicePixelRatioF();
    const QSize pixels
        = (FittedPhotoRect(size(), FPhoto.size()).size() * density).toSize().expandedTo({1, 1});
    if (FShown.size() != pixels || FShown.devicePixelRatio() != density) {
        FShown = QPixmap::fromImage(
            FPhoto.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        FShown.setDevicePixelRatio(density);
    }
    return FShown;
}

void TPhotoCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Made again for the new size when it is next painted; the old one is only memory now.
    FShown = {};
}

void TPhotoCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (FPhoto.isNull())
        return;
    const QRectF shown = FittedPhotoRect(size(), FPhoto.size());
    painter.drawPixmap(shown.topLeft(), Shown());
    painter.setRenderHint(QPainter::Antialiasing);
    if (FBody.Found) {
        DrawBody(painter);
        DrawMarks(painter);
    }
    // A line that found a body gives way to its outline, which would otherwise hide the bands
    // under its dashes.
    if (FDragging)
        DrawLine(painter, *FDragging);
    else if (FLine && !FBody.Found)
        DrawLine(painter, *FLine);
}

void TPhotoCanvas::DrawBody(QPainter& painter) const
{
    const QPointF e1 = ToWidget(FBody.End1);
    const QPointF e2 = ToWidget(FBody.End2);
    const double length = Length(e2 - e1);
    if (length < 1)
        return;
    const QPointF along = (e2 - e1) / length;
    const QPointF across(-along.y(), along.x());
    const double half
        = FBody.Width * FittedPhotoRect(size(), FPhoto.size()).width() / FPhoto.width() / 2;
    const QPolygonF outline {
        e1 + across * (half + kTickGap),
        e2 + across * (half + kTickGap),
        e2 - across * (half + kTickGap),
        e1 - across * (half + kTickGap),
    };
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 150), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(outline);
    painter.setPen(QPen(QColor(80, 220, 255), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(outline);
}

void TPhotoCanvas::DrawMarks(QPainter& painter) const
{
    const QPointF e1 = ToWidget(FBody.End1);
    const QPointF e2 = ToWidget(FBody.End2);
    const double length = Length(e2 - e1);
    if (length < 1)
        return;
    const QPointF along = (e2 - e1) / length;
    // The labels go above a lying body and left of a standing one first, the side a reader
    // looks at first.
    QPointF across(-along.y(), along.x());
    if (across.y() > 0 || (std::abs(across.y()) < 1e-9 && across.x() > 0))
        across = -across;
    const double half
        = FBody.Width * FittedPhotoRect(size(), FPhoto.size()).width() / FPhoto.width() / 2;
    const QFontMetricsF metrics(font());
    const QSizeF swatch(kSwatchSize);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);

    struct TPlaced
    {
        QLineF Tick;
        QRectF Box;
        QColor Colour;
    };
    std::vector<TPlaced> placed;
    for (std::size_t i = 0; i < FMarks.size(); ++i) {
        const TBandMark& mark = FMarks[i];
        // Neighbouring bands take turns above and below, so that their labels need not queue up
        // on one side.
        const QPointF side = i % 2 == 0 ? across : -across;
        const QPointF centre = e1 + (e2 - e1) * mark.Along;
        const QLineF tick(
            centre + side * (half + kTickGap), centre + side * (half + kTickGap + kTickLength));
        const QSizeF label(
            kLabelPadding * 3 + swatch.width() + metrics.horizontalAdvance(mark.Label),
            std::max(swatch.height(), metrics.height()) + kLabelPadding * 2);
        QRectF box;
        // Out from the tick until the label is clear of those placed before it.
        for (int step = 0; step < 16; ++step) {
            const double distance = half + kTickGap + kTickLength + 2 + step * (label.height() + 2);
            const QPointF middle = centre + side * (distance + Reach(label, side));
            box = QRectF(middle - QPointF(label.width() / 2, label.height() / 2), label);
            box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width()));
            box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height()));
            if (std::none_of(placed.begin(), placed.end(), [&](const TPlaced& other) {
                    return other.Box.intersects(box.adjusted(-1, -1, 1, 1));
                }))
                break;
        }
        placed.push_back({tick, box, QColor::fromRgb(BgrToRgb(PaletteColor(mark.Colour)))});
    }

    // Every tick and leader first, then the labels over them: a leader that passes another
    // band's label goes under it rather than through its text.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const TPlaced& at = placed[i];
        painter.setOpacity(FMarks[i].Unused ? 0.55 : 1.0);
        HaloLine(painter, at.Tick, at.Colour, 3);
        const QPointF reach = Nearest(at.Box, at.Tick.p2());
        if (Length(reach - at.Tick.p2()) > 1)
            HaloLine(painter, QLineF(at.Tick.p2(), reach), at.Colour, 1);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const TBandMark& mark = FMarks[i];
        const QRectF& box = placed[i].Box;
        painter.setOpacity(mark.Unused ? 0.55 : 1.0);
        painter.setPen(QPen(QColor(0, 0, 0, 120), 1));
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRoundedRect(box, 3, 3);
        const QRectF swatchAt(box.left() + kLabelPadding,
            box.top() + (box.height() - swatch.height()) / 2, swatch.width(), swatch.height());
        RingSwatch(TRingCol(mark.Colour, TValue())).paint(&painter, swatchAt.toAlignedRect());
        painter.setPen(mark.Unused ? QColor(90, 90, 90) : QColor(0, 0, 0));
        painter.drawText(box.adjusted(kLabelPadding * 2 + swatch.width(), 0, 0, 0),
            Qt::AlignLeft | Qt::AlignVCenter, mark.Label);
    }
    painter.setOpacity(1);
}

void TPhotoCanvas::DrawLine(QPainter& painter, const QLineF& line) const
{
    const QLineF shown(ToWidget(line.p1()), ToWidget(line.p2()));
    painter.setPen(QPen(QColor(0, 0, 0, 170), 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(shown);
    painter.setPen(QPen(QColor(255, 230, 60), 2, Qt::DashLine, Qt::RoundCap));
    painter.drawLine(shown);
    painter.setPen(QPen(QColor(0, 0, 0, 170), 1.5));
    painter.setBrush(QColor(255, 230, 60));
    for (const QPointF end : {shown.p1(), shown.p2()})
        painter.drawEllipse(end, 4, 4);
}

void TPhotoCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || FPhoto.isNull())
        return QWidget::mousePressEvent(event);
    const QPointF at = ToPhoto(event->position());
    FDragging = QLineF(at, at);
    update();
}

void TPhotoCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!FDragging)
        return QWidget::mouseMoveEvent(event);
    FDragging->setP2(ToPhoto(event->position()));
    update();
}

void TPhotoCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (!FDragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    FDragging->setP2(ToPhoto(event->position()));
    const QLineF drawn = *FDragging;
    FDragging.reset();
    update();
    const QLineF onScreen(ToWidget(drawn.p1()), ToWidget(drawn.p2()));
    if (onScreen.length() >= kShortestLine)
        emit LineDrawn(drawn);
}
