#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the value editor's way in (the value finder and the hint) for a bounded time: builds
# tests/fuzz_finder.cpp with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer in
# its own build directory and runs it from the seeds in tests/fuzz-corpus. Fails when an input
# crashes it, hangs it or breaks one of its rules; the input is then kept under
# build/fuzz/artifacts and belongs in tests/fuzz-corpus once the fault is mended.
#
#   scripts/fuzz.sh                  60 seconds
#   FUZZ_SECONDS=600 scripts/fuzz.sh COLORMARK_FUZZ_BUILD: the build directory (default build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh clang libclang-rt-14-dev

build=${COLORMARK_FUZZ_BUILD:-build/fuzz}
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCOLORMARK_FUZZ=ON \
    >/dev/null
cmake --build "$build" --target fuzz_finder

# What the run finds goes to a scratch corpus; the seeds in the tree are only read.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
artifacts=$build/artifacts
mkdir -p "$artifacts"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$build/tests/fuzz_finder" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
    -max_len=1024 -print_final_stats=1 -artifact_prefix="$artifacts/" "$found" tests/fuzz-corpus
