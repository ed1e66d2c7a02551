#!/usr/bin/env bash
# Saves a script as a new user would, with the installed Windows program under Wine in Xvfb,
# driven from the keyboard with xdotool through Windows' own file dialogs: installs the
# program silently in a Wine prefix of its own, opens my.js from a folder of the user's
# through "Script File Open" (Ctrl+O runs its command), ticks the first box of 사냥터설정,
# saves through the save dialog (Ctrl+Shift+S, "다른 이름으로 저장", the same dialog as the Save
# button's) taking its offer with Enter: the opened script must have changed in that one line,
# and nothing may be written into the program's folder. Then unticks the box and saves in
# place with Ctrl+S: no dialog, and the script is as it was. Last, changes Config.ClearType in
# 모든 설정 from the keyboard and saves in place: that value alone changes.
#   tools/windows/check-save.sh [picture folder]    (default: shots-windows/)
# Saves pictures of the open and save dialogs there. Needs the installer (tools/windows/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${ORVANDEL_WINDOWS_BUILD:-build-windows}
pictures=${1:-shots-windows}
setup=$(ls "$build"/orvandel-*-setup.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || { echo "No installer in $build: run tools/windows/build.sh first." >&2; exit 1; }
. tools/windows/common.sh
orvandel_need_packages xvfb xauth xdotool imagemagick
mkdir -p "$pictures"

export ORVANDEL_WINEPREFIX=$HOME/.cache/orvandel/wine-save-check
export WINEQT_QPA_PLATFORM=windows
if [ -d "$ORVANDEL_WINEPREFIX" ]; then
    WINEPREFIX=$ORVANDEL_WINEPREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true
    rm -rf "$ORVANDEL_WINEPREFIX"
fi

xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$setup" "$pictures" <<'CHECK'
set -euo pipefail
setup=$1
pictures=$2
. tools/windows/wine-env.sh
unset WINEPATH # the installed program finds everything in its own folder
orvandel_wine_up 2
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
program_dir=$user_dir/AppData/Local/Programs/Orvandel
fail() {
    echo "FAILED: $*" >&2
    import -window root "$pictures/check-save-failed.png" || true
    wineserver -k
    exit 1
}
ok() { echo "ok: $*"; }
wait_for() {
    local i
    for i in $(seq 300); do "$@" && return 0; sleep 0.1; done
    fail "gave up waiting for: $*"
}
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1; }
has_window() { [ -n "$(window_named "$1")" ]; }
focus() {
    wait_for has_window "$1"
    xdotool windowfocus --sync "$(window_named "$1")"
}
# Without a window manager only a click on its caption brings a Wine window to the front.
activate() {
    focus "$1"
    local w x y
    w=$(window_named "$1")
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xdotool mousemove $((X + 40)) $((Y + 8)) click 1
    sleep 0.5
}

wine64 "$(orvandel_winpath "$PWD/$setup")" /S
wineserver -w
orvandel_wine_up 2
[ -f "$program_dir/orvandel.exe" ] || fail "not installed"
before_program=$(cd "$program_dir" && find . | sort)

folder=$user_dir/Documents/scripts
mkdir -p "$folder"
cp tests/fixtures/sample-character.js "$folder/my.js"
original=$(cat "$folder/my.js")
windows_script='C:\users\'"$(id -un)"'\Documents\scripts\my.js'

(cd / && wine64 "$(orvandel_winpath "$program_dir/orvandel.exe")" >/dev/null 2>&1) &
focus "Orvandel Ver.1"
ok "the installed program started"

xdotool key ctrl+o
focus "파일 열기"
sleep 1
import -window root "$pictures/open-dialog.png"
xdotool type --delay 20 "$windows_script"
xdotool key Return
focus my.js
ok "my.js opened from $windows_script through the open dialog"

xdotool key alt+g Return
focus "사냥터 설정"
xdotool key space
sleep 0.5
activate my.js
xdotool key ctrl+shift+s
focus "파일 열기" # the save dialog keeps the title the open dialog left
sleep 1
import -window root "$pictures/save-dialog.png"
xdotool key Return
sleep 2
import -window root "$pictures/after-save.png"

difference=$(diff <(echo "$original") <(cat "$folder/my.js") || true)
[ -n "$difference" ] || fail "the opened script was not written"
[ "$(grep -c '^[<>]' <<<"$difference")" = 2 ] || fail "more than one line changed: $difference"
ok "the opened script changed in one line: $(grep '^>' <<<"$difference" | tr -d '\r\t')"
after_program=$(cd "$program_dir" && find . | sort)
[ "$before_program" = "$after_program" ] ||
    fail "written into the program's folder: $(diff <(echo "$before_program") <(echo "$after_program"))"
ok "nothing was written into the program's folder"

activate my.js
xdotool key alt+g Return # the hunting window again, its first box focused as before
focus "사냥터 설정"
xdotool key space
sleep 0.5
activate my.js
xdotool key ctrl+s
sleep 2
import -window root "$pictures/after-save-in-place.png"
[ -z "$(window_named "파일 열기")" ] || fail "Ctrl+S showed a file dialog"
[ "$(cat "$folder/my.js")" = "$original" ] || fail "Ctrl+S did not write the script in place"
ok "Ctrl+S wrote the script in place, without a dialog"

# 모든 설정 from the keyboard alone: Ctrl+F, a search, Enter to the setting found, F2, a new
# value, Enter, Escape; then Ctrl+S in the main window. Only that value's bytes change: hex
# kept, the comment after it too.
activate my.js
xdotool key ctrl+f
focus "모든 설정"
sleep 1
xdotool type --delay 20 "ClearType"
xdotool key Return F2
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "0x7" # a typed hex number stays hex; a typed 7 would be written 7
xdotool key Return
sleep 1
import -window root "$pictures/all-settings-edited.png"
xdotool key Escape # closes the window; the edit stays in the script, as yet unsaved
sleep 0.5
activate my.js
xdotool key ctrl+s
sleep 2
difference=$(diff <(echo "$original") <(cat "$folder/my.js") || true)
[ "$(grep -c '^[<>]' <<<"$difference")" = 2 ] ||
    fail "모든 설정: expected one line changed: $difference"
grep -q '^< .*Config\.ClearType = 0xF;' <<<"$difference" ||
    fail "모든 설정: not the line of Config.ClearType: $difference"
[ "$(grep '^<' <<<"$difference" | sed 's/^< //; s/0xF;/0x7;/')" = \
    "$(grep '^>' <<<"$difference" | sed 's/^> //')" ] ||
    fail "모든 설정: more than the value changed: $difference"
ok "모든 설정 from the keyboard changed one value in place: $(grep '^>' <<<"$difference" |
    tr -d '\r\t' | cut -c1-40)"
wineserver -k
CHECK
echo "The save check passed."
