# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages as players meet them: the program and its data unpacked together into a scratch
# root whose path holds a blank, the installed program started by a new player who is not root, with a
# home of their own. The settings are kept in $XDG_CONFIG_HOME/fracassor and nothing else is written;
# a home mounted noexec changes nothing; a settings folder another user made or can reach is refused.
# The packages are the ones in the folder E2E_DEB_BUILD (build-deb when that is not given), built there
# with `make deb` by the first case that finds none.

E2E_DEB_BUILD=${E2E_DEB_BUILD:-$(cd "$here/../.." && pwd)/build-deb}
DEB_KEY_PAUSE=${DEB_KEY_PAUSE:-0.35}
# The new player and another user of the same machine, when the suite runs as root; otherwise the suite's
# own user is the player and the cases that need a second user say so and skip that part.
DEB_PLAYER_UID=61000
DEB_OTHER_UID=61001

deb_is_root() { [ "$(id -u)" = 0 ]; }

# Unpacks both packages; sets DEB_ROOT and DEB_PROGRAM. The scratch folder is opened to the player.
deb_unpack() {
    local deb found=0
    DEB_ROOT="$FC_ROOT/installed root"
    if ! compgen -G "$E2E_DEB_BUILD/fracassor_*.deb" >/dev/null; then
        fc_log "     building the packages (make deb) in $E2E_DEB_BUILD"
        make -s -C "$here/../.." deb DEB_BUILD="$E2E_DEB_BUILD" >&2 || fc_fail "make deb failed"
    fi
    for deb in "$E2E_DEB_BUILD"/fracassor_*.deb "$E2E_DEB_BUILD"/fracassor-data_*.deb; do
        [ -f "$deb" ] || continue
        dpkg-deb -x "$deb" "$DEB_ROOT" || fc_fail "cannot unpack $deb"
        found=$((found + 1))
    done
    [ $found = 2 ] || fc_fail "not both packages in $E2E_DEB_BUILD"
    DEB_PROGRAM=$DEB_ROOT/usr/games/fracassor
    [ -x "$DEB_PROGRAM" ] || fc_fail "no program in the package"
    chmod 755 "$FC_ROOT"
    mkdir -p "$FC_ROOT/elsewhere"
    touch "$FC_ROOT/unpacked"
}

# A folder that belongs to the given user (the player by default).
deb_own_folder() {
    mkdir -p "$1"
    if deb_is_root; then chown "${2:-$DEB_PLAYER_UID}:${2:-$DEB_PLAYER_UID}" "$1"; fi
}

# Starts the installed program as the player, from a working directory of its own, with the environment
# given (assignments), XDG_CONFIG_HOME unset unless given.
deb_start() {
    local as=()
    deb_is_root && as=(setpriv --reuid=$DEB_PLAYER_UID --regid=$DEB_PLAYER_UID --clear-groups)
    FC_START_MS=$(fc_now_ms)
    (cd "$FC_ROOT/elsewhere" && exec "${as[@]}" env -u XDG_CONFIG_HOME -u HOME "$@" SDL_AUDIODRIVER=dummy \
        "$DEB_PROGRAM" >"$FC_ROOT/stdout.txt" 2>"$FC_ROOT/stderr.txt") &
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
    fc_wait_still
}

deb_expect_line() { grep -qx "$1"$'\r' "$2" || fc_fail "$2 lacks '$1'"; }

# Nothing of the game lands among the installed files.
deb_expect_installed_untouched() {
    local changed
    changed=$(find "$DEB_ROOT" -newer "$FC_ROOT/unpacked")
    [ -z "$changed" ] || fc_fail "written among the installed files: $changed"
}

