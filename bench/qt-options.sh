#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the configure options of the Qt for Windows (win64) or for WebAssembly (wasm) save.
# Debian's qt6-base source is configured as scripts/windows-qt.sh or scripts/web-qt.sh configures
# it, then once more for each option with that option left out (what the Qt would cost without
# it), and once for each candidate with the candidate added (what one more option would save).
# For each it prints the time configure took, the build steps ninja would then run and how many
# of them compile a source, and the difference from the Qt as it is built. Nothing is built. Not
# part of the tests. A configure takes about a minute for Windows, a quarter of an hour for the
# web (most of it compiler checks, each a run of emscripten).
#
#   bench/qt-options.sh win64|wasm                  each -no-... option left out in turn
#   bench/qt-options.sh win64 -no-feature-sql       only these options left out
#   bench/qt-options.sh win64 +-no-feature-mdiarea  a candidate added
#   bench/qt-options.sh win64 +-no-feature-a,-no-feature-b   several candidates added together
#   COLORMARK_QT_OPTIONS_BUILD: the scratch folder (default build/qt-options)
set -euo pipefail
cd "$(dirname "$0")/.."

platform=${1:?usage: bench/qt-options.sh win64|wasm [OPTION... | +OPTION...]}
shift
case $platform in
    win64)
        scripts/install-deps.sh cmake ninja-build g++-mingw-w64-x86-64-posix \
            gcc-mingw-w64-x86-64-posix >&2
        toolchain=$PWD/cmake/mingw-w64-x86_64.cmake ;;
    wasm)
        source scripts/web-env.sh
        toolchain=$web_toolchain ;;
    *) echo "no such platform: $platform (win64 or wasm)" >&2; exit 2 ;;
esac
# shellcheck source=scripts/qt-options-win64.sh
source "scripts/qt-options-$platform.sh"
base=("${configure_options[@]}")

work=$(realpath -m "${COLORMARK_QT_OPTIONS_BUILD:-build/qt-options}")
[ -x "$work/src/configure" ] || scripts/qt-source.sh "$work" >&2

variants=()
if [ $# -eq 0 ]; then
    for option in "${base[@]}"; do
        [[ $option == -no-* ]] && variants+=("$option")
    done
else
    variants=("$@")
fi

# Configures with the options given into a fresh folder; prints seconds, steps, compile steps.
# Where configure fails, its log is kept as failed-<option>.log.
measure() {
    local name=$1
    shift
    local build=$work/build-$platform
    rm -rf "$build"
    mkdir -p "$build"
    local started
    started=$(date +%s)
    (cd "$build" && "$work/src/configure" -prefix "$work/prefix" "$@" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake > "$build.log" 2>&1) || {
        cp "$build.log" "$work/failed$name.log"
        echo "configure failed; see $work/failed$name.log" >&2
        echo "- - -"
        return
    }
    local seconds=$(($(date +%s) - started))
    local commands
    commands=$(ninja -C "$build" -t commands)
    echo "$seconds $(wc -l <<<"$commands") $(grep -c -- ' -c ' <<<"$commands")"
}

echo "Qt $(dpkg-query -W -f='${source:Version}' qt6-base-dev) for $platform," \
    "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
read -r base_seconds base_steps base_compiles < <(measure "" "${base[@]}")
printf '%-48s %10s %7s %9s %12s\n' configuration "configure" steps compiles "saved steps"
printf '%-48s %9ss %7s %9s\n' "as built" "$base_seconds" "$base_steps" "$base_compiles"
for variant in "${variants[@]}"; do
    options=()
    if [[ $variant == +* ]]; then
        IFS=, read -r -a added <<<"${variant#+}"
        options=("${base[@]}" "${added[@]}")
        label="with ${variant#+}"
    else
        for option in "${base[@]}"; do
            [ "$option" = "$variant" ] || options+=("$option")
        done
        label="without $variant"
    fi
    read -r seconds steps compiles < <(measure "$variant" "${options[@]}")
    if [ "$steps" = - ]; then
        printf '%-48s %10s\n' "$label" "configure failed"
        continue
    fi
    # Positive: the option (or the candidate) spares that many steps of the Qt it is in.
    if [[ $variant == +* ]]; then
        saved=$((base_steps - steps)) saved_compiles=$((base_compiles - compiles))
    else
        saved=$((steps - base_steps)) saved_compiles=$((compiles - base_compiles))
    fi
    printf '%-48s %9ss %7s %9s %6s (%s compiles)\n' "$label" "$seconds" "$steps" "$compiles" \
        "$saved" "$saved_compiles"
done
