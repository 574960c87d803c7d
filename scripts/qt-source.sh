#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches Debian's source package of the host's Qt (qt6-base, the version installed) and unpacks
# it into DIR/src, using a private apt setup in DIR/apt built from the machine's own entries of
# this release as deb-src entries, so that the machine's sources and package lists stay as they
# are. Used by scripts/cached-qt.sh and bench/qt-options.sh.
#   scripts/qt-source.sh DIR
set -euo pipefail
work=$(realpath -m "$1")
scripts_dir=$(dirname "$0")
"$scripts_dir/install-deps.sh" dpkg-dev >&2

# The source version: a binary-only rebuild adds a suffix the source package does not have.
qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
rm -rf "$work/apt" "$work/src"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts"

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
