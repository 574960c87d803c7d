#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks in their own Release build and runs them all: start-up against an empty
# window (offscreen and in a virtual X server), the cost of single user actions in the window
# the decoding throughput over every marking, and value lookups and hints per scheme. Prints one
# table. Not part of the tests.
#
#   bench/run.sh               RUNS: start-up runs per program (default 25, at least 20)
#   RUNS=40 bench/run.sh       COLORMARK_BENCH_BUILD: the build directory (default build/bench)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${COLORMARK_BENCH_BUILD:-build/bench}
runs=${RUNS:-25}
targets=(bench_launch bench_window bench_empty bench_text bench_actions bench_decode bench_find)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCOLORMARK_BENCH=ON \
    -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}" >/dev/null
bin=$build/bench

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# The window in five of its eleven languages: Russian, its own; English from its compiled-in
# translation; German, a long Latin-script one; Chinese and Japanese, whose letters come from a
# CJK font that fontconfig finds. Each is held against the one-label window that draws its
# letters: the Russian caption, or the Chinese/Japanese one with its CJK font.
programs=(window="$bin/bench_window --language ru" window_en="$bin/bench_window --language en"
    window_de="$bin/bench_window --language de" window_zh="$bin/bench_window --language zh"
    window_ja="$bin/bench_window --language ja"
    empty="$bin/bench_empty" text="$bin/bench_text"
    text_zh="$bin/bench_text 方式: zh-cn" text_ja="$bin/bench_text 方式: ja")
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
offscreen=$(QT_QPA_PLATFORM=offscreen "$bin/bench_launch" "$runs" "${programs[@]}")
xvfb=$(scripts/with-x.sh env QT_QPA_PLATFORM=xcb "$bin/bench_launch" "$runs" "${programs[@]}")
actions=$(QT_QPA_PLATFORM=offscreen "$bin/bench_actions")
decode=$("$bin/bench_decode")
find=$("$bin/bench_find")

# Instructions to the first frame (offscreen, under callgrind): unlike the times they do not
# move with the machine's load, so they show what a change to the start-up is worth. Callgrind
# writes a first part when the frame is out; its total is the count up to there.
instructions() {
    command -v valgrind >/dev/null || { echo -; return; }
    local out=$runtime/callgrind.$1
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --dump-before='*TFirstFrame::Done*' \
        --callgrind-out-file="$out" "$bin/bench_$2" "${@:3}" >/dev/null 2>&1 || true
    sed -n 's/^summary: //p' "$out.1" 2>/dev/null | grep . || echo -
}
counts=$(for p in window:"window --language=ru" window_en:"window --language=en" \
    window_de:"window --language=de" window_zh:"window --language=zh" \
    window_ja:"window --language=ja" empty:empty text:text \
    text_zh:"text 方式: zh-cn" text_ja:"text 方式: ja"; do
    # shellcheck disable=SC2086 # the program and its arguments, split at blanks
    printf '%s\t%s\n' "${p%%:*}" "$(instructions "${p%%:*}" ${p#*:})"
done)
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "machine: $(nproc) cores, $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -1)," \
    "Qt $(qtpaths6 --qt-version 2>/dev/null || echo '?'), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "load average (1, 5, 15 min): before $load_before, after $load_after"
echo

