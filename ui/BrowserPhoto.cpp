// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserPhoto.h"

#include "MainOrlak.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLayout>
#include <QMetaObject>
#include <QScreen>
#include <QWindow>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <limits>

namespace {

// The photo view's height on a desktop screen, where the page has room for it.
constexpr int kPhotoViewHeight = 600;

// The bytes of a photo picked in the page or dropped on it: a Uint8Array from web/photo.js.
void OpenPagePhoto(emscripten::val bytes)
{
    const double length = bytes["length"].as<double>();
    // Larger than a QByteArray holds: shown as a file that cannot be read, as an empty one is.
    const qsizetype size
        = length <= double(std::numeric_limits<int>::max()) ? qsizetype(length) : 0;
    QByteArray data(size, Qt::Uninitialized);
    if (size > 0) {
        // The browser copies straight into the program's memory, in one piece.
        emscripten::val(emscripten::typed_memory_view(
                            std::size_t(size), reinterpret_cast<unsigned char*>(data.data())))
            .call<void>("set", bytes);
    }
    if (Vemto)
        Vemto->OpenPhotoData(data);
}

} // namespace

// What web/photo.js calls with the file's bytes.
EMSCRIPTEN_BINDINGS(colormark_browser_photo)
{
    emscripten::function("colormarkOpenPhoto", &OpenPagePhoto);
}

void PickBrowserPhoto()
{
    emscripten::val::module_property("colormarkPickPhoto")();
}

void PlaceBrowserPhotoView(QWidget& view)
{
    if (!Vemto)
        return;
    // The page draws no window frames, and with a title hint the browser platform would draw a
    // title bar on a window that does not fill the screen.
    view.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // On a page lower than the view's least height its parts are squeezed, the largest first,
    // rather than the view reaching below the page.
    if (view.layout())
        view.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    QScreen* screen = Vemto->screen();
    const QRect before = screen->geometry();
    const int room = emscripten::val::module_property("colormarkMakePhotoRoom")(
        before.width(), before.height(), kPhotoViewHeight)
                         .as<int>();
    if (room > 0) {
        // The window keeps its size at the top rather than filling the screen that grows. Its
        // state and flags change in place: shown again, it would load its scheme afresh. With a
        // title hint the browser platform would draw a title bar over it.
        const Qt::WindowFlags frameless = Qt::Window | Qt::FramelessWindowHint;
        Vemto->overrideWindowFlags(frameless);
        Vemto->windowHandle()->setFlags(frameless);
        Vemto->setWindowState(Qt::WindowNoState);
        // A window as large as the screen was is made as large as the screen is, each time the
        // page tells Qt of the screen's new size: kept at its own size, at the top of the screen
        // (which moves on a page that centres it), while the view is open.
        const auto keep = [screen, size = before.size()] {
            const QRect top(screen->geometry().topLeft(), size);
            if (Vemto->geometry() != top)
                Vemto->setGeometry(top);
        };
        keep();
        // The window's new state and the screen's new size delivered before the view is placed.
        QCoreApplication::processEvents();
        keep();
        for (const auto changed : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged,
                 &QWindow::heightChanged})
            QObject::connect(Vemto->windowHandle(), changed, &view, keep, Qt::QueuedConnection);
        QObject::connect(screen, &QScreen::geometryChanged, &view, keep);
    }
    // Below the window while the list and a useful photo fit there; else on the whole screen.
    const auto fit = [&view, screen, top = before.height()] {
        const QRect page = screen->geometry();
        const QRect under = page.adjusted(0, top, 0, 0);
        // The least height for that width: the view's word-wrapped lines take fewer rows there
        // than at its least width.
        const int least = view.layout() ? view.layout()->totalMinimumHeightForWidth(page.width())
                                        : view.minimumSizeHint().height();
        view.setGeometry(under.height() >= least ? under : page);
    };
    fit();
    // Again once the view shows what it read: the lines under the photo are empty until then.
    QMetaObject::invokeMethod(&view, fit, Qt::QueuedConnection);
    // The page sizes its screen anew when the browser's window changes (a phone turned).
    QObject::connect(screen, &QScreen::geometryChanged, &view, fit);
    QObject::connect(&view, &QObject::destroyed, [room] {
        // Put back as it was started, once the view has gone (with the window, too).
        if (room <= 0)
            return;
        emscripten::val::module_property("colormarkFreePhotoRoom")();
        if (!Vemto)
            return;
        QMetaObject::invokeMethod(
            Vemto, [] { Vemto->setWindowState(Qt::WindowFullScreen); }, Qt::QueuedConnection);
    });
}
