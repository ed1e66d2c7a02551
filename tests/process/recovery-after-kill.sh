#!/usr/bin/env bash
# The editor itself, driven from the keyboard under Xvfb with xdotool, killed with SIGKILL
# after an edit, and started again:
#   1. Yes to "복구하시겠습니까?" brings the edit back, and saving it writes just that line;
#   2. No deletes the work, and the script stays as it is.
#   recovery-after-kill.sh ORVANDEL FIXTURE        (run under xvfb-run by CTest)
set -euo pipefail
program=$1
fixture=$2
work=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
recovery=$XDG_DATA_HOME/Orvandel/recovery
script=$work/my.js
cp "$fixture" "$script"
# What the program wrote to its standard error, shown when the test fails (a program that
# ended on its own says why there).
errors=$work/stderr
: >"$errors"
fail() {
    echo "FAILED: $*" >&2
    if [ -s "$errors" ]; then
        echo "the program's standard error, last lines:" >&2
        tail -n 20 "$errors" >&2
    fi
    xdotool getdisplaygeometry >/dev/null 2>&1 ||
        echo "the X server at $DISPLAY does not answer any more" >&2
    if [ -s "${ORVANDEL_XVFB_LOG:-}" ]; then
        echo "the X server's log, last lines:" >&2
        tail -n 20 "$ORVANDEL_XVFB_LOG" >&2
    fi
    exit 1
}
ok() { echo "ok: $*"; }
# Waits up to 60 s (a sanitizer build is slow) for a command to succeed.
wait_for() {
    local i
    for i in $(seq 600); do "$@" && return 0; sleep 0.1; done
    fail "gave up waiting for: $*"
}
has_recovery_file() { compgen -G "$recovery/*.recovery" >/dev/null; }
no_recovery_file() { ! has_recovery_file; }
# Gives the keyboard to the program's visible window named $2 (a part of its title).
focus() {
    local w
    w=$(timeout 60 xdotool search --sync --pid "$1" --onlyvisible --name "$2" | tail -n1 || true)
    [ -n "$w" ] || fail "no window named $2"
    xdotool windowfocus --sync "$w"
    sleep 1 # shown is not yet ready for keys in a slow (sanitizer) build
}
windows_of() { xdotool search --pid "$1" --onlyvisible 2>/dev/null | wc -l; }
windows_are() { [ "$(windows_of "$1")" "$2" "$3" ]; }
# Presses key $2 in program $1 until it shows a window more (at most five times: a key sent
# while the window is still taking the focus can be lost).
press_for_window() {
    local before i j
    before=$(windows_of "$1")
    for i in 1 2 3 4 5; do
        xdotool key "$2"
        for j in $(seq 100); do
            windows_are "$1" -gt "$before" && return 0
            sleep 0.1
        done
    done
    fail "no window came after $2"
}
# Presses Ctrl+S in program $1 until the recovery file is gone, that is until the script was
# saved in place (at most five times, as above).
press_until_saved() {
    local i j
    for i in 1 2 3 4 5; do
        xdotool key ctrl+s
        for j in $(seq 100); do
            no_recovery_file && return 0
            sleep 0.1
        done
    done
    fail "Ctrl+S did not save"
}
# Starts the program (arguments "$@") in the background; its process id in $pid. A program that
# ends at once because the X server refused its connection is started again, up to three
# times: the refusal is the test machine's, not the program's.
start_program() {
    local i lines
    for i in 1 2 3; do
        lines=$(wc -l <"$errors")
        "$program" "$@" 2>>"$errors" &
        pid=$!
        sleep 1
        if tail -n +"$((lines + 1))" "$errors" | grep -q "could not connect to display"; then
            wait $pid 2>/dev/null || true
            echo "note: the X server refused the program's connection; starting it again"
            sleep 1
            continue
        fi
        return 0
    done
    fail "the X server refused the program's connection three times"
}
# Starts the program on the script, ticks the first box of the hunting window, waits for the
# recovery file and kills the program outright.
edit_and_kill() {
    start_program "$script"
    focus $pid my.js
    xdotool key alt+g Return
    focus $pid "사냥터 설정"
    # The first box ("불타는 시체"), clicked on its caption: a click, unlike a key, does not
    # depend on which box has the focus yet.
    xdotool mousemove --window "$(xdotool getwindowfocus)" 60 60 click 1
    wait_for has_recovery_file
    kill -9 $pid
    wait $pid 2>/dev/null || true
    compgen -G "$recovery/*.lock" >/dev/null || fail "the killed run left no lock behind"
}
# Starts the program with no script and waits for the recovery question beside the window.
start_and_wait_for_question() {
    start_program
    wait_for windows_are $pid -ge 2
}

before=$(cat "$script")
edit_and_kill
ok "an edit made, its recovery file written, the program killed"
start_and_wait_for_question
xdotool key Return # the question's default: Yes
wait_for windows_are $pid -eq 1
focus $pid my.js
press_until_saved $pid # Ctrl+S: saved in place, no question and no dialog
difference=$(diff <(echo "$before") "$script" || true)
[ "$(grep -c '^[<>]' <<<"$difference")" = 2 ] || fail "expected one line changed: $difference"
grep -q '^> .*Scripts\.Corpsefire = true;' <<<"$difference" ||
    fail "the recovered edit is not the one made: $difference"
ok "Yes brought the edit back; saved, only its line changed and the recovery file is gone"
kill -9 $pid
wait $pid 2>/dev/null || true

saved=$(cat "$script")
edit_and_kill
start_and_wait_for_question
xdotool key n # No
wait_for no_recovery_file
[ "$(cat "$script")" = "$saved" ] || fail "No changed the script"
sleep 0.5
[ "$(windows_of $pid)" = 1 ] || fail "asked again after No"
ok "No deleted the work and left the script as it was"
kill -9 $pid
