// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrowserPhoto.h"

#include "MainOrlak.h"

#include <QByteArray>
#include <emscripten/bind.h>
#include <emscripten/val.h>
#include <limits>

namespace {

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
