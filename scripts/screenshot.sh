#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the program in a virtual X server, with a four-band resistor
# (yellow, violet, red, gold) picked from the keyboard as a user would.
#   scripts/screenshot.sh OUT.png [SCALE] [list|editor|""] [ru|en]
# SCALE 2 draws it for a high-density screen; "list" opens the multiplier's list of colours
# (from the keyboard) and takes the list with the window; "editor" opens the value editor (F2)
# and types a value into it. The last argument is the program's language (Russian unless given).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$1
scale=${2:-1}
mode=${3:-}
language=${4:-ru}
title="Цветовая маркировка компонентов"
[ "$language" = en ] && title="Component Colour Codes"
scripts/install-deps.sh xdotool imagemagick
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime QT_SCALE_FACTOR=$scale LC_ALL=C.UTF-8
xvfb-run -a -s "-screen 0 $((1100 * scale))x$((500 * scale))x24 -dpi 96 -wr" bash -c '
    set -e
    build/default/ui/colormark --language '"$language"' & pid=$!
    for _ in $(seq 50); do
        id=$(xdotool search --onlyvisible --name "'"$title"'" 2>/dev/null | head -1) && [ -n "$id" ] && break
        sleep 0.2
    done
    sleep 1
    s='"$scale"'
    # A click in window coordinates of the layout, scaled as the window is.
    click() { xdotool mousemove --window "$id" $(($1 * s)) $(($2 * s)) click 1; sleep 0.3; }
    press() { for _ in $(seq "$2"); do xdotool key "$1"; done; sleep 0.2; }
    click 505 18; click 505 18          # two rings fewer: four bands
    press Down 4                        # first digit (the focus starts there): yellow
    press Tab 2; press Down 8           # second digit: violet
    press Tab 3; press Down 5           # past the greyed third digit to the multiplier: red
    press Tab 1; press Down 2           # tolerance: gold
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "'"$mode"'" = list ]; then
        xdotool mousemove --window "$id" $((20 * s)) $((100 * s)); sleep 0.3
        press shift+Tab 1; xdotool key alt+Down; sleep 0.8
        # The open list reaches below the window.
        HEIGHT=$((HEIGHT + 45 * s))
    elif [ "'"$mode"'" = editor ]; then
        xdotool mousemove --window "$id" $((300 * s)) $((215 * s)); sleep 0.3
        press F2 1; xdotool key ctrl+a; xdotool type "2k2 1%"; sleep 0.5
    else
        xdotool mousemove --window "$id" $((300 * s)) $((215 * s)); sleep 0.5
    fi
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "'"$out"'"
    kill $pid'
echo "Wrote $out"
