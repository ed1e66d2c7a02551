#!/usr/bin/env bash
# Pictures of the Windows build running under Wine in Xvfb, with Windows' own platform plugin
# and style: one PNG per window over the sample scripts (the same tool as tools/screenshots.sh,
# cross-built for Windows).
#   tools/windows/screenshots.sh [output folder]      (default: shots-windows/)
# Needs the Windows build (tools/windows/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-shots-windows}
build=${ORVANDEL_WINDOWS_BUILD:-build-windows}
. tools/windows/wine-env.sh
orvandel_need_packages xvfb xauth imagemagick
[ -f "$build/build.ninja" ] || { echo "No Windows build in $build: run tools/windows/build.sh first." >&2; exit 1; }
nice -n 10 cmake --build "$build" -j2 --target orvandel_screenshots
mkdir -p "$out"

# A wineserver left from an offscreen run knows no display: start afresh inside Xvfb.
wineserver -k 2>/dev/null || true
export WINEQT_QPA_PLATFORM=windows
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    . tools/windows/wine-env.sh
    orvandel_wine_up
    wine64 "$1/tools/orvandel_screenshots.exe" tests/fixtures/sample-character.js \
        tests/fixtures/sample-mule.js "$2"
    wineserver -k
' screenshots "$build" "$out"
echo "Screenshots in $out/"
