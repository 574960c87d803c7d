#include "Image.h"

#include <QPainter>

TImage::TImage(QWidget* parent)
    : QWidget(parent)
{ }

void TImage::SetPicture(const QImage& picture)
{
    FPicture = picture.convertToFormat(QImage::Format_RGB32);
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
        const QRgb key = FShown.pixel(0, FShown.height() - 1);
        for (int y = 0; y < FShown.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(FShown.scanLine(y));
            for (int x = 0; x < FShown.width(); ++x) {
                if (line[x] == key)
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
