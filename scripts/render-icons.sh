#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon from its SVG at the sizes the desktop asks for.
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
../../scripts/install-deps.sh librsvg2-bin
for size in 16 32 48 64 128 256; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" org.colormark.Colormark.svg -o "${size}x${size}/org.colormark.Colormark.png"
done
# The Windows executable's icon: every size in one .ico (the largest stored as PNG, as Windows
# Vista and later read it).
../../scripts/install-deps.sh imagemagick
convert {16,32,48,64,128,256}x*/org.colormark.Colormark.png org.colormark.Colormark.ico
