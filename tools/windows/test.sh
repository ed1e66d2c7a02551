#!/usr/bin/env bash
# Runs the whole test suite of the Windows build (tools/windows/build.sh) under Wine, offscreen,
# through CTest and its cross-compiling emulator (tools/windows/wine-run); then checks the
# console twin orvandel.com in cmd (tools/windows/check-console.sh) and saves a script as a new
# user would with the installed program (tools/windows/check-save.sh).
#   tools/windows/test.sh [ctest arguments...]
set -euo pipefail
cd "$(dirname "$0")/../.."
. tools/windows/wine-env.sh
build=${ORVANDEL_WINDOWS_BUILD:-build-windows}
[ -f "$build/CTestTestfile.cmake" ] || {
    echo "No Windows build in $build: run tools/windows/build.sh first." >&2
    exit 1
}
started=$(date +%s)
# One wineserver for the whole run, with Wine's services started outside CTest's output pipes.
orvandel_wine_up
trap 'wineserver -k 2>/dev/null || true' EXIT
log=$build/test-wine.log
set +e
# A test that fails is run once more: under Wine a finished test program now and then does not
# end (every case passed, then the timeout); a real failure fails twice.
(cd "$build" && ctest -j2 --output-on-failure --timeout 300 --repeat until-pass:2 "$@") 2>&1 |
    tee "$log"
status=${PIPESTATUS[0]}
set -e
echo "== Under Wine $(wine64 --version), $(orvandel_since "$started"):"
grep -E 'tests passed|tests failed' "$log" | tail -n1
[ "$status" = 0 ] || exit "$status"
wineserver -k 2>/dev/null || true

# orvandel.com, the console twin, in Wine's cmd: status, Korean in code pages 949 and 65001.
echo "== The console twin in cmd"
tools/windows/check-console.sh

# A new user's save through Windows' own file dialogs, with the installed program.
echo "== Saving a script opened from another folder, with the installed program"
tools/windows/check-save.sh
