#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static, single-threaded Qt for WebAssembly with Debian's emscripten, once, into a
# cache outside the source tree (scripts/cached-qt.sh), and prints its prefix on the last line.
# The Qt is the host's own version, built from Debian's source package of it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web-env.sh

source scripts/qt-options-wasm.sh
KEY_EXTRA=$(emcc --version | head -1) \
    exec scripts/cached-qt.sh wasm "$web_toolchain" "${configure_options[@]}"
