#!/usr/bin/env bash
# orvandel.com, the console twin of orvandel.exe, as cmd.exe runs it under Wine:
#  - the .com is a console program and the .exe a windowed one (their PE headers), in the build
#    and in the portable folder, and the zip carries both;
#  - typed as "orvandel" in the program's folder, cmd runs it, waits for it and gets its exit
#    status: --version prints the version, --bogus the mistake and status 2;
#  - the apply command's Korean reads right in a console set to code page 949 and to 65001 (a
#    terminal that Wine's console draws on) and arrives in a file as UTF-8;
#  - without a command it opens the editor's window (under Xvfb; a picture is saved).
# Every check is run and reported; the script fails when any failed.
#   tools/windows/check-console.sh [program folder]   (default: the build's portable folder)
# Needs the Windows build (tools/windows/build.sh).
set -euo pipefail
cd "$(dirname "$0")/../.."
here=tools/windows
build=${ORVANDEL_WINDOWS_BUILD:-build-windows}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
program=${1:-$build/orvandel-$version-windows-x64}
[ -d "$program" ] || { echo "No program folder $program: run $here/build.sh first." >&2; exit 1; }
program=$(cd "$program" && pwd)
pictures=${ORVANDEL_PICTURES:-shots-windows}
. "$here/common.sh"
orvandel_need_packages xvfb xauth xdotool imagemagick bsdutils unzip
mkdir -p "$pictures"

failures=0
ok() { echo "ok: $*"; }
bad() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
# Wine's console draws on the terminal with control sequences, moving the cursor right instead
# of writing some spaces: the text a reader sees is what is left with those moves as spaces.
visible() {
    perl -pe 's/\e\[(\d*)C/" " x ($1 || 1)/ge; s/\e\[[0-9;?]*[A-Za-z]//g; s/\e\][^\a]*\a//g; s/\r//g'
}
# Whether $1 holds every one of the other arguments; says which is missing.
holds() {
    local text=$1 words
    shift
    for words in "$@"; do
        grep -qF -- "$words" <<<"$text" || { echo "missing \"$words\""; return 1; }
    done
}

echo "== The PE headers"
if [ -n "$version" ]; then
    for pair in "$build/app/orvandel.com 3" "$build/app/orvandel.exe 2"; do
        # shellcheck disable=SC2086
        out=$($here/pe-subsystem $pair 2>&1) && ok "$out" || bad "$out"
    done
fi
for pair in "$program/orvandel.com 3" "$program/orvandel.exe 2"; do
    # shellcheck disable=SC2086
    out=$($here/pe-subsystem $pair 2>&1) && ok "$out" || bad "$out"
done
zip=$program.zip
if [ -f "$zip" ]; then
    listing=$(unzip -Z1 "$zip")
    for f in orvandel.com orvandel.exe; do
        grep -qx "$(basename "$program")/$f" <<<"$listing" && ok "$(basename "$zip") holds $f" ||
            bad "$(basename "$zip") lacks $f"
    done
fi

# A Wine prefix of its own, so that ending its server ends nothing of another run's.
export ORVANDEL_WINEPREFIX=${ORVANDEL_CONSOLE_WINEPREFIX:-$HOME/.cache/orvandel/wine-console-check}
. "$here/wine-env.sh"
unset WINEPATH # the program finds everything in its own folder, as on a player's machine
orvandel_wine_up
# Wine's console writes to the terminal in the terminal's character set.
export LANG=C.UTF-8
work=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
win() { orvandel_winpath "$1"; }
folder=$(win "$program")
printf 'Config.HealHP = 50;\r\n' >"$work/original.js"
printf 'Config.HealHP = 65;\r\n' >"$work/edited.js"
# cmd's own output, whatever its exit status (the last program's).
in_cmd() { wine64 cmd /c "$@" 2>&1 || true; }
# A batch file, so that %errorlevel% is read after each program ends; crlf as cmd expects.
batch() { sed 's/$/\r/' >"$work/$1"; }

echo "== Through a pipe (Wine $(wine64 --version))"
out=$(in_cmd "cd /d $folder & orvandel --version" | tr -d '\r')
[ "$out" = "Orvandel $version" ] && ok "cmd /c orvandel --version: $out" ||
    bad "cmd /c orvandel --version printed: $out"
one_line=$(in_cmd "cd /d $folder & orvandel --bogus & echo code=%errorlevel%" |
    tr -d '\r')
