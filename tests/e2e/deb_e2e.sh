# The Debian package as a player meets it: unpacked into a scratch root whose path holds a blank, started
# through its launcher with a scratch HOME, the settings kept in the player's own folder from one run to
# the next, and the launcher's refusals when there is no folder to be had.
# The package is the one in the folder E2E_DEB_BUILD, or one built here with `make deb` when that is not given.

if [ -z "${E2E_DEB_BUILD:-}" ]; then
    fc_log "     building the package (make deb)"
    E2E_DEB_BUILD=$(cd "$here/../.." && pwd)/build-deb
    make -s -C "$here/../.." deb >&2
fi
DEB_FILE=$(ls "$E2E_DEB_BUILD"/fracassor_*.deb 2>/dev/null | head -n1)
DEB_KEY_PAUSE=${DEB_KEY_PAUSE:-0.35}

# Unpacks the package; sets DEB_ROOT and DEB_LAUNCHER.
deb_unpack() {
    [ -f "$DEB_FILE" ] || fc_fail "no package in $E2E_DEB_BUILD"
    DEB_ROOT="$FC_ROOT/installed root"
    dpkg-deb -x "$DEB_FILE" "$DEB_ROOT" || fc_fail "cannot unpack $DEB_FILE"
    DEB_LAUNCHER=$DEB_ROOT/usr/games/fracassor
    [ -x "$DEB_LAUNCHER" ] || fc_fail "no launcher in the package"
    mkdir -p "$FC_ROOT/elsewhere"
}

# Starts the launcher without XDG_DATA_HOME, with the arguments of env given (assignments, -u NAME), from
# a working directory of its own.
deb_start() {
    FC_START_MS=$(fc_now_ms)
    (cd "$FC_ROOT/elsewhere" && exec "${FC_RUN_AS[@]}" env -u XDG_DATA_HOME "$@" SDL_AUDIODRIVER=dummy "$DEB_LAUNCHER" \
        >"$FC_ROOT/stdout.txt" 2>"$FC_ROOT/stderr.txt") &
    FC_GAME_PID=$!
}

deb_keys() {
    local k
    for k in "$@"; do
        fc_key "$k"
        sleep "$DEB_KEY_PAUSE"
    done
}

# The window up, its first picture drawn and the keyboard focus on it.
deb_window_ready() {
    fc_wait_window
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    fc_wait_picture $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    fc_focus
    sleep 1.5
}

deb_expect_line() { grep -qx "$1"$'\r' "$FC_DIR/config.txt" || fc_fail "config.txt lacks '$1'"; }

# The player's folder holds the installed program's copy and a link to the installed data, nothing of
# the game lands among the installed files.
deb_expect_player_folder() {
    cmp -s "$FC_DIR/fracassor" "$DEB_ROOT/usr/lib/games/fracassor/fracassor" ||
        fc_fail "the player's folder does not hold the installed program"
    [ -L "$FC_DIR/data" ] && [ "$(readlink -f "$FC_DIR/data")" = "$(readlink -f "$DEB_ROOT/usr/share/games/fracassor")" ] ||
        fc_fail "data is not a link to the installed data: '$(readlink "$FC_DIR/data")'"
    [ -z "$(find "$DEB_ROOT" -name 'config.txt*')" ] || fc_fail "a settings file among the installed files"
}

# HOME has no .local yet and a blank in its path; a setting changed in the first run is in the player's
# config.txt, and the second run opens its window with it.
deb_settings_kept() {
    deb_unpack
    local home="$FC_ROOT/player home"
    mkdir "$home"
    FC_DIR=$home/.local/share/fracassor
    deb_start "HOME=$home"
    deb_window_ready
    fc_expect_window_size 800 600
    # Settings; music off; along to the resolution list and one step down; back.
    deb_keys Down Return Return Right Right Right Right Down Escape
    sleep 1
    fc_key_until_exit Escape
    fc_expect_status 0
    deb_expect_player_folder
    deb_expect_line "active_music:False"
    deb_expect_line "resolution:1024 x 600"
    [ "$(stat -c %a "$home/.local")" = 700 ] || fc_fail "$home/.local made with mode $(stat -c %a "$home/.local")"

    deb_start "HOME=$home"
    deb_window_ready
    fc_expect_window_size 1024 600
    timeout 20 import -window "$FC_WIN" "$E2E_OUT/deb-second-run.png" || fc_fail "cannot take the screenshot"
    [ "$(convert "$E2E_OUT/deb-second-run.png" -format %k info:)" -gt 16 ] || fc_fail "the second run shows no picture"
    fc_key_until_exit Escape
    fc_expect_status 0
    deb_expect_line "active_music:False"
    deb_expect_line "resolution:1024 x 600"
}

