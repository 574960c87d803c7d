// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserPhoto.h"

#include "MainOrlak.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QScreen>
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

bool PlaceBrowserPhotoView(QWidget& view)
{
    if (!Vemto)
        return false;
    // The window's own size, which a window filling the page's screen also has.
    const QSize window = Vemto->minimumSize();
    const int room = emscripten::val::module_property("colormarkMakePhotoRoom")(
        window.width(), window.height(), kPhotoViewHeight)
                         .as<int>();
    if (room <= 0)
        return false;
    // The screen's new size comes to Qt as an event.
    QCoreApplication::processEvents();
    const QPoint top = Vemto->screen()->geometry().topLeft();
    // The window fills the page's screen everywhere else (no frame drawn then), and would fill the
    // room too; it stays at its size, at the top, with no frame the page would show. A title hint
    // left among the flags would still have the browser platform draw a title bar.
    Vemto->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    Vemto->showNormal();
    Vemto->setGeometry(QRect(top, window));
    view.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    view.setGeometry(QRect(top + QPoint(0, window.height()), QSize(window.width(), room)));
    QObject::connect(&view, &QObject::destroyed, Vemto, [] {
        // Put back as it was started, once the view has gone.
        QMetaObject::invokeMethod(
            Vemto,
            [] {
                Vemto->ReshowKeepingMarking([] { Vemto->showFullScreen(); });
                emscripten::val::module_property("colormarkFreePhotoRoom")();
            },
            Qt::QueuedConnection);
    });
    return true;
}
