# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end helpers: the real program in a temporary folder, under its own Xvfb, driven by xdotool.
# Sourced by run.sh, which sets E2E_BIN (the program), E2E_OUT (screenshots and logs) and E2E_DATA (the
# data folder to give the game, possibly missing). A scenario file defines case functions and runs each
# with fc_case; everything a case starts is stopped when it ends, pass or fail.

FC_CAPTION="Fracassor - il va y avoir de l'A-Vump !"
FC_WAIT_WINDOW_S=${FC_WAIT_WINDOW_S:-30}
FC_WAIT_EXIT_S=${FC_WAIT_EXIT_S:-20}
FC_PASSED=${FC_PASSED:-0}
FC_FAILED=${FC_FAILED:-0}

fc_log() { printf '%s\n' "$*" >&2; }

fc_fail() {
    fc_log "FAIL [$FC_CASE]: $*"
    # What the window showed when the case gave up: a match that ended, a menu left open, a dialog.
    if fc_game_running && [ -n "${DISPLAY:-}" ] && [ -n "${E2E_OUT:-}" ]; then
        timeout 20 import -window root "$E2E_OUT/FAIL-$(fc_case_file).png" 2>/dev/null &&
            fc_log "--- the screen at the failure: $E2E_OUT/FAIL-$(fc_case_file).png"
    fi
    if [ -n "${FC_ROOT:-}" ] && [ -f "$FC_ROOT/stdout.txt" ]; then
        fc_log "--- program output:"
        sed 's/^/    /' "$FC_ROOT/stdout.txt" "$FC_ROOT/stderr.txt" >&2 2>/dev/null
    fi
    exit 1
}

fc_now_ms() { date +%s%3N; }

# Seconds since the given fc_now_ms, to a tenth.
fc_seconds_since() {
    local ms=$(($(fc_now_ms) - $1))
    printf '%d.%d' $((ms / 1000)) $((ms % 1000 / 100))
}

# The case's name as a file name.
fc_case_file() { printf '%s' "$FC_CASE" | tr -c 'A-Za-z0-9' '-'; }

# A fresh game folder FC_DIR holding a copy of the program, the data folder (a link) and no config.txt;
# the logs of the case go beside it, in FC_ROOT, so that the game folder can be made read-only.
fc_prepare_folder() {
    FC_ROOT=$(mktemp -d "${TMPDIR:-/tmp}/fracassor-e2e-XXXXXX")
    FC_DIR=$FC_ROOT/game
    mkdir "$FC_DIR"
    cp "$E2E_BIN" "$FC_DIR/fracassor"
    if [ -d "$E2E_DATA" ]; then ln -s "$E2E_DATA" "$FC_DIR/data"; fi
}

# Writes config.txt byte for byte from a printf format ("\r\n" for CR LF).
fc_write_config() { printf "$1" >"$FC_DIR/config.txt"; }

