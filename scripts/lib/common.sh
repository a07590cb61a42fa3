# Steps shared by the project's commands: where things are, printing, installing, the display, Wine.
# Sourced, not run. Every process a command starts is ended by kz_cleanup, which runs on any exit.

KZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
KZ_BUILD="$KZ_ROOT/build"
KZ_DEPS="$KZ_BUILD/deps"
KZ_LOGS="$KZ_BUILD/logs"
KZ_LOCALES="$KZ_BUILD/locale"
KZ_WINEPREFIX="$KZ_BUILD/windows/wine"

# The displays we look for a free one among; low numbers are left to people who start their own.
KZ_FIRST_DISPLAY=200
KZ_LAST_DISPLAY=399
KZ_XVFB_START_SECONDS=20

kz_step() { printf '\033[1m==> %s\033[0m\n' "$*"; }
kz_info() { printf '    %s\n' "$*"; }
kz_die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command with its output in a log file; on failure shows the end of the log and stops.
kz_logged() {
    local log="$KZ_LOGS/$1.log"
    shift
    mkdir -p "$KZ_LOGS"
    if ! "$@" >"$log" 2>&1; then
        tail -n 80 "$log" >&2
        kz_die "$* failed; the whole output is in $log"
    fi
}

kz_as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Installs those of the given Debian packages that are missing; the package lists are refreshed only then.
kz_install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    kz_step "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    local wait_for_other_installs=(-o DPkg::Lock::Timeout=600)
    kz_logged apt-update kz_as_root apt-get "${wait_for_other_installs[@]}" update
    kz_logged apt-install kz_as_root apt-get "${wait_for_other_installs[@]}" install -y --no-install-recommends \
        "${missing[@]}"
}

# Only one command at a time works in one build folder; another checkout has its own.
kz_lock_build_folder() {
    mkdir -p "$KZ_BUILD"
    exec {KZ_LOCK_FD}>"$KZ_BUILD/.lock"
    if ! flock -n "$KZ_LOCK_FD"; then
        kz_info "another command is using $KZ_BUILD; waiting for it"
        flock "$KZ_LOCK_FD"
    fi
}

KZ_XVFB_PID=
KZ_WINE_STARTED=
KZ_CHILD_PID=
KZ_BACKGROUND_GROUP=

kz_cleanup() {
    local status=$?
    trap - EXIT INT TERM
    if [[ -n $KZ_BACKGROUND_GROUP ]]; then
        kill -- "-$KZ_BACKGROUND_GROUP" 2>/dev/null
        wait "$KZ_BACKGROUND_GROUP" 2>/dev/null
    fi
    if [[ -n $KZ_CHILD_PID ]]; then
        kill "$KZ_CHILD_PID" 2>/dev/null
        wait "$KZ_CHILD_PID" 2>/dev/null
    fi
    if [[ -n $KZ_WINE_STARTED ]]; then
        WINEPREFIX="$KZ_WINEPREFIX" wineserver -k 2>/dev/null
        WINEPREFIX="$KZ_WINEPREFIX" wineserver -w 2>/dev/null
    fi
    if [[ -n $KZ_XVFB_PID ]]; then
        kill "$KZ_XVFB_PID" 2>/dev/null
        wait "$KZ_XVFB_PID" 2>/dev/null
    fi
    exit "$status"
}

# Runs a command in the background in a process group of its own, which the clean-up ends whole with
# every compiler under it; kz_wait_background waits for it and returns its status.
kz_start_background() {
    set -m
    "$@" {KZ_LOCK_FD}>&- &
    KZ_BACKGROUND_GROUP=$!
    set +m
}

kz_wait_background() {
    wait "$KZ_BACKGROUND_GROUP"
    local status=$?
    KZ_BACKGROUND_GROUP=
    return "$status"
}

kz_install_cleanup() {
    trap kz_cleanup EXIT
    trap 'printf "interrupted\n" >&2; exit 130' INT
    trap 'exit 143' TERM
}

