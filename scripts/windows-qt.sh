#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static Qt for 64-bit Windows with mingw-w64, once, into a cache outside the source
# tree, and prints its prefix on the last line. The Qt is the host's own version, built from
# Debian's source package of it, so the Windows program is built against the Qt the Linux one is.
#
# The cache is keyed by the Qt version, the configure options and the toolchain file: change any
# of them and a new Qt is built beside the old one. A prefix counts as built only once its stamp
# is written, after a complete install into a separate folder that is then renamed; a build that
# was stopped half way is started again from scratch.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
# Everything but the prefix goes to standard error, so that a caller reading the last line still
# shows the build's progress and errors.
exec 3>&1 1>&2

scripts/install-deps.sh g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev

# The source version: a binary-only rebuild adds a suffix the source package does not have.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
toolchain=$source_dir/cmake/mingw-w64-x86_64.cmake

# Only what the program and its tests use: Core, Gui, Widgets, Test and the Windows and offscreen
# platforms. Debian's source lacks src/3rdparty/wintab, so tablet events are off; direct2d stays
# on because the Windows platform plugin's DirectWrite code links against it.
configure_options=(
    -release -static -static-runtime
    -opensource -confirm-license
    -xplatform win32-g++
    -qt-host-path /usr
    -nomake examples -nomake tests -nomake benchmarks
    -qt-zlib -qt-libpng -no-libjpeg -qt-harfbuzz -qt-pcre -qt-freetype -qt-doubleconversion
    -no-icu -no-fontconfig -no-dbus -no-opengl -no-vulkan
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-xml -no-feature-tabletevent
)

key=$( (echo "$qt_version"; printf '%s\n' "${configure_options[@]}"; cat "$toolchain") \
    | sha256sum | cut -c1-12)
cache=${COLORMARK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/colormark}
prefix=$cache/qt-${qt_version%%+*}-win64-$key

mkdir -p "$cache"
# One build at a time; a second run waits and then finds the first one's Qt.
exec 9> "$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi

work=$cache/work-$key
rm -rf "$work" "$prefix.partial"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"

# The source package from the same suites the machine installs its packages from: each
# configured Debian entry of this release, as a deb-src entry of a private apt setup, so the
# machine's own sources and package lists stay as they are.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
{
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v RS= -v ORS='\n\n' -v c="$codename" '
            { n = split($0, lines, "\n"); keep = 0
              for (i = 1; i <= n; i++)
                  if (lines[i] ~ /^Suites:/) {
                      m = split(lines[i], s, /[ \t]+/)
                      for (j = 2; j <= m; j++) if (s[j] ~ "^" c "(-[a-z]+)?$") keep = 1
                  }
              if (keep) { sub(/Types:[^\n]*/, "Types: deb-src"); print } }' "$f"
    done
} > "$work/apt/parts/deb-src.sources"
{
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        # deb [options] URI SUITE COMPONENTS...
        awk -v c="$codename" '$1 == "deb" {
            i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
            if ($(i + 1) ~ "^" c "(-[a-z]+)?$") { $1 = "deb-src"; print } }' "$f"
    done
} > "$work/apt/sources.list"

apt_private=(-o "Dir::Etc::SourceList=$work/apt/sources.list"
    -o "Dir::Etc::SourceParts=$work/apt/parts"
    -o "Dir::State::Lists=$work/apt/lists"
    -o "Dir::Cache=$work/apt/cache"
    -o "APT::Sandbox::User=root")
apt-get "${apt_private[@]}" update -qq
(cd "$work" && apt-get "${apt_private[@]}" source --download-only -qq "qt6-base=$qt_version") || {
    echo "Debian's source of qt6-base $qt_version cannot be fetched: is that version still in the archive?"
    exit 1
}
dpkg-source -x "$work"/qt6-base_*.dsc "$work/src" > /dev/null

mkdir -p "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$prefix.partial" "${configure_options[@]}" -- \
    -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build . --parallel "$(nproc)"
cmake --install .

cd "$cache"
rm -rf "$work"
touch "$prefix.partial/.complete"
mv "$prefix.partial" "$prefix"
echo "$prefix" >&3
