#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws every picture in docs/ anew from today's program: the Linux window in Russian and English
# at scales 1 and 2, with the multiplier's list open and with the value editor, the photo view on a
# drawn photo, and the window in every language side by side (scripts/screenshot.sh);
# the Windows program under Wine (scripts/screenshot-windows.sh, after scripts/build-windows.sh);
# the web build in headless Chromium (scripts/check_web.py, after scripts/build-web.sh).
#   scripts/pictures.sh            redraws them, replacing those whose pixels changed
#   scripts/pictures.sh --check    fails, naming them, when a picture in docs/ is not what the
#                                  program shows now
# Pictures are compared pixel for pixel: each is drawn with fonts from Debian's packages
# (Liberation Serif as Times New Roman, also in the Wine prefix and in the web build), in a
# settled window.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
# Everything below runs in one X server of its own, big enough for the largest picture.
[ -n "${COLORMARK_X_DISPLAY:-}" ] ||
    exec scripts/with-x.sh -s '-screen 0 2200x1100x24 -dpi 96 -wr' "$0" "$@"
scripts/install-deps.sh imagemagick chromium chromium-driver python3-selenium
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name: how it is drawn
linux=(
    "screenshot.png|1||ru" "screenshot-scale2.png|2||ru"
    "ring-list.png|1|list|ru" "ring-list-scale2.png|2|list|ru"
    "value-editor.png|1|editor|ru" "value-editor-scale2.png|2|editor|ru"
    "screenshot-en.png|1||en" "screenshot-en-scale2.png|2||en"
    "photo-view.png|1|photo|ru"
)
for row in "${linux[@]}"; do
    IFS='|' read -r name scale how language <<<"$row"
    scripts/screenshot.sh "$work/$name" "$scale" "$how" "$language" >/dev/null
done
# Every language the program speaks, three to a row, each under its code.
languages=$(sed -n 's/.*colormark_\(.*\)\.ts$/\1/p' <(ls translations/colormark_*.ts))
for language in ru $languages; do
    scripts/screenshot.sh "$work/lang-$language.png" 1 "" "$language" >/dev/null
    convert "$work/lang-$language.png" -gravity north -background white -splice 0x22 \
        -font Liberation-Sans -pointsize 15 -annotate +0+3 "$language" "$work/lang-$language.png"
done
montage $(for l in ru $languages; do echo "$work/lang-$l.png"; done) -tile 3x -geometry +6+6 \
    -background white "$work/languages.png"
rm "$work"/lang-*.png
windows=("windows.png|96|ru" "windows-scale2.png|192|ru" "windows-en.png|96|en")
for row in "${windows[@]}"; do
    IFS='|' read -r name dpi language <<<"$row"
    scripts/screenshot-windows.sh "$work/$name" "$dpi" "$language" >/dev/null
done
[ -f build/web/index.html ] || { echo "no build/web: run scripts/build-web.sh first"; exit 1; }
/usr/bin/python3 scripts/check_web.py build/web --pictures "$work" --runs 1 >/dev/null

changed=()
for picture in "$work"/*.png; do
    name=$(basename "$picture")
    if [ ! -f "docs/$name" ] ||
        [ "$(compare -metric AE "docs/$name" "$picture" null: 2>&1 | cut -d' ' -f1)" != 0 ]; then
        changed+=("$name")
        [ "$mode" = --check ] || cp "$picture" "docs/$name"
    fi
done
if [ ${#changed[@]} -eq 0 ]; then
    echo "Every picture in docs/ shows the program as it is."
elif [ "$mode" = --check ]; then
    echo "These pictures in docs/ are not what the program shows now: ${changed[*]}"
    echo "Draw them again with scripts/pictures.sh (after scripts/build-windows.sh and"
    echo "scripts/build-web.sh), look at them, and commit them."
    exit 1
else
    echo "Drawn again: ${changed[*]}"
fi