# The desktop is 2048 x 1536 unless FC_SCREEN gives another (width x height x depth).
fc_start_xvfb() {
    local fdfile="$FC_ROOT/display" try
    for try in 1 2 3; do
        Xvfb -displayfd 3 -screen 0 "${FC_SCREEN:-2048x1536x24}" -nolisten tcp -noreset 3>"$fdfile" >"$FC_ROOT/xvfb.log" 2>&1 &
        FC_XVFB_PID=$!
        local waited=0
        while [ ! -s "$fdfile" ] && kill -0 "$FC_XVFB_PID" 2>/dev/null && [ $waited -lt 100 ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        if [ -s "$fdfile" ]; then
            export DISPLAY=":$(head -n1 "$fdfile")"
            xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        fi
        kill "$FC_XVFB_PID" 2>/dev/null
        wait "$FC_XVFB_PID" 2>/dev/null
        FC_XVFB_PID=
    done
    fc_fail "Xvfb did not start"
}

# Makes the game folder refuse new files. Root writes anywhere, so as root the folder is made immutable;
# where the file system has no such flag, the game is run as an unprivileged user instead.
FC_RUN_AS=()
fc_make_folder_unwritable() {
    if [ "$(id -u)" != 0 ]; then
        chmod 555 "$FC_DIR"
    elif ! chattr +i "$FC_DIR" 2>/dev/null; then
        chmod 755 "$FC_ROOT"
        chmod 555 "$FC_DIR"
        FC_RUN_AS=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    fi
}

# Starts the game from another working directory: it must find its own folder by itself.
fc_start_game() {
    FC_START_MS=$(fc_now_ms)
    (cd / && SDL_AUDIODRIVER=${FC_AUDIODRIVER:-dummy} exec "${FC_RUN_AS[@]}" "$FC_DIR/fracassor" \
        >"$FC_ROOT/stdout.txt" 2>"$FC_ROOT/stderr.txt") &
    FC_GAME_PID=$!
}

fc_game_running() { [ -n "${FC_GAME_PID:-}" ] && kill -0 "$FC_GAME_PID" 2>/dev/null; }

# Waits for the visible window with the game's caption; sets FC_WIN and FC_WINDOW_MS (since the start).
fc_wait_window() {
    local deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    FC_WIN=
    while [ -z "$FC_WIN" ]; do
        fc_game_running || fc_fail "the program ended before its window appeared"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "no window after ${FC_WAIT_WINDOW_S} s"
        FC_WIN=$(xdotool search --onlyvisible --name "^Fracassor - il va y avoir" 2>/dev/null | head -n1)
        [ -n "$FC_WIN" ] || sleep 0.02
    done
    FC_WINDOW_MS=$(($(fc_now_ms) - FC_START_MS))
}

# Waits until the pixel at x, y of the screen is not black (the first screen has drawn); sets FC_PICTURE_MS.
fc_wait_picture() {
    local x=$1 y=$2 deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000)) pixel
    while :; do
        pixel=$(import -window root -crop "1x1+$x+$y" -depth 8 txt:- 2>/dev/null | tail -n1)
        case "$pixel" in *"#000000"*|"") ;; *) break ;; esac
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the screen stayed black"
    done
    FC_PICTURE_MS=$(($(fc_now_ms) - FC_START_MS))
}

# A checksum of what the window shows now.
fc_window_sum() {
    timeout 20 import -window "$FC_WIN" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

# Waits until what the window shows differs from the given checksum (the key or click was seen).
fc_wait_change() {
    local deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    until [ "$(fc_window_sum)" != "$1" ]; do
        fc_game_running || fc_fail "the program ended while waiting for the window to change"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the window did not change within ${FC_WAIT_WINDOW_S} s"
    done
}

# How far the game's main thread has run: it sleeps at least once a frame, so this counts frames (about
# one and a half a frame), whatever the load of the machine.
fc_game_progress() {
    awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$FC_GAME_PID/task/$FC_GAME_PID/status" 2>/dev/null
}

# Waits until the window shows the same picture while the game runs a few frames, 8 or the number given
# (a fade, a slide or an animation ended). Counted in the game's frames, not in seconds, so a loaded
# machine cannot fool it. An animation that moves once per step of the world may stand still for a few
# frames between its steps: give it more.
fc_wait_still() {
    local frames=${1:-8} deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000)) last sum since progress
    last=$(fc_window_sum)
    since=$(fc_game_progress)
    while :; do
        fc_game_running || fc_fail "the program ended while waiting for a still picture"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the window never stopped changing within ${FC_WAIT_WINDOW_S} s"
        sum=$(fc_window_sum)
        progress=$(fc_game_progress)
        if [ "$sum" != "$last" ]; then
            last=$sum
            since=$progress
        elif [ $((progress - since)) -ge "$frames" ]; then
            return 0
        fi
    done
}

