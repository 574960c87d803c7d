#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds for the web (the site with scripts/build-web.sh, then the test programs) and runs the
# test suite against that build, each test program in headless Chromium (tests/web/run_test.py),
# then the program end to end in the browser (scripts/check_web.py). Tests about the desktop
# carry the label "linux" and are left out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-web.sh
# The test programs, which the site's build leaves out.
cmake --build build/web-build
scripts/install-deps.sh chromium chromium-driver python3-selenium
ctest --test-dir build/web-build -LE linux --output-on-failure --no-tests=error --timeout 1800 \
    -j "$(nproc)"
# The check reads a photo in the browser and with the Linux build, which must agree.
cmake --build --preset default --target colormark
/usr/bin/python3 scripts/check_web.py build/web
