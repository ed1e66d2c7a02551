#!/usr/bin/env bash
# Installs what is missing, checks the layers, the formatting and (clang-tidy) the code, builds
# everything and runs the whole test suite offscreen. Then, as CI does: builds everything again
# with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test once more, and runs
# each fuzz target for a minute.
#   ./test.sh           all of it (what CI runs)
#   ./test.sh --quick   the test suite only, after the layer and format checks
set -euo pipefail
cd "$(dirname "$0")"
quick=0
[ "${1:-}" = --quick ] && quick=1

tools/install-deps.sh --test
tools/check-layers
tools/check-format
# clang-tidy takes minutes (tools/check-tidy says how long): the quick run leaves it out.
[ "$quick" = 1 ] || tools/check-tidy
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANDEL_WARNINGS_AS_ERRORS=ON
cmake --build build -j2
(cd build && QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --timeout 300)
[ "$quick" = 1 ] && exit 0

echo "== The editor built as a subproject of another CMake project"
tools/check-subproject

echo "== The whole test suite again, under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANDEL_SANITIZE=ON \
    -DORVANDEL_WARNINGS_AS_ERRORS=ON
cmake --build build-asan -j2
(cd build-asan && QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --timeout 600)

echo "== Fuzz targets, ${FUZZ_SECONDS:-60} seconds each"
tools/fuzz --seconds "${FUZZ_SECONDS:-60}"