# A new player's first run makes ~/.config/fracassor with mode 0700 (and ~/.config, missing until then)
# and writes config.txt there and nothing else; the second run opens its window with those settings.
deb_settings_kept() {
    deb_unpack
    local home="$FC_ROOT/player home" folder listing
    deb_own_folder "$home"
    folder=$home/.config/fracassor
    deb_start "HOME=$home"
    deb_window_ready
    fc_expect_window_size 800 600
    xprop -id "$FC_WIN" WM_CLASS | grep -qF '"fracassor", "fracassor"' ||
        fc_fail "the window's class is not the menu entry's: $(xprop -id "$FC_WIN" WM_CLASS)"
    # Settings; music off; along to the resolution list and one step down; back.
    deb_keys Down Return Return Right Right Right Right Down Escape
    sleep 1
    fc_key_until_exit Escape
    fc_expect_status 0
    deb_expect_line "active_music:False" "$folder/config.txt"
    deb_expect_line "resolution:1024 x 600" "$folder/config.txt"
    listing=$(cd "$home" && find . -printf '%p %m\n' | sort)
    [ "$listing" = $'. 755\n./.config 700\n./.config/fracassor 700\n./.config/fracassor/config.txt 644' ] ||
        [ "$listing" = $'. 700\n./.config 700\n./.config/fracassor 700\n./.config/fracassor/config.txt 644' ] ||
        fc_fail "the player's home holds: $listing"
    if deb_is_root; then
        [ "$(stat -c %u "$folder/config.txt")" = $DEB_PLAYER_UID ] || fc_fail "config.txt is not the player's"
    fi
    deb_expect_installed_untouched

    deb_start "HOME=$home"
    deb_window_ready
    fc_expect_window_size 1024 600
    timeout 20 import -window "$FC_WIN" "$E2E_OUT/deb-second-run.png" || fc_fail "cannot take the screenshot"
    [ "$(convert "$E2E_OUT/deb-second-run.png" -format %k info:)" -gt 16 ] || fc_fail "the second run shows no picture"
    fc_key_until_exit Escape
    fc_expect_status 0
    deb_expect_line "active_music:False" "$folder/config.txt"
    deb_expect_line "resolution:1024 x 600" "$folder/config.txt"
    [ "$(cd "$home" && find . | wc -l)" = 4 ] || fc_fail "the second run left more in the home: $(cd "$home" && find .)"
}

# A player of the first package, which ran a copy of the game from ~/.local/share/fracassor with its
# config.txt beside it: the first start takes those settings, says so, and leaves the old folder alone.
deb_earlier_settings_carried_over() {
    deb_unpack
    local home="$FC_ROOT/earlier player" old before
    deb_own_folder "$home"
    old=$home/.local/share/fracassor
    mkdir -p "$old"
    printf 'active_music:False\r\nresolution:1024 x 600\r\n' >"$old/config.txt"
    printf 'the earlier copy of the program\n' >"$old/fracassor"
    deb_is_root && chown -R "$DEB_PLAYER_UID:$DEB_PLAYER_UID" "$home"
    before=$(deb_snapshot "$old")
    deb_start "HOME=$home"
    deb_window_ready
    fc_expect_window_size 1024 600
    fc_key_until_exit Escape
    fc_expect_status 0
    grep -qF "Settings carried over from $old/config.txt" "$FC_ROOT/stdout.txt" || fc_fail "no line about the settings carried over"
    deb_expect_line "active_music:False" "$home/.config/fracassor/config.txt"
    deb_expect_line "resolution:1024 x 600" "$home/.config/fracassor/config.txt"
    [ "$(deb_snapshot "$old")" = "$before" ] || fc_fail "the earlier folder was changed"
}

# The player's home on a file system mounted noexec: the game runs all the same, since nothing is run from
# there, and keeps its settings there. Needs root to mount.
deb_noexec_home() {
    deb_unpack
    local home="$FC_ROOT/noexec home"
    mkdir "$home"
    if ! deb_is_root || ! mount -t tmpfs -o noexec,nosuid,nodev,size=4m tmpfs "$home" 2>/dev/null; then
        fc_log "     skipped: mounting a noexec home needs root"
        return 0
    fi
    DEB_MOUNTED=$home
    trap 'umount "$DEB_MOUNTED"; fc_cleanup' EXIT
    deb_own_folder "$home"
    deb_start "HOME=$home"
    deb_window_ready
    fc_key_until_exit Escape
    fc_expect_status 0
    deb_expect_line "resolution:800 x 600" "$home/.config/fracassor/config.txt"
    [ "$(stat -c %a "$home/.config/fracassor")" = 700 ] || fc_fail "the settings folder's mode is not 700"
}