# Starts a virtual screen of our own on the first free display and exports DISPLAY.
kz_start_xvfb() {
    local display ready="$KZ_LOGS/xvfb.display"
    mkdir -p "$KZ_LOGS"
    for ((display = KZ_FIRST_DISPLAY; display <= KZ_LAST_DISPLAY; display++)); do
        [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]] && continue
        : >"$ready"
        # Xvfb writes the display number to fd 3 once it accepts clients; it exits if the display is taken.
        Xvfb ":$display" -screen 0 "${KZ_XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -displayfd 3 3>"$ready" \
            >"$KZ_LOGS/xvfb.log" 2>&1 {KZ_LOCK_FD}>&- &
        KZ_XVFB_PID=$!
        if kz_wait_for "$KZ_XVFB_START_SECONDS" kz_xvfb_ready "$ready"; then
            export DISPLAY=":$display"
            kz_info "virtual screen on display $DISPLAY"
            return 0
        fi
        kill "$KZ_XVFB_PID" 2>/dev/null
        wait "$KZ_XVFB_PID" 2>/dev/null
        KZ_XVFB_PID=
    done
    kz_die "no free display between :$KZ_FIRST_DISPLAY and :$KZ_LAST_DISPLAY (see $KZ_LOGS/xvfb.log)"
}

kz_xvfb_ready() {
    [[ -s $1 ]] && return 0
    kill -0 "$KZ_XVFB_PID" 2>/dev/null || return 2
    return 1
}

# Polls a condition every tenth of a second: 0 when it holds, 1 when time runs out, 2 when it never can.
kz_wait_for() {
    local seconds=$1 tries status
    shift
    for ((tries = seconds * 10; tries > 0; tries--)); do
        "$@"
        status=$?
        [[ $status -eq 0 ]] && return 0
        [[ $status -eq 2 ]] && return 2
        sleep 0.1
    done
    return 1
}

# The environment every Wine process of ours runs in.
kz_wine_environment() {
    export WINEPREFIX="$KZ_WINEPREFIX"
    export WINEDEBUG=${KZ_WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml="
}

kz_make_wine_prefix() {
    local ready="$KZ_WINEPREFIX/.kz-ready"
    if [[ ! -e $ready ]]; then
        kz_step "making the Wine prefix in $KZ_WINEPREFIX"
        mkdir -p "$KZ_WINEPREFIX"
        KZ_WINE_STARTED=1
        kz_logged wineboot kz_wine_boot
        touch "$ready"
    fi
    kz_leave_windows_unmanaged
}

# Our virtual screens have no window manager. For a window left to one, Wine waits two seconds, each
# time the window is hidden, for the manager to confirm it: every dialog that closed would stall its
# program that long. Wine places, frames and activates unmanaged windows itself. Done once per prefix.
KZ_WINDOW_MANAGEMENT_VERSION=1
kz_leave_windows_unmanaged() {
    local marker="$KZ_WINEPREFIX/.kz-unmanaged-$KZ_WINDOW_MANAGEMENT_VERSION"
    [[ -e $marker ]] && return 0
    local settings="$KZ_LOGS/unmanaged-windows.reg"
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Managed"="N"\n' >"$settings"
    KZ_WINE_STARTED=1
    kz_logged unmanaged-windows kz_wine_import "$settings" && touch "$marker"
}

# Imports registry settings, then waits for the Wine server to end: the desktop that Wine started for
# regedit has no screen yet, and would serve no later program.
kz_wine_import() {
    kz_wine_environment
    wine regedit /S "$(winepath -w "$1" 2>/dev/null)" && wineserver -w
}

kz_wine_boot() {
    kz_wine_environment
    wineboot -i && wineserver -w
}

# Code page 936 for Wine only: the locale is compiled into the build folder, not installed on the machine.
kz_make_locale() {
    [[ -d $KZ_LOCALES/zh_CN.UTF-8 ]] && return 0
    kz_step "making the zh_CN.UTF-8 locale in $KZ_LOCALES"
    mkdir -p "$KZ_LOCALES"
    # localedef warns about the source files and exits 1 while still writing a usable locale.
    localedef -i zh_CN -f UTF-8 "$KZ_LOCALES/zh_CN.UTF-8" >"$KZ_LOGS/localedef.log" 2>&1 || true
    [[ -d $KZ_LOCALES/zh_CN.UTF-8 ]] || kz_die "localedef failed; see $KZ_LOGS/localedef.log"
}

# Keeps one Wine server up for the whole run, so that each test program starts in milliseconds.
kz_start_wine_server() {
    kz_wine_environment
    KZ_WINE_STARTED=1
    wineserver -p {KZ_LOCK_FD}>&-
}