# Waits until the game has run the given number of frames more (counted as fc_wait_still counts them): a
# stretch of play that a loaded machine cannot shorten.
fc_wait_frames() {
    local until=$(($(fc_game_progress) + $1)) deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    while [ "$(fc_game_progress)" -lt "$until" ]; do
        fc_game_running || fc_fail "the program ended while waiting for $1 frames"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the game did not run $1 frames within ${FC_WAIT_WINDOW_S} s"
        sleep 0.05
    done
}

# Waits until the program holds SIGTERM back or catches it, whichever it does first: one sent before that,
# while the program is still being loaded, would kill it outright.
fc_wait_term_held() {
    local deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000)) masks mask
    while :; do
        fc_game_running || fc_fail "the program ended before it took SIGTERM in hand"
        # The shell that starts the game traps SIGTERM itself: only the masks of the program count.
        [ "$(cat "/proc/$FC_GAME_PID/comm" 2>/dev/null)" = fracassor ] &&
            masks=$(awk '/^Sig(Blk|Cgt):/ { printf "0x%s ", $2 }' "/proc/$FC_GAME_PID/status" 2>/dev/null) || masks=
        for mask in $masks; do [ $((mask & 0x4000)) -ne 0 ] && return 0; done
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the program did not take SIGTERM in hand within ${FC_WAIT_WINDOW_S} s"
        sleep 0.01
    done
}

# Sends a key that changes the picture and waits until it has, then until the picture is still.
fc_key_seen() {
    local before
    before=$(fc_window_sum)
    fc_key "$1"
    fc_wait_change "$before"
    fc_wait_still
}

# Starts openbox and waits until it manages the screen: openbox runs its start-up command only then.
# A window mapped while a window manager is still starting may never be shown.
fc_start_wm() {
    command -v openbox >/dev/null || fc_fail "no openbox (run make setup)"
    local deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    openbox --startup "touch '$FC_ROOT/wm-ready'" >"$FC_ROOT/openbox.log" 2>&1 &
    FC_WM_PID=$!
    until [ -e "$FC_ROOT/wm-ready" ] && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        kill -0 "$FC_WM_PID" 2>/dev/null || fc_fail "openbox ended at its start: $(cat "$FC_ROOT/openbox.log")"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "openbox not ready after ${FC_WAIT_WINDOW_S} s"
        sleep 0.05
    done
}

# The inventory as the game lays it out for the rows of its weapon table, in row order: a grid four
# icons wide, 52 pixels from one to the next and 20 from the panel's corner, in a panel 228 wide centred
# on the right edge, as high as a cell of the small font, the grid and 72 pixels for the label under it.
FC_WEAPON_TABLE=$(dirname "${BASH_SOURCE[0]}")/../../src/model/u_weapon_table.h
fc_weapon_rows() { grep -E '^ *ROW\(' "$FC_WEAPON_TABLE"; }

# The middle of the inventory icon of the weapon of the given identifier (WeaponTelepod) on a screen of
# the given width and height; sets FC_ICON_X, FC_ICON_Y, and the panel's FC_PANEL_TOP and FC_PANEL_H.
fc_inventory_icon() {
    local index rows cell
    index=$(fc_weapon_rows | grep -n "ROW($1," | cut -d: -f1)
    [ -n "$index" ] || fc_fail "no row $1 in $FC_WEAPON_TABLE"
    index=$((index - 1))
    rows=$((($(fc_weapon_rows | wc -l) + 3) / 4))
    cell=$(identify -format %h "$E2E_DATA/fonts/font_small.png") || fc_fail "no small font in $E2E_DATA"
    FC_PANEL_H=$((cell + 20 + rows * 52 + 72))
    FC_PANEL_TOP=$(($3 / 2 - FC_PANEL_H / 2))
    FC_ICON_X=$(($2 - 228 + 20 + 52 * (index % 4) + 16))
    FC_ICON_Y=$((FC_PANEL_TOP + 20 + 52 * (index / 4) + 16))
}

