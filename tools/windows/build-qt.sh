#!/usr/bin/env bash
# Builds the Qt that the Windows build of Orvandel links against, from Debian's own qtbase
# source package, cross-compiled with MinGW-w64 for x86_64-w64-mingw32 (shared, Release):
# Core, Gui, Widgets and Test, the windows and offscreen platform plugins, the windowsvista
# style and the ico image plugin; zlib, libpng, FreeType, HarfBuzz and PCRE2 bundled; no ICU.
# The host's Qt (qt6-base-dev, the same version) provides moc, rcc and uic.
#
#   tools/windows/build-qt.sh [--keep-build]
#
# Installs into $ORVANDEL_QT_MINGW (default ~/.cache/orvandel/qt-6.4.2-mingw64) and marks it
# complete with a stamp file; when the stamp is there it does nothing. The source and build
# folders live beside it (…-work) and are removed after a successful install unless
# --keep-build is given. About half an hour at -j2.
set -euo pipefail

started=$(date +%s)
say() { printf '== [%s] %s\n' "$(date +%H:%M:%S)" "$*"; }
elapsed() {
    local s=$(($(date +%s) - started))
    printf '%dm%02ds' $((s / 60)) $((s % 60))
}

keep_build=0
[ "${1:-}" = --keep-build ] && keep_build=1

here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
prefix=$orvandel_qt_mingw
stamp=$orvandel_qt_stamp
if [ -f "$stamp" ]; then
    echo "Qt for Windows is already complete in $prefix ($(head -n1 "$stamp")); nothing to do."
    exit 0
fi

# --- Packages -----------------------------------------------------------------------------
run_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "Need root (or sudo) for: $*" >&2
        exit 1
    fi
}

# apt-get source needs a deb-src entry; add the twin of Debian's own deb822 entry if none.
need_update=0
if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    src=/etc/apt/sources.list.d/debian.sources
    [ -f "$src" ] || { echo "No $src to take a deb-src entry from; add one by hand." >&2; exit 1; }
    say "Adding a deb-src entry beside $src"
    sed 's/^Types: deb$/Types: deb-src/' "$src" | run_as_root tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
    need_update=1
fi
if [ "$need_update" = 1 ]; then
    say "apt-get update"
    run_as_root apt-get update -qq
fi
orvandel_need_packages g++ cmake ninja-build dpkg-dev xz-utils qt6-base-dev qt6-base-dev-tools \
    g++-mingw-w64-x86-64-posix

# The target Qt must be the host Qt's version exactly: its moc and rcc generate the code.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${host_version%%+*}
upstream=${upstream%%-*}
say "Host Qt $host_version; building qtbase $upstream for x86_64-w64-mingw32 into $prefix"

# --- Source -------------------------------------------------------------------------------
work=${prefix%/}-work
src_dir=$work/qtbase
build_dir=$work/build
mkdir -p "$work"
if [ ! -f "$src_dir/.orvandel-extracted" ]; then
    say "Fetching the qt6-base $host_version source package"
    rm -rf "$src_dir"
    (cd "$work" && apt-get source --download-only "qt6-base=$host_version" 2>&1 |
        grep -v 'couldn.t be accessed by user ._apt.' || true)
    dsc=$(ls "$work"/qt6-base_*.dsc 2>/dev/null | head -n1)
    [ -n "$dsc" ] || { echo "apt-get source fetched no qt6-base .dsc" >&2; exit 1; }
    say "Unpacking $(basename "$dsc") with Debian's patches"
    (cd "$work" && dpkg-source -q -x "$(basename "$dsc")" qtbase >/dev/null)
    # The minimal platform plugin is built unconditionally; the program never uses it.
    sed -i 's/^if(NOT ANDROID AND NOT WASM)$/if(NOT ANDROID AND NOT WASM AND NOT WIN32)/' \
        "$src_dir/src/plugins/platforms/CMakeLists.txt"
    touch "$src_dir/.orvandel-extracted"
