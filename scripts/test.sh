#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default -DCOLORMARK_WERROR="${COLORMARK_WERROR:-OFF}"
cmake --build --preset default
ctest --preset default -j "$(nproc)"
