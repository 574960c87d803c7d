// SPDX-License-Identifier: GPL-3.0-or-later
#include "Swatch.h"

#include "RingCol.h"

#include <QCoreApplication>
#include <QHash>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace {

// Mid grey: it stands out from black and from white swatches, and from light and dark list
// backgrounds alike.
constexpr QRgb kOutline = qRgb(128, 128, 128);
// A greyed list shows its swatch faded, so that it still shows the colour it keeps.
constexpr int kDisabledAlpha = 110;

// A metal lit from above, as a band on a lying component is: bright edge, dark middle, a
// second reflection below. The shades are taken from the palette colour.
void FillMetal(QPainter& painter, const QRect& area, const QColor& base)
{
    QLinearGradient sheen(area.topLeft(), area.bottomLeft() + QPoint(0, 1));
    sheen.setColorAt(0.0, base.lighter(150));
    sheen.setColorAt(0.3, base.lighter(118));
    sheen.setColorAt(0.55, base.darker(135));
    sheen.setColorAt(0.8, base.lighter(108));
    sheen.setColorAt(1.0, base.darker(150));
    painter.fillRect(area, sheen);
}

QPixmap Draw(quint8 kind, quint32 bgr, QSize pixels, bool disabled)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The outline is one device-independent pixel wide at any density; whole device pixels
    // keep every edge sharp.
    const int line = qMax(1, qRound(qreal(pixels.height()) / kSwatchSize.height()));
    const QRect inside = image.rect().adjusted(line, line, -line, -line);
    const QColor colour = QColor::fromRgb(BgrToRgb(bgr));
    if (kind == pcSilver || kind == pcGold)
        FillMetal(painter, inside, colour);
    else
        painter.fillRect(inside, colour);
    const QColor outline = QColor::fromRgb(kOutline);
    painter.fillRect(0, 0, pixels.width(), line, outline);
    painter.fillRect(0, pixels.height() - line, pixels.width(), line, outline);
    painter.fillRect(0, line, line, pixels.height() - 2 * line, outline);
    painter.fillRect(pixels.width() - line, line, line, pixels.height() - 2 * line, outline);
    if (disabled) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(image.rect(), QColor(0, 0, 0, kDisabledAlpha));
    }
    painter.end();
    return QPixmap::fromImage(image);
}

class TSwatchEngine final : public QIconEngine
{
public:
    TSwatchEngine(quint8 kind, quint32 bgr)
        : FKind(kind)
        , FBgr(bgr)
    { }

    // Never larger than a swatch: a style may offer a roomier place than the list's icon size.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return kSwatchSize.scaled(kSwatchSize.boundedTo(size), Qt::KeepAspectRatio);
    }

    // `size` is in device pixels here: QIcon asks for the shown size times the density.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QSize pixels = kSwatchSize.scaled(size, Qt::KeepAspectRatio);
        if (pixels.isEmpty())
            return {};
        const bool disabled = mode == QIcon::Disabled;
        const quint64 key
            = quint64(pixels.width()) << 32 | quint64(pixels.height()) << 1 | (disabled ? 1u : 0u);
        auto made = FMade.constFind(key);
        if (made == FMade.cend())
            made = FMade.insert(key, Draw(FKind, FBgr, pixels, disabled));
        return *made;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
    {
        return pixmap(size, mode, state);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal density = painter->device()->devicePixelRatio();
        QPixmap shown = pixmap(rect.size() * density, mode, state);
        shown.setDevicePixelRatio(density);
        const QSizeF size = shown.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - size.width()) / 2,
                                rect.y() + (rect.height() - size.height()) / 2),
            shown);
    }

    QIconEngine* clone() const override { return new TSwatchEngine(*this); }
    QString key() const override { return QStringLiteral("colormark-swatch"); }

private:
    quint8 FKind;
    quint32 FBgr;
    QHash<quint64, QPixmap> FMade;
};

std::array<QIcon, kPaletteSize + 1>& Swatches()
{
    static std::array<QIcon, kPaletteSize + 1> swatches;
    static const bool cleared = [] {
        // Pixmaps belong to the application: they go with it.
        qAddPostRoutine([] { swatches = {}; });
        return true;
    }();
    Q_UNUSED(cleared);
    return swatches;
}

} // namespace

QIcon RingSwatch(const TRingCol& colour)
{
    if (colour.Kind == pcNone || colour.Kind > kPaletteSize)
        return {};
    QIcon& icon = Swatches()[colour.Kind];
    if (icon.isNull())
        icon = QIcon(new TSwatchEngine(colour.Kind, colour.Color));
    return icon;
}