fi

# --- Configure ----------------------------------------------------------------------------
features_off=(
    # modules the program does not use
    sql network dbus concurrent xml printsupport opengl vulkan
    # qwindows.dll fails to link against MinGW's DirectWrite 3 headers
    direct2d directwrite3
    tabletevent pkg_config icu zstd
    # image formats: only PNG (built in) and ICO (plugin)
    gif jpeg
    # third-party libraries from Qt's own tree, not from the (empty) MinGW sysroot
    system_zlib system_png system_jpeg system_freetype system_harfbuzz system_pcre2
    system_doubleconversion system_libb2 system_textmarkdownreader
)
features_on=(gui widgets testlib freetype harfbuzz png ico style_windowsvista)
flags=(
    -G Ninja
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake"
    -DCMAKE_INSTALL_PREFIX="$prefix"
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no
)
for f in "${features_off[@]}"; do flags+=("-DFEATURE_$f=OFF"); done
for f in "${features_on[@]}"; do flags+=("-DFEATURE_$f=ON"); done

if [ ! -f "$build_dir/build.ninja" ]; then
    say "Configuring"
    rm -rf "$build_dir"
    nice -n 10 cmake -S "$src_dir" -B "$build_dir" "${flags[@]}" >"$work/configure.log" 2>&1 || {
        tail -n 40 "$work/configure.log" >&2
        echo "Configuring qtbase failed; the whole log is $work/configure.log" >&2
        exit 1
    }
    grep -E '^(Building for|Qt Gui|  Qt Widgets|Platform plugins|ICU|  Using system|Qt Widgets)' \
        "$work/configure.log" | head -n 20 || true
    say "Configured in $(elapsed)"
fi

# --- Build and install --------------------------------------------------------------------
jobs=${ORVANDEL_JOBS:-2}
total=$(ninja -C "$build_dir" -n 2>/dev/null | grep -c '^\[' || true)
say "Building ($total steps, -j$jobs, nice 10); progress every 100 steps"
# Ninja prints "[n/total]" for each step; show one line in a hundred and keep the rest in a log.
set +e
NINJA_STATUS='[%f/%t] ' nice -n 10 ninja -C "$build_dir" -j "$jobs" 2>&1 |
    tee "$work/build.log" |
    while IFS= read -r line; do
        if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            n=${BASH_REMATCH[1]}
            if ((n % 100 == 0 || n == BASH_REMATCH[2])); then
                echo "   [$n/${BASH_REMATCH[2]}] steps done, $(elapsed)"
            fi
        elif [[ $line == *FAILED* || $line == *error:* ]]; then
            echo "$line"
        fi
    done
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
    echo "Building qtbase failed; the whole log is $work/build.log" >&2
    exit 1
fi
say "Built in $(elapsed); installing"
nice -n 10 cmake --install "$build_dir" >"$work/install.log" 2>&1 || {
    tail -n 20 "$work/install.log" >&2
    exit 1
}

# Check that what the program needs is really there before calling the folder complete.
for f in bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll bin/Qt6Test.dll \
         plugins/platforms/qwindows.dll plugins/platforms/qoffscreen.dll \
         plugins/styles/qwindowsvistastyle.dll plugins/imageformats/qico.dll \
         lib/cmake/Qt6/qt.toolchain.cmake; do
    [ -f "$prefix/$f" ] || { echo "Missing after install: $prefix/$f" >&2; exit 1; }
done

size=$(du -sh "$prefix" | cut -f1)
printf 'qtbase %s (Debian %s), x86_64-w64-mingw32, built %s in %s\n' \
    "$upstream" "$host_version" "$(date -u +%Y-%m-%dT%H:%M:%SZ)" "$(elapsed)" >"$stamp"
printf '%s\n' "${flags[@]}" >>"$stamp"
if [ "$keep_build" = 0 ]; then
    rm -rf "$work"
fi
say "Done: Qt for Windows in $prefix ($size) after $(elapsed) in all"