# Start-up: the window against the one-label window that draws its letters (the budget: 1.15
# times its time, 1.15 times its peak memory), and against the empty window for reference.
languages="window:Russian:text window_en:English:text window_de:German:text \
window_zh:Chinese:text_zh window_ja:Japanese:text_ja"
start_rows() {
    awk -F'\t' -v where="$1" -v languages="$languages" '
        $1 == "start" {
            ms[$2] = $4; lo[$2] = $5; hi[$2] = $6; peak[$2] = $7; whole[$2] = $8; cpu[$2] = $9
            cpulo[$2] = $10
        }
        END {
            n_shown = split(languages, shown, " ")
            for (i = 1; i <= n_shown; ++i) {
                split(shown[i], f, ":"); w = f[1]; b = f[3]
                t = ms[w] / ms[b]; m = peak[w] / peak[b]
                printf "%-9s %-34s %9.1f %9.1f %6.2fx %9.1f %6.2fx  %s\n", (i == 1 ? where : ""), \
                    f[2] ": time to first frame, ms", ms[w], ms["empty"], ms[w] / ms["empty"], \
                    ms[b], t, (t <= 1.15 ? "met" : "MISSED")
                printf "%-9s %-34s %9.1f %9.1f %7s %9.1f\n", "", "  fastest run, ms", \
                    lo[w], lo["empty"], "", lo[b]
                printf "%-9s %-34s %9.1f %9.1f %7s %9.1f\n", "", "  slowest run, ms", \
                    hi[w], hi["empty"], "", hi[b]
                c = cpu[w] / cpu[b]
                printf "%-9s %-34s %9.1f %9.1f %6.2fx %9.1f %6.2fx  %s\n", "", \
                    "  processor time to frame, ms", cpu[w], cpu["empty"], cpu[w] / cpu["empty"], \
                    cpu[b], c, (c <= 1.15 ? "met" : "MISSED")
                printf "%-9s %-34s %9.1f %9.1f %7s %9.1f\n", "", "    least, ms", \
                    cpulo[w], cpulo["empty"], "", cpulo[b]
                printf "%-9s %-34s %9.1f %9.1f %6.2fx %9.1f %6.2fx  %s\n", "", \
                    "  peak memory at first frame, MiB", peak[w] / 1024, peak["empty"] / 1024, \
                    peak[w] / peak["empty"], peak[b] / 1024, m, \
                    (m <= 1.15 ? "met" : "MISSED")
                printf "%-9s %-34s %9.1f %9.1f %6.2fx %9.1f\n", "", "  peak memory whole run, MiB", \
                    whole[w] / 1024, whole["empty"] / 1024, whole[w] / whole["empty"], \
                    whole[b] / 1024
            }
        }'
}
mark_rows() {
    awk -F'\t' -v where="$1" '
        $1 == "mark" {
            if (!($3 in seen)) { seen[$3] = 1; order[++n] = $3 }
            ms[$2, $3] = $4
        }
        END {
            text["main"] = "main() entered"; text["catalogue"] = "catalogue built"
            text["application"] = "QApplication made"; text["shown"] = "window made, show()"
            text["frame"] = "first frame out"
            for (i = 1; i <= n; ++i) {
                m = order[i]
                printf "%-9s %-34s %9s %9s %7s %9s\n", (i == 1 ? where : ""), text[m], \
                    cell(ms["window", m]), cell(ms["empty", m]), "", cell(ms["text", m])
            }
        }
        function cell(v) { return v == "" ? "-" : sprintf("%.1f", v) }'
}

printf '%-44s %9s %9s %7s %9s %7s  %s\n' "START-UP ($runs runs each, medians)" window empty ratio \
    "one label" ratio "target 1.15x/1.15x"
start_rows offscreen <<<"$offscreen"
start_rows Xvfb <<<"$xvfb"
echo
awk -F'\t' -v languages="$languages" '
    { count[$1] = $2 }
    END {
        if (count["empty"] == "-") {
            print "offscreen instructions to first frame: not counted (valgrind missing)"; exit
        }
        n = split(languages, shown, " ")
        for (i = 1; i <= n; ++i) {
            split(shown[i], f, ":"); c = count[f[1]]; t = count[f[3]]
            if (c == "-" || t == "-") {
                printf "%-9s %-34s %9s\n", (i == 1 ? "offscreen" : ""), \
                    f[2] ": instructions to frame, M", "-"
                continue
            }
            printf "%-9s %-34s %9.1f %9.1f %6.2fx %9.1f %6.2fx\n", (i == 1 ? "offscreen" : ""), \
                f[2] ": instructions to frame, M", c / 1e6, count["empty"] / 1e6, \
                c / count["empty"], t / 1e6, c / t
        }
    }' <<<"$counts"
echo
echo "START-UP STEPS (ms since the process was created, medians)"
mark_rows offscreen <<<"$offscreen"
mark_rows Xvfb <<<"$xvfb"
echo
echo "USER ACTION (offscreen)   repetitions  handler us  with repaint us  p90 us  target"
awk -F'\t' '{
    target = ""
    if ($1 == "colour pick") target = ($4 < 1000 ? "met (< 1 ms)" : "MISSED (< 1 ms)")
    if ($1 == "scheme switch") target = ($4 < 5000 ? "met (< 5 ms)" : "MISSED (< 5 ms)")
    printf "%-25s %11d %11.1f %15.1f %7.1f  %s\n", $1, $2, $3, $4, $5, target
}' <<<"$actions"
echo
echo "DECODING SWEEP (Release)  markings  complete  sweeps  median s  markings/s  target >= 1e6"
awk -F'\t' '{ printf "%-25s %8d %9d %7d %9.3f %11.0f  %s\n", "every scheme/count/colour", \
    $1, $2, $3, $4, $5, ($5 >= 1e6 ? "met" : "MISSED") }' <<<"$decode"
echo
echo "VALUE LOOKUP (Release)  lookups  first us  median us  p99 us  slowest  target < 1 ms  scheme"
awk -F'\t' '$1 == "find" { printf "%-22s %8d %9.1f %10.1f %7.1f %7.1f  %-13s  %s\n", "", $3, $4, \
    $5, $6, $7, ($4 < 1000 && $7 < 1000 ? "met" : "MISSED"), $2 }' <<<"$find"
echo
echo "HINT (Release)            calls  median us  p99 us  max us                 scheme"
awk -F'\t' '$1 == "hint" { printf "%-22s %8d %10.1f %7.1f %7.1f  %21s %s\n", "", $3, $4, $5, $6, \
    "", $2 }' <<<"$find"
