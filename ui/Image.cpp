// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include "FloodFill.h"

#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{ }

void TImage::SetPicture(const QImage& picture)
{
    FPicture = picture.convertToFormat(QImage::Format_RGB32);
    // The ground is the colour of the bottom-left pixel, but only where it reaches the picture's
    // edge: a ring painted in that colour (silver or grey on a light grey ground) stays visible
    // instead of letting the window show through.
    const int w = FPicture.width();
    const int h = FPicture.height();
    FGround.clear();
    if (w > 0 && h > 0) {
        const QRgb key = FPicture.pixel(0, h - 1);
        QImage marked = FPicture;
        auto mark = [&](int x, int y) { FloodFill(marked, x, y, key, key ^ 1u); };
        for (int x = 0; x < w; ++x) {
            mark(x, 0);
            mark(x, h - 1);
        }
        for (int y = 0; y < h; ++y) {
            mark(0, y);
            mark(w - 1, y);
        }
        FGround.resize(qsizetype(w) * h);
        for (int y = 0; y < h; ++y) {
            const auto* was = reinterpret_cast<const QRgb*>(FPicture.constScanLine(y));
            const auto* now = reinterpret_cast<const QRgb*>(marked.constScanLine(y));
            for (int x = 0; x < w; ++x)
                FGround[qsizetype(y) * w + x] = now[x] != was[x];
        }
    }
    FShownValid = false;
    update();
}

QImage& TImage::Picture()
{
    FShownValid = false;
    update();
    return FPicture;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull())
        return;
    if (!FShownValid) {
        FShown = FPicture.convertToFormat(QImage::Format_ARGB32);
        const int w = FShown.width();
        for (int y = 0; y < FShown.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(FShown.scanLine(y));
            for (int x = 0; x < w; ++x) {
                if (FGround[qsizetype(y) * w + x])
                    line[x] = 0;
            }
        }
        FShownValid = true;
    }
    QPainter painter(this);
    // Scaled for a high-density screen without smoothing, so the rings keep sharp edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QPoint topLeft((width() - FShown.width()) / 2, (height() - FShown.height()) / 2);
    painter.drawImage(topLeft, FShown);
}
