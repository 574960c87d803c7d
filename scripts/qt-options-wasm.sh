# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # the options are read by the script that sources this
# Sourced: the configure options of the Qt for WebAssembly (scripts/web-qt.sh; bench/qt-options.sh
# measures what each saves).
# Only what the program and its tests use: Core, Gui, Widgets, Test and the browser platform
# (which paints through WebGL, so OpenGL stays on); the built-in BMP and PNG and, for photos,
# JPEG; no animation, PDF or ODF writer; code optimised for size, since every byte is downloaded.
configure_options=(
    -release -static -optimize-size
    -opensource -confirm-license
    -xplatform wasm-emscripten
    -qt-host-path /usr
    -no-feature-thread
    -nomake examples -nomake tests -nomake benchmarks
    -qt-zlib -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-pcre -qt-freetype -qt-doubleconversion
    -no-icu -no-fontconfig -no-dbus -no-vulkan -no-zstd
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml
    -no-feature-gif -no-feature-ico -no-feature-movie -no-feature-pdf -no-feature-textodfwriter
)
