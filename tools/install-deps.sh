#!/usr/bin/env bash
# Installs the Debian 12 packages the editor needs to build and run, skipping what is already
# there. With --test also what the tests, the sanitizer and fuzz runs, the benchmarks, the
# start-up figures and the screenshots need. Further arguments are more packages.
# Works as root, or through sudo when it exists.
set -euo pipefail

# qt6-translations-l10n: Qt's own Korean texts (qtbase_ko.qm), compiled into the program;
# qt6-l10n-tools: lupdate and lrelease, which make the program's English translation.
packages=(g++ cmake make qt6-base-dev qt6-translations-l10n qt6-l10n-tools libdtl-dev libgl-dev fonts-nanum)
if [ "${1:-}" = --test ]; then
    shift
    packages+=(libbenchmark-dev clang clang-format clang-tidy libclang-rt-14-dev xvfb xauth xdotool
        time)
fi
packages+=("$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root (or sudo) to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
