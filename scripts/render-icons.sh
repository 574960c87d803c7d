#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon from its SVG at the sizes the desktop and the installed web page ask
# for.
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
../../scripts/install-deps.sh librsvg2-bin
for size in 16 32 48 64 128 256 192 512; do
    mkdir -p "${size}x${size}"
    rsvg-convert -w "$size" -h "$size" org.colormark.Colormark.svg -o "${size}x${size}/org.colormark.Colormark.png"
done
# The installed web page's icon for launchers that cut it to their own shape (a circle, a rounded
# square): the drawing shrunk to 80 % on the page's background, so that its body stays inside the
# circle of 80 % that every such shape keeps, and the background fills whatever the shape shows.
mkdir -p maskable-512x512
rsvg-convert -w 410 -h 410 --page-width 512 --page-height 512 --left 51 --top 51 -b '#e8e6e3' \
    org.colormark.Colormark.svg -o maskable-512x512/org.colormark.Colormark.png
# The web page's icons are downloaded on its first visit: recompressed losslessly, a third smaller.
../../scripts/install-deps.sh optipng
optipng -quiet -o5 -strip all {192x192,512x512,maskable-512x512}/org.colormark.Colormark.png
# The Windows executable's icon: every size in one .ico (the largest stored as PNG, as Windows
# Vista and later read it).
../../scripts/install-deps.sh imagemagick
convert {16,32,48,64,128,256}x*/org.colormark.Colormark.png org.colormark.Colormark.ico
