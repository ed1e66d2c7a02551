# Sourced by the Windows scripts: where the cross-built Qt lives and how to install packages.

orvandel_qt_mingw=${ORVANDEL_QT_MINGW:-$HOME/.cache/orvandel/qt-6.4.2-mingw64}
orvandel_qt_stamp=$orvandel_qt_mingw/.orvandel-qt-complete
orvandel_mingw_runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix

# A Unix path as Wine's Z: drive sees it.
orvandel_winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Installs those of the given Debian packages that are missing (as root, or through sudo).
orvandel_need_packages() {
    local p missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "Need root (or sudo) to install: ${missing[*]}" >&2
            return 1
        }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q \
            --no-install-recommends "${missing[@]}"
}

# Seconds since $1 as "XmYYs".
orvandel_since() {
    local s=$(($(date +%s) - $1))
    printf '%dm%02ds' $((s / 60)) $((s % 60))
}
