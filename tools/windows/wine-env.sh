# Sourced (not run) by the Windows scripts: the environment in which the Windows build of
# Orvandel and its tests run under Wine, and a Wine prefix of our own, set up once.
#
#   . tools/windows/wine-env.sh
#
# Wine filters every QT_* variable out of the Windows program's environment; a variable
# spelled with a WINE prefix (WINEQT_QPA_PLATFORM) reaches it without the prefix.

. "$(dirname "${BASH_SOURCE[0]}")/common.sh"

if [ ! -x /usr/lib/wine/wine64 ] || [ ! -f /usr/share/fonts/truetype/nanum/NanumGothic.ttf ]; then
    orvandel_need_packages wine64 fonts-nanum || return 1
fi

export PATH=/usr/lib/wine:$PATH
export WINEPREFIX=${ORVANDEL_WINEPREFIX:-$HOME/.cache/orvandel/wine}
export WINEARCH=win64
export WINEDEBUG=-all
export WINEPATH="$(orvandel_winpath "$orvandel_qt_mingw/bin");$(orvandel_winpath "$orvandel_mingw_runtime");$(orvandel_winpath /usr/x86_64-w64-mingw32/lib)"
# Offscreen by default (the tests); the screenshot and start-up checks set "windows".
export WINEQT_QPA_PLATFORM=${WINEQT_QPA_PLATFORM:-offscreen}
# The offscreen plugin reads fonts from one folder through FreeType.
export WINEQT_QPA_FONTDIR='Z:\usr\share\fonts\truetype\nanum'
# Qt Test's output otherwise goes to OutputDebugString, which nobody reads.
export WINEQT_FORCE_STDERR_LOGGING=1

# Sets up the prefix once: Windows folders and registry, the Korean font as the system's
# dialog and Korean UI fonts, and no waiting for a window manager that Xvfb does not have.
orvandel_wine_init() {
    local done_stamp=$WINEPREFIX/.orvandel-prefix-ready
    [ -f "$done_stamp" ] && return 0
    echo "== Setting up the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    # No Mono or Gecko installer prompts: the program needs neither.
    WINEDLLOVERRIDES='mscoree,mshtml=' wine64 wineboot --init >/dev/null 2>&1 || {
        echo "wineboot failed in $WINEPREFIX" >&2
        return 1
    }
    wineserver -w
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    mkdir -p "$fonts"
    cp -f /usr/share/fonts/truetype/nanum/NanumGothic.ttf \
        /usr/share/fonts/truetype/nanum/NanumGothicBold.ttf "$fonts/"
    local reg=$WINEPREFIX/orvandel.reg
    {
        printf 'Windows Registry Editor Version 5.00\r\n\r\n'
        printf '[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
        local face
        for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Gulim" "Malgun Gothic" \
            "Segoe UI"; do
            printf '"%s"="NanumGothic"\r\n' "$face"
        done
        printf '\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Managed"="N"\r\n'
    } >"$reg"
    wine64 regedit /S "$(orvandel_winpath "$reg")" >/dev/null 2>&1 || {
        echo "Could not import $reg into the Wine registry" >&2
        return 1
    }
    wineserver -w
    touch "$done_stamp"
}
orvandel_wine_init || return 1

# Starts a wineserver that outlives each program (for $1 seconds after the last one ends, or
# until `wineserver -k` when $1 is empty), and Wine's own background services with it. Both
# are started detached from our output: a service started by the first program under test
# would inherit, and hold open, the pipe that CTest reads that program's output from.
orvandel_wine_up() {
    if wineserver "-p${1:-}" </dev/null >/dev/null 2>&1; then
        wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
    fi
    orvandel_wine_korean
}

# The program in Korean in this prefix, as a Korean player has chosen it (파일 → 언어 /
# Language): the checks read its Korean. Without a choice it would follow Wine's own language,
# which is English unless Wine runs in a Korean locale (which would change the console's code
# page as well). A choice already made is left alone.
orvandel_wine_korean() {
    local settings=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Orvandel/Orvandel.ini
    grep -qs '^language=' "$settings" && return 0
    mkdir -p "$(dirname "$settings")"
    printf '[General]\r\nlanguage=ko\r\n' >>"$settings"
}