# XDG_DATA_HOME with a blank names the place; a stale program there is replaced by the installed one;
# the program's own failure status reaches the caller. A relative XDG_DATA_HOME is ignored.
deb_status_and_update() {
    deb_unpack
    local data_home="$FC_ROOT/my data home" status
    FC_DIR=$data_home/fracassor
    mkdir -p "$FC_DIR"
    printf '#!/bin/sh\nexit 3\n' >"$FC_DIR/fracassor"
    chmod +x "$FC_DIR/fracassor"
    ln -s config.txt "$FC_DIR/config.txt"  # a link to itself: the game stops at once, unable to read it
    deb_start "HOME=$FC_ROOT/unused home" "XDG_DATA_HOME=$data_home"
    fc_wait_exit
    deb_expect_player_folder
    grep -q "config.txt could not be read" "$FC_ROOT/stdout.txt" || fc_fail "the installed program did not run"
    (cd / && "$FC_DIR/fracassor" >/dev/null)
    status=$?
    [ "$FC_STATUS" != 0 ] && [ "$FC_STATUS" = "$status" ] || fc_fail "status $FC_STATUS through the launcher, $status without"
    [ ! -e "$FC_ROOT/unused home" ] || fc_fail "HOME was used although XDG_DATA_HOME is set"

    local home="$FC_ROOT/home"
    mkdir -p "$home/.local/share/fracassor"
    ln -s config.txt "$home/.local/share/fracassor/config.txt"
    deb_start "HOME=$home" "XDG_DATA_HOME=relative"
    fc_wait_exit
    [ "$FC_STATUS" = "$status" ] || fc_fail "status $FC_STATUS with a relative XDG_DATA_HOME"
    [ -x "$home/.local/share/fracassor/fracassor" ] || fc_fail "a relative XDG_DATA_HOME was not ignored"
    [ ! -e "$FC_ROOT/elsewhere/relative" ] || fc_fail "a relative XDG_DATA_HOME was used"
}

# Expects the launcher to have stopped with status 1, a line on standard error naming the given text,
# and no game run.
deb_expect_refusal() {
    fc_wait_exit
    fc_expect_status 1
    grep -qF -- "$1" "$FC_ROOT/stderr.txt" || fc_fail "standard error does not name '$1': $(cat "$FC_ROOT/stderr.txt")"
    [ ! -s "$FC_ROOT/stdout.txt" ] || fc_fail "the game ran"
    fc_log "     $(tail -n 2 "$FC_ROOT/stderr.txt" | head -n 1)"
}

# No folder to be had: XDG_DATA_HOME under a plain file, no HOME at all, an XDG_DATA_HOME that refuses
# new files.
deb_no_folder() {
    deb_unpack
    : >"$FC_ROOT/a file"
    deb_start "HOME=$FC_ROOT" "XDG_DATA_HOME=$FC_ROOT/a file/data"
    deb_expect_refusal "$FC_ROOT/a file/data/fracassor"
    deb_start -u HOME
    deb_expect_refusal "HOME"
    FC_DIR="$FC_ROOT/read-only data"
    mkdir "$FC_DIR"
    fc_make_folder_unwritable
    deb_start "HOME=$FC_ROOT" "XDG_DATA_HOME=$FC_DIR"
    deb_expect_refusal "$FC_DIR/fracassor"
}

fc_case "deb: settings kept in the player's folder, the second run starts with them" deb_settings_kept
fc_case "deb: the exit status passed on, the program brought up to date" deb_status_and_update
fc_case "deb: no folder for the player" deb_no_folder
