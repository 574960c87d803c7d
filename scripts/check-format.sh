#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ source differs from what clang-format makes of it, or a source lacks its
# licence line.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Every source names its licence in its first lines.
missing=$(git ls-files '*.cpp' '*.h' '*CMakeLists.txt' '*.cmake' '*.sh' '*.py' .ci/run |
    while read -r f; do head -2 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"; done)
if [ -n "$missing" ]; then
    echo "No SPDX licence line in:"; echo "$missing"; exit 1
fi