echo "   cmd /c \"orvandel --bogus & echo code=%errorlevel%\" printed: $(tr '\n' '|' <<<"$one_line")"
batch bogus.cmd <<EOF
@echo off
cd /d $folder
orvandel --bogus
echo code=%errorlevel%
orvandel apply
echo code=%errorlevel%
EOF
out=$(in_cmd "$(win "$work/bogus.cmd")" | tr -d '\r')
why=$(holds "$out" "알 수 없는 옵션 'bogus'." "code=2" \
    "사용법: orvandel apply ORIGINAL EDITED TARGET... [--dry-run]") &&
    ok "a batch file gets the mistakes and status 2: $(tr '\n' '|' <<<"$out")" ||
    bad "$why in: $out"
cp "$work/original.js" "$work/filed.js"
batch filed.cmd <<EOF
@echo off
cd /d $folder
orvandel apply $(win "$work/original.js") $(win "$work/edited.js") $(win "$work/filed.js") > $(win "$work/apply.txt") 2>&1
echo code=%errorlevel%
EOF
out=$(in_cmd "$(win "$work/filed.cmd")" | tr -d '\r')
filed=$(tr -d '\r' <"$work/apply.txt")
if iconv -f UTF-8 -t UTF-8 "$work/apply.txt" >/dev/null 2>&1 &&
    why=$(holds "$out$filed" "code=0" "filed.js: 저장함 (적용 1, 이미 같음 0, 건너뜀 0)"); then
    ok "apply redirected to a file writes UTF-8: $filed"
else
    bad "apply redirected to a file: ${why:-not UTF-8}: $out $filed"
fi

# In a terminal (script(1) gives cmd one), the program's output is Wine's console.
for page in 949 65001; do
    echo "== In a console, code page $page"
    cp "$work/original.js" "$work/target$page.js"
    batch console$page.cmd <<EOF
@echo off
chcp $page
cd /d $folder
orvandel --version
echo code=%errorlevel%
orvandel --bogus
echo code=%errorlevel%
orvandel apply --dry-run $(win "$work/original.js") $(win "$work/edited.js") $(win "$work/target$page.js")
orvandel apply $(win "$work/original.js") $(win "$work/edited.js") $(win "$work/target$page.js")
echo code=%errorlevel%
EOF
    # Wide enough that no line wraps.
    out=$({ script -qec "stty cols 250; wine64 cmd /c '$(win "$work/console$page.cmd")'" \
        /dev/null </dev/null || true; } | visible)
    sed 's/^/   | /' <<<"$out"
    why=$(holds "$out" "Active code page: $page" "Orvandel $version" "code=0" \
        "알 수 없는 옵션 'bogus'." "code=2" "단계: 포탈 치킨 설정 HP (Config.HealHP): 50 → 65" \
        "target$page.js: 미리보기, 쓰지 않음 (적용 1, 이미 같음 0, 건너뜀 0)" \
        "target$page.js: 저장함 (적용 1, 이미 같음 0, 건너뜀 0)") &&
        ok "code page $page: version, mistake, status and the Korean of apply read right" ||
        bad "code page $page: $why"
done

echo "== Without a command: the editor's window (Xvfb)"
wineserver -k 2>/dev/null || true
picture=$pictures/console-twin-window.png
if WINEQT_QPA_PLATFORM=windows xvfb-run -a -s "-screen 0 1024x768x24" bash -s "$folder" \
    "$picture" <<'WINDOW'; then
set -euo pipefail
. tools/windows/wine-env.sh
unset WINEPATH
orvandel_wine_up
(wine64 cmd /c "cd /d $1 & orvandel" </dev/null >/dev/null 2>&1 &)
for i in $(seq 300); do
    xdotool search --onlyvisible --name "Orvandel Ver.1" >/dev/null 2>&1 && break
    sleep 0.1
done
found=$(xdotool search --onlyvisible --name "Orvandel Ver.1" 2>/dev/null | head -n1)
sleep 1
import -window root "$2"
# Which file cmd started: Wine maps the program's image from it.
running=$({ grep -hos '/[^ ]*/orvandel\.\(com\|exe\)$' /proc/[0-9]*/maps || true; } | sort -u)
wineserver -k
echo "   running: ${running:-nothing}"
[ -n "$found" ] && [ "${running##*/}" = orvandel.com ]
WINDOW
    ok "cmd /c orvandel ran orvandel.com, which opened the editor's window (picture: $picture)"
else
    bad "cmd /c orvandel did not open the editor's window from orvandel.com (picture: $picture)"
fi

if [ "$failures" -ne 0 ]; then
    echo "The console checks: $failures failed."
    exit 1
fi
echo "The console checks passed."
