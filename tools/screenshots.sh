#!/usr/bin/env bash
# Saves one PNG per window of the program (main window, every settings window, the changes
# view, the versions window, the recovery question and the move to a new stock script),
# opened over the sample scripts in tests/fixtures, under Xvfb with a Korean font; then the
# same in English.
#   tools/screenshots.sh [output folder]      (default: shots/)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-shots}
tools/install-deps.sh --test imagemagick
cmake -S . -B build >/dev/null
cmake --build build -j2 --target orvandel_screenshots orvandel_screenshot_changes \
    orvandel_screenshot_safekeeping orvandel_screenshot_upgrade orvandel_screenshot_sidebyside
mkdir -p "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/tools/orvandel_screenshots tests/fixtures/sample-character.js tests/fixtures/sample-mule.js "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/tools/orvandel_screenshot_changes tests/fixtures/sample-character.js "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/tools/orvandel_screenshot_safekeeping tests/fixtures/sample-character.js "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/tools/orvandel_screenshot_upgrade tests/fixtures/upgrade "$out"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
    build/tools/orvandel_screenshot_sidebyside tests/fixtures/characters "$out"
# The same windows in English, in $out/en/.
mkdir -p "$out/en"
for shot in "orvandel_screenshots tests/fixtures/sample-character.js tests/fixtures/sample-mule.js" \
    "orvandel_screenshot_changes tests/fixtures/sample-character.js" \
    "orvandel_screenshot_safekeeping tests/fixtures/sample-character.js" \
    "orvandel_screenshot_upgrade tests/fixtures/upgrade" \
    "orvandel_screenshot_sidebyside tests/fixtures/characters"; do
    read -r program scripts <<<"$shot"
    # shellcheck disable=SC2086 # the scripts are separate arguments
    ORVANDEL_LANG=en QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" \
        "build/tools/$program" $scripts "$out/en"
done
echo "Screenshots in $out/ (English in $out/en/)"
