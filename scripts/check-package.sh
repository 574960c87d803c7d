#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, installs it on this machine, checks the installed program, its
# desktop entry and metadata, starts it in a virtual X server, and removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh dpkg-dev file desktop-file-utils appstream x11-utils
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DBUILD_TESTING=OFF
cmake --build "$build"
(cd "$build" && cpack)
deb=$(ls "$build"/colormark_*.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Depends
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || { echo "no Qt dependency found"; exit 1; }

"${sudo[@]}" apt-get install -y -qq "./$deb"
cleanup() { "${sudo[@]}" apt-get remove -y -qq colormark >/dev/null || true; }
trap cleanup EXIT

id=org.colormark.Colormark
for f in /usr/bin/colormark /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/doc/colormark/copyright \
    /usr/share/icons/hicolor/scalable/apps/$id.svg /usr/share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    [ -f "$f" ] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml

# The installed program shows its window in a real X server.
runtime=$(mktemp -d)
XDG_RUNTIME_DIR=$runtime xvfb-run -a -s '-screen 0 1024x768x24 -dpi 96' bash -c '
    /usr/bin/colormark & pid=$!
    for _ in $(seq 300); do
        xwininfo -root -tree | grep -q "Цветовая маркировка компонентов" && break
        sleep 0.2
    done
    xwininfo -root -tree | grep -q "Цветовая маркировка компонентов" || { echo "no window"; exit 1; }
    kill $pid; wait $pid || true'
rm -rf "$runtime"
echo "The installed program started."

cleanup
trap - EXIT
[ ! -e /usr/bin/colormark ] || { echo "still installed after removal"; exit 1; }
echo "Package installed, started and removed cleanly."
