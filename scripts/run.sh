#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and starts it, with the arguments given (e.g. --language en).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default
cmake --build --preset default
program=build/default/ui/colormark
if [ ! -x "$program" ]; then
    echo "The model and the tests are built; the window is not part of the program yet."
    exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to show the window on. Start it in a virtual X server instead:"
    echo "    xvfb-run -a -s '-screen 0 1024x768x24 -dpi 96' $program"
    exit 1
fi
exec "$program" "$@"
