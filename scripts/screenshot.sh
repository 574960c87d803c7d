#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a screenshot of the program in a virtual X server, with a four-band resistor
# (yellow, violet, red, gold) picked from the keyboard as a user would.
#   scripts/screenshot.sh OUT.png [SCALE] [list|editor|""] [LANGUAGE]
# SCALE 2 draws it for a high-density screen; "list" opens the multiplier's list of colours
# (from the keyboard) and takes the list with the window; "editor" opens the value editor (F2)
# and types a value into it; "photo" pastes (Ctrl+V) a photo of the same resistor, drawn as the
# tests draw theirs (tests/draw_photo.cpp), and takes the photo view below the window with it. The last argument is the program's language code (Russian unless
# given).
# Each step waits for what it changes to show (the copied result, a settled screen), so the
# picture is the same however busy the machine is.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath "$1")
scale=${2:-1}
mode=${3:-}
language=${4:-ru}
scripts/install-deps.sh xdotool xclip imagemagick
cmake --preset default >/dev/null
cmake --build --preset default >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_SCALE_FACTOR=$scale LC_ALL=C.UTF-8
export out scale mode language work
# The photo view opens below the window, where the screen has room for it.
height=500
[ "$mode" = photo ] && height=900
scripts/with-x.sh -s "-screen 0 $((1100 * scale))x$((height * scale))x24 -dpi 96 -wr" bash -c '
    set -euo pipefail
    source scripts/screen-state.sh
    build/default/ui/colormark --language "$language" & pid=$!
    trap "kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true" EXIT
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | head -1 || true)
        [ -n "$id" ] && break
        sleep 0.2
    done
    [ -n "$id" ] || { echo "no window of the program came up" >&2; exit 1; }
    s=$scale
    # A click in window coordinates of the layout, scaled as the window is.
    click() { xdotool mousemove --window "$id" $(($1 * s)) $(($2 * s)) click 1; }
    press() { for _ in $(seq "$2"); do xdotool key "$1"; done; }
    click 505 18; click 505 18          # two rings fewer: four bands
    press Down 4                        # first digit (the focus starts there): yellow
    press Tab 2; press Down 8           # second digit: violet
    press Tab 3; press Down 5           # past the greyed third digit to the multiplier: red
    press Tab 1; press Down 2           # tolerance: gold
    # The keys are handled in order: once the copied line has the gold band, all of them are.
    # ("±5%", or "±5 %" where the language writes a blank before the sign.)
    xdotool key ctrl+c
    clipboard_has "±5"
    eval "$(xdotool getwindowgeometry --shell "$id")"
    if [ "$mode" = list ]; then
        xdotool mousemove --window "$id" $((20 * s)) $((100 * s))
        settled "$work/before.png"
        press shift+Tab 1; xdotool key alt+Down
        # The open list reaches below the window.
        HEIGHT=$((HEIGHT + 45 * s))
        for _ in $(seq 100); do
            settled "$work/screen.png"
            [ "$(pixels_differ "$work/before.png" "$work/screen.png")" != 0 ] && break
        done
    elif [ "$mode" = photo ]; then
        build/default/tests/colormark_draw_photo "$work/photo.png"
        xclip -selection clipboard -t image/png -i "$work/photo.png"
        # In the corner, so that the view opens below it on any screen as tall as this one.
        xdotool windowmove --sync "$id" 0 0
        eval "$(xdotool getwindowgeometry --shell "$id")"
        xdotool mousemove --window "$id" $((300 * s)) $((215 * s))
        xdotool key ctrl+v
        view=
        for _ in $(seq 600); do
            view=$(xdotool search --onlyvisible --pid $pid 2>/dev/null | grep -vx "$id" | head -1 || true)
            [ -n "$view" ] && break
            sleep 0.2
        done
        [ -n "$view" ] || { echo "the photo view never came up" >&2; exit 1; }
        settled "$work/screen.png"
        # The window and the view below it, in one picture.
        left=$X top=$Y right=$((X + WIDTH)) bottom=$((Y + HEIGHT))
        eval "$(xdotool getwindowgeometry --shell "$view")"
        left=$((X < left ? X : left)) top=$((Y < top ? Y : top))
        right=$((X + WIDTH > right ? X + WIDTH : right))
        bottom=$((Y + HEIGHT > bottom ? Y + HEIGHT : bottom))
        X=$left Y=$top WIDTH=$((right - left)) HEIGHT=$((bottom - top))
    elif [ "$mode" = editor ]; then
        xdotool mousemove --window "$id" $((300 * s)) $((215 * s))
        press F2 1; xdotool key ctrl+a; xdotool type "2k2 1%"
        # The text cursor: one pixel wide (two at scale 2), as tall as a line.
        settled_blinking "$work/screen.png" $((20 * s * s))
    else
        xdotool mousemove --window "$id" $((300 * s)) $((215 * s))
        settled "$work/screen.png"
    fi
    convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"'
echo "Wrote $out"
