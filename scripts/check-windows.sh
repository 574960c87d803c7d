#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build end to end under Wine, in a real X server, each part in a fresh prefix:
# 1. colormark.exe alone in an empty folder, started with DISPLAY and WAYLAND_DISPLAY cleared from
#    its Windows environment as on a real Windows machine (Wine keeps its own X connection), in
#    Russian regional settings: its window comes up with its title, a value typed into the value
#    editor (F2) and a colour picked from the keyboard give the marking, Ctrl+C puts the expected
#    line on the clipboard (read from the X side), and Ctrl+Q ends it with exit status 0; then
#    the same in English (--language en): the English title and the English line, the decimal
#    separator still the regional settings' comma; a refused option (--language xx) is named on
#    standard error and the program ends with exit status 2; --version, and --read-photo reading
#    a real photo as the Linux build reads it;
# 2. the installer installs silently for the user, the Start-menu shortcut and the entry in the
#    list of installed programs exist, the installed program starts, and a silent uninstall
#    leaves nothing behind.
# Expects scripts/build-windows.sh to have run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xdotool xclip x11-utils fontconfig locales python3
exe=$PWD/build/windows/colormark.exe
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
setup=$PWD/build/windows/colormark-$version-win64-setup.exe
[ -f "$exe" ] && [ -f "$setup" ] || { echo "no $exe or $setup: run scripts/build-windows.sh first"; exit 1; }

work=$(mktemp -d)
trap 'for p in "$work"/prefix*; do WINEPREFIX=$p wineserver -k 2>/dev/null || true; done; rm -rf "$work"' EXIT
# Russian regional settings: Wine takes them from the locale it starts in.
mkdir -p "$work/locales"
localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8"
export LOCPATH=$work/locales
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The program's name as Wine stores it in the registry's files: letters past ASCII as \x escapes.
listed_name=$(python3 -c 'import sys; print("".join(c if ord(c) < 128 else "\\x%x" % ord(c) for c in sys.argv[1]))' \
    "Цветовая маркировка компонентов")
# A real photo to read, from the folder of real photos $COLORMARK_PHOTOS names where one is.
photo=${COLORMARK_PHOTOS:+$COLORMARK_PHOTOS/0000.jpg}
linux_exe=$PWD/build/default/ui/colormark
export work exe setup listed_name version photo linux_exe

env LC_ALL=ru_RU.UTF-8 scripts/with-x.sh -s '-screen 0 1280x1024x24 -dpi 96' bash -euo pipefail -c '
source scripts/wine-env.sh
source scripts/screen-state.sh
title="Цветовая маркировка компонентов"

# Waits up to a minute for process $1 to end; its exit status. The program is started through
# cmd, which hands on its Windows exit status: a Windows program that ends while Wine still runs
# one of its threads is ended by the Wine server with SIGKILL, whatever status it exited with,
# and on a loaded machine that happened now and then to the program started directly.
ended() {
    for _ in $(seq 300); do
        kill -0 "$1" 2>/dev/null || { wait "$1"; return; }
        sleep 0.2
    done
    echo "still running a minute after Ctrl+Q" >&2
    return 1
}

# Waits up to 30 s for the clipboard to hold $1.
clipboard_is() {
    for _ in $(seq 150); do
        [ "$(xclip -selection clipboard -o 2>/dev/null || true)" = "$1" ] && return 0
        sleep 0.2
    done
    echo "clipboard: «$(xclip -selection clipboard -o 2>/dev/null || true)», expected «$1»" >&2
    return 1
}

# Starts colormark.exe from the empty folder with the arguments after $2, waits for its window
# titled $1, types a value and picks a colour, expects Ctrl+C to copy $2 and Ctrl+Q to end it
# with exit status 0.
copies() {
    local window_title=$1 line=$2 pid id status=0
    shift 2
    (cd "$work/empty" && wine cmd /c "set DISPLAY=&& set WAYLAND_DISPLAY=&& colormark.exe $*") &
    pid=$!
    id=$(program_window "$window_title")
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    # F2 opens the value editor; 4k7 on the six rings shown at start is yellow, violet, black,
    # brown (x10), gold (5 %) and brown (100 ppm/°C). The focus goes back to the first ring list,
    # where Down picks the next colour: green, 5700 Ohm.
    xdotool key --delay 100 F2
    xdotool type --delay 100 4k7
    xdotool key --delay 100 Return Down ctrl+c
    clipboard_is "$line"
    xdotool key ctrl+q
    ended "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "exit status $status" >&2; return 1; }
}

echo "== colormark.exe from an empty folder"
new_wine_prefix "$work/prefix"
mkdir "$work/empty"
cp "$exe" "$work/empty/"
copies "$title" \
    "5700,0 Om ±5% ±100ppm/°C — Зеленый, Фиолетовый, Черный, Коричневый, Золотистый, Коричневый"
