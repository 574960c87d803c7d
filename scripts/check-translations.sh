#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every translation is finished and current: lupdate, run over the sources into a copy of each
# translations/*.ts as the build's update_translations target runs it, must leave the copy as it
# is (a text of the program missing from the file would be added) and the file must hold no
# unfinished, vanished or obsolete entry; and each keeps the placeholders and blanks the program
# relies on (scripts/lint-translations.py).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
lupdate=/usr/lib/qt6/bin/lupdate
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in translations/*.ts; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    "$lupdate" -silent -locations none model schemes photo ui -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts is not what lupdate makes of the sources (run: cmake --build --preset default --target update_translations):"
        diff -u "$ts" "$copy" | head -60 || true
        status=1
    fi
    if grep -n -B3 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copy"; then
        echo "$ts: unfinished or vanished entries above"
        status=1
    fi
done
python3 scripts/lint-translations.py || status=1
[ "$status" -eq 0 ] && echo "Translations finished and current: $(ls translations/*.ts | xargs)"
exit "$status"