# Waits until the first screen's picture is drawn (a point of its sky, which the menu never covers: the
# picture is 800 x 600, centred in a larger window), where the data has that picture.
fc_wait_first_picture() {
    [ -e "$FC_DIR/data/other-images/mainmenu-bg.png" ] || return 0
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    fc_wait_picture $((X + (WIDTH - 800) / 2 + 10)) $((Y + HEIGHT / 2))
}

fc_focus() {
    local try
    for try in 1 2 3 4 5; do
        timeout 5 xdotool windowfocus --sync "$FC_WIN" 2>/dev/null && return 0
        sleep 0.2
    done
    fc_fail "cannot focus the window"
}

# How many lines of the program's standard output hold the text.
fc_output_count() { grep -cF -- "$1" "$FC_ROOT/stdout.txt"; }

# Waits until more than the given number (0 when left out) of output lines hold the text; fails after
# the given seconds, or at once when the program ends.
fc_wait_output() {
    local more=${3:-0} waited=0
    until [ "$(fc_output_count "$1")" -gt "$more" ]; do
        [ $waited -lt $(($2 * 10)) ] || fc_fail "no new line '$1' within $2 s"
        fc_game_running || fc_fail "the program ended while waiting for '$1'"
        sleep 0.1
        waited=$((waited + 1))
    done
}

fc_key() { xdotool key --clearmodifiers "$@" || fc_fail "cannot send keys $*"; }

fc_click() { xdotool mousemove --window "$FC_WIN" "$1" "$2" click "${3:-1}" || fc_fail "cannot click at $1,$2"; }

# From the main menu of a game just started, through the set-up panel, into its match. The panel is
# centred in the window of the given size; its "Play !" button lies at (534, 480) of the 800 x 600 layout.
fc_play_from_menu() {
    local w=${1:-800} h=${2:-600}
    fc_wait_window
    fc_wait_first_picture
    fc_focus
    fc_wait_still
    fc_key_seen Return
    fc_click $(((w - 800) / 2 + 534)) $(((h - 600) / 2 + 480))
}

fc_screenshot() {
    import -window root "$E2E_OUT/$1.png" || fc_fail "cannot take the screenshot $1"
    FC_SHOT="$E2E_OUT/$1.png"
}

