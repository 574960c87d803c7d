// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include <QPainter>
#include <utility>
#include <vector>

namespace {

// The pixels of `picture` that are not its ground, the ground being the colour of the
// bottom-left pixel where it reaches the picture's edge: a ring painted in that colour (silver
// or grey on a light grey ground) stays visible instead of letting the window show through.
QRegion Shape(const QImage& picture)
{
    const int w = picture.width();
    const int h = picture.height();
    if (w <= 0 || h <= 0)
        return {};
    const QRgb key = picture.pixel(0, h - 1) & 0x00FFFFFF;
    auto at = [&picture](int x, int y) {
        return reinterpret_cast<const QRgb*>(picture.constScanLine(y))[x] & 0x00FFFFFF;
    };

    std::vector<char> ground(std::size_t(w) * std::size_t(h), 0);
    std::vector<QPoint> open;
    auto reach = [&](int x, int y) {
        char& seen = ground[std::size_t(y) * std::size_t(w) + std::size_t(x)];
        if (!seen && at(x, y) == key) {
            seen = 1;
            open.emplace_back(x, y);
        }
    };
    for (int x = 0; x < w; ++x) {
        reach(x, 0);
        reach(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        reach(0, y);
        reach(w - 1, y);
    }
    while (!open.empty()) {
        const QPoint p = open.back();
        open.pop_back();
        if (p.x() > 0)
            reach(p.x() - 1, p.y());
        if (p.x() < w - 1)
            reach(p.x() + 1, p.y());
        if (p.y() > 0)
            reach(p.x(), p.y() - 1);
        if (p.y() < h - 1)
            reach(p.x(), p.y() + 1);
    }

    // A region keeps rows with the same runs as one band of taller rectangles.
    std::vector<QRect> rects;
    std::size_t band = 0; // the first rectangle of the last row's band
    std::vector<std::pair<int, int>> runs, above; // first and last x of each run of own pixels
    for (int y = 0; y < h; ++y) {
        const char* row = &ground[std::size_t(y) * std::size_t(w)];
        runs.clear();
        for (int x = 0; x < w; ++x) {
            if (row[x])
                continue;
            const int left = x;
            while (x + 1 < w && !row[x + 1])
                ++x;
            runs.emplace_back(left, x);
        }
        if (!runs.empty() && runs == above) {
            for (std::size_t i = band; i < rects.size(); ++i)
                rects[i].setBottom(y);
        } else {
            band = rects.size();
            for (const auto& [left, right] : runs)
                rects.emplace_back(QPoint(left, y), QPoint(right, y));
        }
        std::swap(runs, above);
    }
    QRegion shape;
    shape.setRects(rects.data(), int(rects.size()));
    return shape;
}

} // namespace

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{ }

void TImage::SetPicture(const QImage& picture)
{
    FPicture = picture.convertToFormat(QImage::Format_RGB32);
    FShape = Shape(FPicture);
    update();
}

QImage& TImage::Picture()
{
    update();
    return FPicture;
}

void TImage::SetZoom(qreal zoom)
{
    if (zoom == FZoom)
        return;
    FZoom = zoom;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (FPicture.isNull())
        return;
    QPainter painter(this);
    // Scaled for a high-density screen without smoothing, so the rings keep sharp edges.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (FZoom == 1) {
        const QPoint topLeft((width() - FPicture.width()) / 2, (height() - FPicture.height()) / 2);
        painter.setClipRegion(FShape.translated(topLeft));
        painter.drawImage(topLeft, FPicture);
        return;
    }
    const QSizeF shown = QSizeF(FPicture.size()) * FZoom;
    painter.translate((width() - shown.width()) / 2, (height() - shown.height()) / 2);
    painter.scale(FZoom, FZoom);
    painter.setClipRegion(FShape);
    painter.drawImage(QPoint(0, 0), FPicture);
}
