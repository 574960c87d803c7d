// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PhotoTypes.h"

#include <QImage>
#include <QLineF>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

// Where a photo of size `photo` is shown in a widget of size `widget`: as large as fits whole,
// its shape kept, centred.
QRectF FittedPhotoRect(QSizeF widget, QSizeF photo);
// The photo pixel under `at` (widget coordinates), kept on the photo when `at` lies beside it.
QPointF PhotoPoint(QSizeF widget, QSizeF photo, QPointF at);

// One band as the view marks it on the photo.
struct TBandMark
{
    double Along = 0; // the band's middle, a fraction of the body from End1
    quint8 Colour = pcNone; // palette index
    QString Label; // the colour's name and how sure the reading is of it
    // A band the chosen reading leaves out (a shadow or a glint, most likely): marked faintly.
    bool Unused = false;
};

// The photo with what the reading found drawn over it: the body outlined, each band ticked and
// named in the colour read. A line dragged over it with the mouse (lead to lead) is handed on in
// the photo's pixels.
class TPhotoCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit TPhotoCanvas(QWidget* parent = nullptr);

    // A null image shows nothing.
    void SetPhoto(const QImage& photo);
    const QImage& Photo() const { return FPhoto; }
    // The body found (nothing outlined when not Found) and the marks on it.
    void SetFound(const TBodySeen& body, std::vector<TBandMark> marks);
    // The line the reading went along, in photo pixels; none hides it.
    void SetLine(const std::optional<QLineF>& line);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // A line dragged over the photo, in its pixels, from where the press was to the release.
    void LineDrawn(const QLineF& line);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPointF ToWidget(QPointF photoPoint) const;
    QPointF ToPhoto(QPointF widgetPoint) const;
    // The photo scaled to the size it is shown at, in device pixels, made once per size.
    const QPixmap& Shown();
    void DrawBody(QPainter& painter) const;
    void DrawMarks(QPainter& painter) const;
    void DrawLine(QPainter& painter, const QLineF& line) const;

    QImage FPhoto;
    QPixmap FShown;
    TBodySeen FBody;
    std::vector<TBandMark> FMarks;
    std::optional<QLineF> FLine;
    // While the mouse drags a line: where it was pressed and where it is, in photo pixels.
    std::optional<QLineF> FDragging;
};
