#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for the web (WebAssembly) into build/web/, a folder of static files to serve
# from any web server, and packs it as build/colormark-<version>-web.zip. Installs what is missing
# from Debian's packages, and builds a static Qt for WebAssembly once (scripts/web-qt.sh; about
# half an hour on two cores, then cached). Only what the site needs is built (the program and the
# page's files); scripts/test-web.sh builds the test programs in the same build/web-build. The
# last lines name what it made.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh zip brotli fonts-liberation2 fonts-wqy-microhei fonts-vlgothic python3-fonttools
qt_prefix=$(scripts/web-qt.sh | tail -n 1)
source scripts/web-env.sh

# The helper that turns PNGs into pixels while building runs here, so it is built for this
# machine, against the host's Qt of the same version: the one of the Linux build.
cmake --preset default > /dev/null
cmake --build --preset default --target colormark_pixels

# A build configured against another Qt (an older cache entry) is configured afresh.
build=build/web-build
if [ -f $build/CMakeCache.txt ] && ! grep -q "^Qt6_DIR:PATH=$qt_prefix/" $build/CMakeCache.txt; then
    rm $build/CMakeCache.txt
fi
# Optimised for size: every byte is downloaded.
cmake -S . -B $build -G Ninja \
    -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$web_toolchain" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="/usr/bin/python3;$PWD/tests/web/run_test.py" \
    -DCOLORMARK_HOST_PIXELS="$PWD/build/default/tools/colormark_pixels" \
    -DCOLORMARK_WERROR="${COLORMARK_WERROR:-OFF}"
# The program's target brings the page and the Chinese and Japanese letters with it.
cmake --build $build --target colormark

# The site: the page, the program, its icon, and the licences of what it carries.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $build/CMakeCache.txt)
site=build/web
rm -rf $site
mkdir -p $site
cp $build/site/index.html $build/site/colormark.js $build/site/colormark.wasm $site/
cp dist/icons/org.colormark.Colormark.svg $site/icon.svg
cp dist/icons/32x32/org.colormark.Colormark.png $site/icon-32.png
# Installable: its manifest and the icons a launcher shows.
cp web/manifest.webmanifest $site/
cp dist/icons/192x192/org.colormark.Colormark.png $site/icon-192.png
cp dist/icons/512x512/org.colormark.Colormark.png $site/icon-512.png
cp dist/icons/maskable-512x512/org.colormark.Colormark.png $site/icon-maskable.png
cp LICENSE $site/LICENSE.txt
cp /usr/share/doc/fonts-liberation2/copyright $site/LICENSE-LiberationSerif.txt
# The Chinese and Japanese letters, each cut from a Debian font, with that font's licence.
mkdir $site/fonts
cp $build/site/fonts/*.ttf $site/fonts/
cp /usr/share/doc/fonts-wqy-microhei/copyright $site/fonts/LICENSE-zh-WenQuanYiMicroHei.txt
cp /usr/share/doc/fonts-vlgothic/copyright $site/fonts/LICENSE-ja-VLGothic.txt
# Offline after the first visit: the service worker, which names this build by its files.
build_id=$(/usr/bin/python3 scripts/service-worker.py $site)
zip_name=colormark-$version-web
rm -f build/$zip_name.zip
(cd build && ln -sfn web $zip_name && zip -qr9 $zip_name.zip $zip_name/ && rm $zip_name)

# What a browser downloads: the page, the loader and the program, compressed as a server does.
echo
echo "Web build ($site/, serve it from any web server over https or on 127.0.0.1):"
total=0 gzipped=0 brotlied=0
for f in index.html colormark.js colormark.wasm; do
    size=$(stat -c %s $site/$f)
    gz=$(gzip -9 -c $site/$f | wc -c)
    br=$(brotli -q 11 -c $site/$f | wc -c)
    total=$((total + size)) gzipped=$((gzipped + gz)) brotlied=$((brotlied + br))
    printf '  %-16s %9d bytes (gzip -9 %8d, brotli %8d)\n' $f $size $gz $br
done
printf '  %-16s %9d bytes (gzip -9 %8d, brotli %8d)\n' "downloaded" $total $gzipped $brotlied
for f in $site/fonts/*.ttf; do
    printf '  %-16s %9d bytes (gzip -9 %8d, brotli %8d), only for that language\n' \
        "fonts/$(basename $f)" $(stat -c %s $f) $(gzip -9 -c $f | wc -c) $(brotli -q 11 -c $f | wc -c)
done
# What the first visit downloads more, to install the page and keep it for use offline (the service
# worker fetches the rest again from the browser's cache; its cache is named by the build's id).
kept=0 kept_gz=0 kept_br=0
for f in service-worker.js manifest.webmanifest icon-192.png icon-512.png icon-maskable.png; do
    kept=$((kept + $(stat -c %s $site/$f)))
    kept_gz=$((kept_gz + $(gzip -9 -c $site/$f | wc -c)))
    kept_br=$((kept_br + $(brotli -q 11 -c $site/$f | wc -c)))
done
printf '  %-16s %9d bytes (gzip -9 %8d, brotli %8d), the worker, manifest and icons\n' \
    "offline" $kept $kept_gz $kept_br
printf '  %-16s %s\n' "build id" $build_id
printf '  %s (%d bytes)\n' "$PWD/build/$zip_name.zip" "$(stat -c %s build/$zip_name.zip)"