# Expects the program to have refused to start: status 1, a line on standard output naming the given
# text, no window opened.
deb_expect_refusal() {
    fc_wait_exit
    fc_expect_status 1
    grep -qF -- "$1" "$FC_ROOT/stdout.txt" || fc_fail "standard output does not name '$1': $(cat "$FC_ROOT/stdout.txt")"
    [ -z "$(xdotool search --name "^Fracassor" 2>/dev/null)" ] || fc_fail "a window was opened"
    fc_log "     $(head -n 1 "$FC_ROOT/stdout.txt")"
}

# Every file below a folder, with its owner, mode and contents, to see that a refusal changed nothing.
deb_snapshot() { (cd "$1" && find . -printf '%p %u %m %l\n' -type f -exec md5sum {} + | sort); }

# XDG_CONFIG_HOME on a folder that every user may write in: the fracassor folder another user made there
# (open to all, with a config.txt and a data folder of theirs), a link planted in its place pointing into
# the player's own files, and a folder of the player's that others may write in are all refused, and
# nothing in them changes. Without HOME or XDG_CONFIG_HOME, or without the data, the program refuses too.
deb_hostile_shared_folder() {
    deb_unpack
    local shared="$FC_ROOT/shared" home="$FC_ROOT/home" before
    mkdir -m 1777 "$shared"
    deb_own_folder "$home"
    if deb_is_root; then
        deb_own_folder "$shared/fracassor" $DEB_OTHER_UID
        chmod 777 "$shared/fracassor"
        printf 'resolution:1600 x 900\r\n' >"$shared/fracassor/config.txt"
        mkdir "$shared/fracassor/data"
        chown -R $DEB_OTHER_UID:$DEB_OTHER_UID "$shared/fracassor"
        before=$(deb_snapshot "$shared")
        deb_start "HOME=$home" "XDG_CONFIG_HOME=$shared"
        deb_expect_refusal "$shared/fracassor belongs to another user"
        [ "$(deb_snapshot "$shared")" = "$before" ] || fc_fail "the other user's folder changed"
        rm -rf "$shared/fracassor"
    else
        fc_log "     the other user's folder skipped: making it needs root"
    fi

    deb_own_folder "$home/kept"
    printf 'nb_teams:2\r\n' >"$home/kept/config.txt"
    ln -s "$home/kept" "$shared/fracassor"
    before=$(deb_snapshot "$home")
    deb_start "HOME=$home" "XDG_CONFIG_HOME=$shared"
    deb_expect_refusal "$shared/fracassor is a link or not a folder"
    [ "$(deb_snapshot "$home")" = "$before" ] || fc_fail "the player's files changed through the link"

    deb_own_folder "$home/.config/fracassor"
    chmod 777 "$home/.config/fracassor"
    deb_start "HOME=$home" "XDG_CONFIG_HOME=relative"
    deb_expect_refusal "$home/.config/fracassor may be written by other users"
    [ ! -e "$home/.config/fracassor/config.txt" ] || fc_fail "config.txt written in a folder open to others"
    [ ! -e "$FC_ROOT/elsewhere/relative" ] || fc_fail "a relative XDG_CONFIG_HOME was used"

    deb_start
    deb_expect_refusal "Neither XDG_CONFIG_HOME nor HOME"

    rm -rf "$DEB_ROOT/usr/share/games/fracassor"
    deb_start "HOME=$home"
    deb_expect_refusal "The game is not installed completely"
}

fc_case "deb: a new player's settings in ~/.config/fracassor, nothing else written, kept for the next run" deb_settings_kept
fc_case "deb: a player of the first package keeps their settings" deb_earlier_settings_carried_over
fc_case "deb: a home mounted noexec" deb_noexec_home
fc_case "deb: a settings folder in a shared folder, made or reached by another user, is refused" deb_hostile_shared_folder
