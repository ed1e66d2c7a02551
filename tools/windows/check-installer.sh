#!/usr/bin/env bash
# Checks the Windows installer under Wine, in a Wine prefix of its own (a user who never had
# the program): installs it silently as that user, checks the files, the start-menu entry and
# the entry in the list of installed programs, starts the program through the start-menu
# entry inside Xvfb and checks that it is still running after a few seconds (saving a
# picture of the screen), then uninstalls it and checks that everything is gone.
#   tools/windows/check-installer.sh [picture.png]    (default: shots-windows/installed.png)
# Needs the installer (tools/windows/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${ORVANDEL_WINDOWS_BUILD:-build-windows}
picture=${1:-shots-windows/installed.png}
setup=$(ls "$build"/orvandel-*-setup.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || { echo "No installer in $build: run tools/windows/build.sh first." >&2; exit 1; }
. tools/windows/common.sh
orvandel_need_packages xvfb xauth imagemagick
mkdir -p "$(dirname "$picture")"

export ORVANDEL_WINEPREFIX=$HOME/.cache/orvandel/wine-installer-check
export WINEQT_QPA_PLATFORM=windows
if [ -d "$ORVANDEL_WINEPREFIX" ]; then
    WINEPREFIX=$ORVANDEL_WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$ORVANDEL_WINEPREFIX"
fi

xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$setup" "$picture" <<'CHECK'
set -euo pipefail
setup=$1
picture=$2
. tools/windows/wine-env.sh
# The installed program must find everything in its own folder, not through our WINEPATH.
unset WINEPATH
# A server that ends 2 s after its last program, so that `wineserver -w` waits for the
# installer's and uninstaller's processes to finish.
orvandel_wine_up 2
user_dir=$WINEPREFIX/drive_c/users/$(id -un)

program_dir=$user_dir/AppData/Local/Programs/Orvandel
shortcut="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Orvandel Ver.1.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvandel'
fail() { echo "FAILED: $*" >&2; wineserver -k; exit 1; }
ok() { echo "ok: $*"; }

wine64 "$(orvandel_winpath "$PWD/$setup")" /S
wineserver -w
orvandel_wine_up 2
for f in orvandel.exe orvandel.com Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
         styles/qwindowsvistastyle.dll imageformats/qico.dll libstdc++-6.dll \
         libgcc_s_seh-1.dll libwinpthread-1.dll Uninstall.exe; do
    [ -f "$program_dir/$f" ] || fail "not installed: $f"
done
ok "installed for this user alone in ${program_dir#$WINEPREFIX/}"
[ -f "$shortcut" ] || fail "no start-menu entry"
ok "start-menu entry \"Orvandel Ver.1\""
wine64 reg query "$key" /v DisplayName 2>/dev/null | grep -q "Orvandel Ver.1" ||
    fail "not in the list of installed programs"
ok "listed among installed programs ($key)"

wine64 start /unix "$shortcut" >/dev/null 2>&1
sleep 8
pgrep -f 'Programs\\Orvandel\\orvandel\.exe' >/dev/null || fail "the program is not running"
ok "the program started through the start-menu entry and is running after 8 s"
import -window root "$picture"
ok "picture of the screen: $picture"
wineserver -k
orvandel_wine_up 2

wine64 "$(orvandel_winpath "$program_dir/Uninstall.exe")" /S
wineserver -w
[ ! -e "$program_dir" ] || fail "left behind: $(find "$program_dir" | head -n5)"
[ ! -e "$shortcut" ] || fail "start-menu entry left behind"
if wine64 reg query "$key" >/dev/null 2>&1; then fail "still listed among installed programs"; fi
ok "uninstalled: folder, start-menu entry and list entry gone"
CHECK
echo "The installer checks passed."