# The colour of window point x, y of the last screenshot, as "r,g,b".
fc_shot_pixel() {
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    convert "$FC_SHOT" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Number of colours in the window's part of the last screenshot.
fc_shot_colours() {
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    convert "$FC_SHOT" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format %k info:
}

# The window may still be settling right after it appeared: the size gets a few seconds to match.
fc_expect_window_size() {
    local deadline=$(($(fc_now_ms) + 5000))
    while :; do
        eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
        [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ] && return 0
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "window is ${WIDTH}x${HEIGHT}, expected $1x$2"
        sleep 0.1
    done
}

fc_expect_caption() {
    local name
    name=$(xdotool getwindowname "$FC_WIN")
    [ "$name" = "$FC_CAPTION" ] || fc_fail "caption is '$name'"
}

fc_stop() { kill -TERM "$FC_GAME_PID" 2>/dev/null; }

# Presses a key until the program ends (a key sent while the window was still taking the focus is lost),
# then collects the exit status like fc_wait_exit.
fc_key_until_exit() {
    local try waited
    for try in 1 2 3 4 5; do
        fc_focus
        fc_key "$1"
        waited=0
        while fc_game_running && [ $waited -lt 40 ]; do
            sleep 0.1
            waited=$((waited + 1))
        done
        fc_game_running || break
    done
    fc_wait_exit
}

# Waits for the program to end; sets FC_STATUS.
fc_wait_exit() {
    local waited=0
    while fc_game_running && [ $waited -lt $((FC_WAIT_EXIT_S * 10)) ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    fc_game_running && fc_fail "the program did not end within ${FC_WAIT_EXIT_S} s"
    wait "$FC_GAME_PID"
    FC_STATUS=$?
    FC_GAME_PID=
}

fc_expect_status() { [ "$FC_STATUS" = "$1" ] || fc_fail "exit status $FC_STATUS, expected $1"; }

# Compares config.txt with a printf format, byte for byte.
fc_expect_config() {
    printf "$1" >"$FC_ROOT/expected-config.txt"
    cmp -s "$FC_DIR/config.txt" "$FC_ROOT/expected-config.txt" || {
        fc_log "--- config.txt differs (expected, then written):"
        od -c "$FC_ROOT/expected-config.txt" | head -n 40 >&2
        od -c "$FC_DIR/config.txt" 2>&1 | head -n 40 >&2
        fc_fail "config.txt is not as expected"
    }
}

# The file written for the default settings.
FC_DEFAULT_CONFIG='active_music:True\r\nactive_sounds:True\r\nfullscreen:False\r\nscrolling:False\r\nresolution:800 x 600\r\nnb_teams:4\r\nnb_vumps:7\r\nnb_ai:0\r\nnb_explosifs:0\r\ngame_map:fore_basic.png\r\ngame_background:back_day.png\r\nnet_server:127.0.0.1\r\nnet_port:1234\r\nai_level_2:2\r\nai_level_3:2\r\nai_level_4:2\r\n'

fc_cleanup() {
    if fc_game_running; then
        kill -KILL "$FC_GAME_PID" 2>/dev/null
        wait "$FC_GAME_PID" 2>/dev/null
    fi
    if [ -n "${FC_WM_PID:-}" ]; then
        kill "$FC_WM_PID" 2>/dev/null
        wait "$FC_WM_PID" 2>/dev/null
    fi
    if [ -n "${FC_XVFB_PID:-}" ]; then
        kill "$FC_XVFB_PID" 2>/dev/null
        wait "$FC_XVFB_PID" 2>/dev/null
    fi
    if [ -n "${FC_ROOT:-}" ] && [ -d "$FC_ROOT" ]; then
        [ -f "$FC_ROOT/stdout.txt" ] && cp "$FC_ROOT/stdout.txt" "$E2E_OUT/$(fc_case_file).stdout.txt"
        chattr -i "$FC_DIR" 2>/dev/null
        chmod u+w "$FC_DIR" 2>/dev/null
        rm -rf "$FC_ROOT"
    fi
}

# Whether E2E_CASE (an extended regular expression, every case when empty) keeps the case of that name.
fc_case_selected() {
    [ -z "${E2E_CASE:-}" ] && return 0
    printf '%s\n%s\n' "${FC_SCENARIO:-}" "$1" | grep -qE -- "$E2E_CASE"
}

# Runs one case in a subshell with its own folder and X server; counts the result and says its time.
fc_case() {
    local name=$1 fn=$2 started
    fc_case_selected "$name" || return 0
    fc_log "--   $name"
    started=$(fc_now_ms)
    if (
        FC_CASE=$name
        trap fc_cleanup EXIT
        trap 'exit 130' INT TERM HUP
        fc_prepare_folder
        fc_start_xvfb
        "$fn"
    ); then
        FC_PASSED=$((FC_PASSED + 1))
        fc_log "ok   $name ($(fc_seconds_since "$started") s)"
    else
        FC_FAILED=$((FC_FAILED + 1))
        fc_log "FAIL $name ($(fc_seconds_since "$started") s)"
    fi
}

# Runs the case function once per terrain, with MAP set to the terrain's name: the names given, or every
# terrain of the data folder (fore_<name>.png).
fc_each_terrain() {
    local label=$1 fn=$2 f n
    shift 2
    local maps=("$@")
    if [ ${#maps[@]} -eq 0 ]; then
        for f in "$E2E_DATA"/maps/fore_*.png; do
            n=$(basename "$f" .png)
            maps+=("${n#fore_}")
        done
    fi
    for MAP in "${maps[@]}"; do
        fc_case "$label $MAP" "$fn"
    done
}