echo "window, keys, clipboard and Ctrl+Q: passed"
# English from the translation compiled in; the number still as the regional settings write it.
copies "Component Colour Codes" \
    "5700,0 Ω ±5% ±100 ppm/°C — Green, Violet, Black, Brown, Gold, Brown" --language en
echo "the same in English: passed"

echo "== a refused command line"
# Refused before any window, with the reason on standard error (here redirected; a console it is
# started from gets it too) and exit status 2.
status=0
refusal=$(cd "$work/empty" && wine colormark.exe --language xx 2>&1 >/dev/null | tr -d "\r") || status=$?
[ "$status" -eq 2 ] || { echo "exit status $status, expected 2" >&2; exit 1; }
# "Нет языка «xx»; есть: ru, de, en, …"
echo "$refusal" | grep -qF "«xx»" || { echo "the refusal does not name the language: $refusal" >&2; exit 1; }
echo "$refusal" | grep -qF "ru, de, en, es, fr, it, ja, pl, pt, uk, zh" || { echo "the refusal does not list the languages: $refusal" >&2; exit 1; }
echo "the refusal named the refused language, exit status 2: passed"

echo "== the command line without a window"
# Redirected, as a script or a terminal would take it: plain UTF-8 lines, no message box. The
# bands and the result of a real photo as the Linux build reads them (the likeliest reading; the
# further ones may change places where two are nearly as likely).
out=$(cd "$work/empty" && wine colormark.exe --version 2>/dev/null | tr -d "\r")
[ "$out" = "colormark $version" ] || { echo "--version printed «$out»" >&2; exit 1; }
status=0
(cd "$work/empty" && wine colormark.exe --read-photo missing.jpg > /dev/null 2>&1) || status=$?
[ "$status" -eq 2 ] || { echo "--read-photo of a missing file: exit status $status, expected 2" >&2; exit 1; }
if [ -f "$photo" ] && [ -x "$linux_exe" ]; then
    cp "$photo" "$work/empty/photo.jpg"
    windows_read=$(cd "$work/empty" && wine colormark.exe --read-photo photo.jpg 2>/dev/null | tr -d "\r" | head -n 2)
    linux_read=$(env -u DISPLAY "$linux_exe" --read-photo "$photo" | head -n 2)
    [ "$windows_read" = "$linux_read" ] ||
        { printf "read differently:\n%s\non Linux:\n%s\n" "$windows_read" "$linux_read" >&2; exit 1; }
    echo "--version, a missing photo and a real photo read as on Linux: passed"
else
    echo "--version and a missing photo: passed (no measuring photo or Linux build to compare with)"
fi

echo "== the installer"
new_wine_prefix "$work/prefix-setup"
timeout 300 wine "$setup" /S
timeout 120 wineserver -w
drive=$WINEPREFIX/drive_c/users/$(whoami)
installed=$drive/AppData/Local/Programs/Colormark
shortcut="$drive/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/$title.lnk"
key="HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Colormark"
for f in colormark.exe Uninstall.exe LICENSE.txt README.txt; do
    [ -f "$installed/$f" ] || { echo "not installed: $installed/$f" >&2; exit 1; }
done
[ -f "$shortcut" ] || { echo "no shortcut: $shortcut" >&2; exit 1; }
wine reg query "$key" /v QuietUninstallString > /dev/null 2>&1 \
    || { echo "no entry with a silent uninstall in the installed programs: $key" >&2; exit 1; }
wineserver -w # the registry written to its files
grep -qF "\"DisplayName\"=\"$listed_name\"" "$WINEPREFIX/user.reg" \
    || { echo "not listed under its name" >&2; exit 1; }
(cd "$installed" && wine cmd /c colormark.exe) &
pid=$!
id=$(program_window)
xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
xdotool key ctrl+q
ended "$pid"
echo "installed, shortcut and entry present, started: passed"
timeout 300 wine "$installed/Uninstall.exe" /S
# The uninstaller runs from a copy of itself and returns at once: wait for the prefix to idle
# (which also writes the registry to its files).
timeout 120 wineserver -w
[ ! -e "$installed" ] || { echo "left behind: $(find "$installed")" >&2; exit 1; }
[ ! -e "$shortcut" ] || { echo "shortcut left behind" >&2; exit 1; }
if grep -q "Uninstall\\\\\\\\Colormark\\]" "$WINEPREFIX/user.reg"; then
    echo "uninstall entry left behind" >&2; exit 1
fi
echo "silent uninstall left nothing behind: passed"
'
echo "Windows end-to-end check passed."
