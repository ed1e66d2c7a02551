#!/usr/bin/env bash
# A player's hand-written script (tests/fixtures/player-long.js: padded and unspaced `=`, a
# space before `;`, LF-only lines in a CR LF file, keys set many times), with the installed
# Windows program under Wine in Xvfb, from the keyboard: a tick in 사냥터설정, a value typed into
# 캐릭터설정, a value in 모든 설정, each saved in place with Ctrl+S and each changing only that
# value's characters; then orvandel.com apply carries the three to another such script (LF only,
# `Config.HealHP=80;`), changing only those three values.
#   tools/windows/check-players-script.sh [picture folder]    (default: shots-windows/)
# Needs the installer (tools/windows/build.sh). Not part of tools/windows/test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${ORVANDEL_WINDOWS_BUILD:-build-windows}
pictures=${1:-shots-windows}
setup=$(ls "$build"/orvandel-*-setup.exe 2>/dev/null | head -n1)
[ -n "$setup" ] || { echo "No installer in $build: run tools/windows/build.sh first." >&2; exit 1; }
. tools/windows/common.sh
orvandel_need_packages xvfb xauth xdotool imagemagick python3
mkdir -p "$pictures"
export ORVANDEL_WINEPREFIX=$HOME/.cache/orvandel/wine-player-trial
export WINEQT_QPA_PLATFORM=windows
rm -rf "$ORVANDEL_WINEPREFIX"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -s "$setup" "$pictures" <<'CHECK'
set -euo pipefail
setup=$1
pictures=$2
. tools/windows/wine-env.sh
unset WINEPATH
orvandel_wine_up 2
user_dir=$WINEPREFIX/drive_c/users/$(id -un)
program_dir=$user_dir/AppData/Local/Programs/Orvandel
fail() { echo "FAILED: $*" >&2; import -window root "$pictures/failed.png" || true; wineserver -k; exit 1; }
ok() { echo "ok: $*"; }
wait_for() { local i; for i in $(seq 300); do "$@" && return 0; sleep 0.1; done; fail "gave up waiting for: $*"; }
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1; }
has_window() { [ -n "$(window_named "$1")" ]; }
focus() { wait_for has_window "$1"; xdotool windowfocus --sync "$(window_named "$1")"; }
activate() {
    focus "$1"; local w; w=$(window_named "$1")
    eval "$(xdotool getwindowgeometry --shell "$w")"
    xdotool mousemove $((X + 40)) $((Y + 8)) click 1; sleep 0.5
}
one_value_changed() { # before after from to
    local d; d=$(diff <(cat "$1") <(cat "$2") || true)
    [ "$(grep -c '^[<>]' <<<"$d")" = 2 ] || fail "expected one line changed: $d"
    [ "$(grep '^<' <<<"$d" | sed "s/^< //; s/$3/$4/")" = "$(grep '^>' <<<"$d" | sed 's/^> //')" ] ||
        fail "more than the value changed: $d"
    ok "one value changed: $(grep '^<' <<<"$d" | tr -d '\r' | sed 's/^< *//') -> $(grep '^>' <<<"$d" | tr -d '\r' | sed 's/^> *//')"
}
wine64 "$(orvandel_winpath "$PWD/$setup")" /S
wineserver -w
orvandel_wine_up 2
folder=$user_dir/Documents/players
mkdir -p "$folder"
cp tests/fixtures/player-long.js "$folder/player.js"
cp "$folder/player.js" "$folder/before.js"
python3 - "$folder" <<'PY'
import sys
f=sys.argv[1]
t=open(f+'/player.js','rb').read().decode()
t=t.replace('Config.HealHP        = 90;','Config.HealHP=80;').replace('\r\n','\n')
open(f+'/other.js','wb').write(t.encode())
PY
cp "$folder/other.js" "$folder/other.before"
(cd / && wine64 "$(orvandel_winpath "$program_dir/orvandel.exe")" >/dev/null 2>&1) &
focus "Orvandel Ver.1"
xdotool key ctrl+o
focus "파일 열기"
sleep 1
xdotool type --delay 20 'C:\users\'"$(id -un)"'\Documents\players\player.js'
xdotool key Return
focus player.js
ok "player.js opened"

cp "$folder/player.js" "$folder/step0.js"
xdotool key alt+g Return
focus "사냥터 설정"
sleep 0.5
import -window root "$pictures/wine-hunting.png"
xdotool key space
sleep 0.5
activate player.js
xdotool key ctrl+s
sleep 2
one_value_changed "$folder/step0.js" "$folder/player.js" true false

cp "$folder/player.js" "$folder/step1.js"
activate player.js
xdotool key alt+c Return
focus "캐릭터설정"
sleep 1
import -window root "$pictures/wine-character.png"
xdotool key ctrl+a
xdotool type --delay 30 "65"
xdotool key Escape
sleep 1
import -window root "$pictures/wine-character-question.png"
xdotool key Return
sleep 1
activate player.js
xdotool key ctrl+s
sleep 2
one_value_changed "$folder/step1.js" "$folder/player.js" 90 65

cp "$folder/player.js" "$folder/step2.js"
activate player.js
xdotool key ctrl+f
focus "모든 설정"
sleep 1
xdotool type --delay 20 "UseMP"
xdotool key Return F2
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 20 "35"
xdotool key Return
sleep 1
import -window root "$pictures/wine-all-settings.png"
xdotool key Escape
sleep 0.5
activate player.js
xdotool key ctrl+s
sleep 2
one_value_changed "$folder/step2.js" "$folder/player.js" 30 35
wineserver -k || true

orvandel_wine_up 2
w() { printf 'C:\\users\\%s\\Documents\\players\\%s' "$(id -un)" "$1"; }
wine64 "$(orvandel_winpath "$program_dir/orvandel.com")" apply "$(w before.js)" "$(w player.js)" "$(w other.js)" 2>&1 | tee "$pictures/wine-apply.txt" || true
diff "$folder/other.before" "$folder/other.js" | tee "$pictures/wine-apply-diff.txt" || true
[ "$(grep -c '^[<>]' "$pictures/wine-apply-diff.txt")" = 6 ] || fail "apply: expected three lines changed"
ok "apply changed three values in other.js"
wineserver -k || true
CHECK
echo "The player's trial under Wine passed."
