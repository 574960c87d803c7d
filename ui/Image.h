// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

// Shows its own true-colour copy of a picture centred, unscaled unless zoomed, transparent where
// the picture has the colour of its bottom-left pixel (the background) connected to its edge.
class TImage : public QWidget
{
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);

    // Replaces the shown picture by a true-colour copy of `picture`.
    void SetPicture(const QImage& picture);
    // The drawing surface (pixel read, flood fill); the control repaints after any change.
    QImage& Picture();
    const QImage& Picture() const { return FPicture; }
    // Draws the picture `zoom` times its size, without smoothing (the compact window's picture
    // across a phone's width); 1 as designed.
    void SetZoom(qreal zoom);
    qreal Zoom() const { return FZoom; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage FPicture;
    // The picture's own pixels, the ground reaching the edge left out; found once per picture:
    // painting only ever fills closed areas inside the outline, so it never changes. The
    // picture is drawn clipped to it, so no keyed copy of the picture is kept.
    QRegion FShape;
    qreal FZoom = 1;
};
