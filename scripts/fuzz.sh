#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the program's ways in for outside text and files for a bounded time, each built with
# clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in its own build directory:
#   fuzz_finder  the value editor (the value finder and the hint), from the seeds in
#                tests/fuzz-corpus (tests/fuzz_finder.cpp);
#   fuzz_photo   a photo's bytes loaded and read, anywhere and along a line, from seeds it draws
#                itself at the start of the run and those in tests/fuzz-corpus-photo, if any
#                (tests/fuzz_photo.cpp).
# Fails when an input crashes a target, hangs it, takes more than 2 GB or breaks one of its
# rules; the input is then kept under build/fuzz/artifacts (named after the target) and belongs
# in the target's corpus folder once the fault is mended.
#
#   scripts/fuzz.sh                  60 seconds in all, half for each target
#   FUZZ_SECONDS=600 scripts/fuzz.sh COLORMARK_FUZZ_BUILD: the build directory (default build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh clang libclang-rt-14-dev

build=${COLORMARK_FUZZ_BUILD:-build/fuzz}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLORMARK_FUZZ=ON \
    >/dev/null
cmake --build "$build" --target fuzz_finder fuzz_photo

# What the run finds goes to scratch corpora; the seeds in the tree are only read.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
mkdir "$found/finder" "$found/photo" "$found/photo-seeds"
artifacts=$build/artifacts
mkdir -p "$artifacts"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
seconds=$(( ${FUZZ_SECONDS:-60} / 2 ))

fuzz() {
    local target=$1
    shift
    "$build/tests/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$@"
}

fuzz fuzz_finder -max_len=1024 "$found/finder" tests/fuzz-corpus

COLORMARK_FUZZ_SEEDS="$found/photo-seeds" "$build/tests/fuzz_photo"
photo_seeds=("$found/photo-seeds")
[ -d tests/fuzz-corpus-photo ] && photo_seeds+=(tests/fuzz-corpus-photo)
# Long enough for the seed photos and a file that claims a large picture in a few bytes.
fuzz fuzz_photo -max_len=16384 "$found/photo" "${photo_seeds[@]}"
