#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for 64-bit Windows with mingw-w64, once, into a cache outside the source
# tree (scripts/cached-qt.sh), and prints its prefix on the last line. The Qt is the host's own
# version, built from Debian's source package of it, so the Windows program is built against the
# Qt the Linux one is.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix >&2

source scripts/qt-options-win64.sh
KEY_EXTRA=$(x86_64-w64-mingw32-g++-posix --version | head -1) \
    exec scripts/cached-qt.sh win64 cmake/mingw-w64-x86_64.cmake "${configure_options[@]}"
