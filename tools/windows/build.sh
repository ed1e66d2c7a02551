#!/usr/bin/env bash
# Cross-builds Orvandel and its tests for 64-bit Windows against the Qt that
# tools/windows/build-qt.sh made, then packs the program two ways:
#   build-windows/orvandel-<version>-windows-x64/       the portable folder (orvandel.exe, and
#                                                       orvandel.com, its console twin)
#   build-windows/orvandel-<version>-windows-x64.zip    that folder, zipped
#   build-windows/orvandel-<version>-setup.exe          the installer (CPack, NSIS)
# Run the tests with tools/windows/test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
here=tools/windows
. "$here/common.sh"
started=$(date +%s)
say() { printf '== [%s] %s\n' "$(orvandel_since "$started")" "$*"; }

# qt6-translations-l10n: Qt's own Korean texts, compiled into the program as on Linux;
# qt6-l10n-tools: lrelease, which makes the program's English translation.
orvandel_need_packages cmake ninja-build g++-mingw-w64-x86-64-posix qt6-base-dev \
    qt6-base-dev-tools qt6-translations-l10n qt6-l10n-tools nsis zip libdtl-dev
if [ ! -f "$orvandel_qt_stamp" ]; then
    echo "No complete Qt for Windows in $orvandel_qt_mingw: run tools/windows/build-qt.sh first." >&2
    exit 1
fi

build=${ORVANDEL_WINDOWS_BUILD:-build-windows}
say "Configuring $build"
mkdir -p "$build"
# dtl is header-only: the build machine's copy serves. Its folder alone is handed over, as the
# compiler for Windows must not see the rest of /usr/include.
mkdir -p "$build/host-headers"
ln -sfn /usr/include/dtl "$build/host-headers/dtl"
# The syntax check's engine (QuickJS, from third_party/quickjs) is built as for Linux; the
# packaging puts its module, orvandel_syntaxengine.dll, beside orvandel.exe.
nice -n 10 cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$orvandel_qt_mingw/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/$here/mingw-toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/$here/wine-run" \
    -DORVANDEL_BUILD_TESTS=ON -DORVANDEL_SYNTAX_ENGINE=ON \
    -DDTL_INCLUDE_DIR="$PWD/$build/host-headers" >"$build/configure.log" 2>&1 || {
    cat "$build/configure.log" >&2
    exit 1
}

say "Building the program and its tests (-j${ORVANDEL_JOBS:-2}, nice 10)"
nice -n 10 cmake --build "$build" -j "${ORVANDEL_JOBS:-2}"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=orvandel-$version-windows-x64
say "Portable folder $build/$name"
rm -rf "${build:?}/$name"
cmake --install "$build" --prefix "$build/$name" --strip >/dev/null
for f in orvandel.exe orvandel.com orvandel_syntaxengine.dll; do
    [ -f "$build/$name/$f" ] || {
        echo "$f is missing from $build/$name" >&2
        exit 1
    }
done

say "Zip $build/$name.zip"
rm -f "$build/$name.zip"
(cd "$build" && zip -q -9 -r "$name.zip" "$name")

say "Installer (CPack, NSIS)"
(cd "$build" && nice -n 10 cpack -G NSIS >cpack.log 2>&1) || {
    cat "$build/cpack.log" >&2
    exit 1
}
rm -rf "$build/_CPack_Packages"

say "Done in $(orvandel_since "$started"):"
du -sh "$build/$name" | sed 's/^/   /'
ls -l "$build/$name.zip" "$build"/orvandel-"$version"-setup.exe |
    awk '{ printf "   %s  %.1f MB (%d bytes)\n", $NF, $5 / 1048576, $5 }'
