// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserScreen.h"

#include "MainOrlak.h"

#include <QCoreApplication>
#include <emscripten/bind.h>
#include <emscripten/val.h>

namespace {

QSize Viewport()
{
    const emscripten::val page = emscripten::val::global("window");
    return {page["innerWidth"].as<int>(), page["innerHeight"].as<int>()};
}

void Arrange()
{
    if (!Vemto)
        return;
    const QSize viewport = Viewport();
    Vemto->ArrangeFor(viewport);
    const QSize screen = Vemto->Compact() ? viewport : TVemto::DesignedSize();
    // web/index.html.in; the screen's new size comes to Qt as an event.
    emscripten::val::module_property("colormarkFitScreen")(
        screen.width(), screen.height(), Vemto->Compact());
    QCoreApplication::processEvents();
}

} // namespace

// What the page calls when its viewport changes.
EMSCRIPTEN_BINDINGS(colormark_browser_screen)
{
    emscripten::function("colormarkViewportChanged", &Arrange);
}

void ArrangeForPage()
{
    Arrange();
}
