#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite offscreen.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j2
cd build
QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure --timeout 300
