# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034 # the options are read by the script that sources this
# Sourced: the configure options of the Qt for Windows (scripts/windows-qt.sh; bench/qt-options.sh
# measures what each saves).
# Only what the program and its tests use: Core, Gui, Widgets, Test and the Windows and offscreen
# platforms; the built-in BMP and PNG and, for photos, JPEG; no animation, PDF or ODF writer.
# Debian's source lacks src/3rdparty/wintab, so tablet events are off; direct2d stays on because
# the Windows platform plugin's DirectWrite code links against it.
configure_options=(
    -release -static -static-runtime
    -opensource -confirm-license
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests -nomake benchmarks
    -qt-zlib -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-pcre -qt-freetype -qt-doubleconversion
    -no-icu -no-fontconfig -no-dbus -no-opengl -no-vulkan
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-tabletevent
    -no-feature-gif -no-feature-ico -no-feature-movie -no-feature-pdf -no-feature-textodfwriter
)
