#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a Qt for another platform once, from Debian's own source package of the host's Qt
# version, into a cache outside the source tree, and prints its prefix on the last line.
#   scripts/cached-qt.sh NAME TOOLCHAIN_FILE [CONFIGURE_OPTION...]
# NAME names the platform in the prefix (win64, wasm). Sourced scripts set KEY_EXTRA to add what
# else the build depends on (a compiler's version) to the key.
#
# The cache is keyed by the Qt version, the configure options, the toolchain file and KEY_EXTRA:
# change any of them and a new Qt is built beside the old one. A prefix counts as built only once
# its stamp is written, after a complete install into a separate folder that is then renamed; a
# build that was stopped half way is started again from scratch. One build at a time: a second
# run waits for the first and then finds its Qt.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
toolchain=$(realpath "$2")
shift 2
configure_options=("$@")
# Everything but the prefix goes to standard error, so that a caller reading the last line still
# shows the build's progress and errors.
exec 3>&1 1>&2

# The source version: a binary-only rebuild adds a suffix the source package does not have.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
key=$( (echo "$qt_version"; printf '%s\n' "${configure_options[@]}"; cat "$toolchain"
    echo "${KEY_EXTRA:-}") | sha256sum | cut -c1-12)
cache=${COLORMARK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/colormark}
prefix=$cache/qt-${qt_version%%+*}-$name-$key

mkdir -p "$cache"
exec 9> "$cache/.lock-$name"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix" >&3
    exit 0
fi
echo "Building Qt $qt_version for $name into $prefix (once; cached)"
started=$(date +%s)

work=$cache/work-$name-$key
rm -rf "$work" "$prefix.partial"
scripts/qt-source.sh "$work"

mkdir -p "$work/build"
cd "$work/build"
"$work/src/configure" -prefix "$prefix.partial" "${configure_options[@]}" -- \
    -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
configured=$(date +%s)
cmake --build . --parallel "$(nproc)"
built=$(date +%s)
cmake --install . > /dev/null

cd "$cache"
rm -rf "$work"
touch "$prefix.partial/.complete"
mv "$prefix.partial" "$prefix"
echo "Qt for $name: configure $(((configured - started) / 60)) min," \
    "build $(((built - configured) / 60)) min on $(nproc) cores, $(du -sm "$prefix" | cut -f1) MB"
echo "$prefix" >&3
