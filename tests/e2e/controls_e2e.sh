# SPDX-License-Identifier: GPL-3.0-or-later
# What a new player meets in a match: F1 lays the controls over the match at 1920 x 1080 and at 800 x 600
# (a first match without config.txt says so in its messages), F1 and Escape take them away again; the
# sea reaches the bottom of the screen on the basic terrain at 1080 lines; and under a window manager, on
# a desktop of 1920 x 1080, a window of 1920 x 1080 opens smaller, its frame on the screen.

CONTROLS_CONFIG='active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:%s\r\nnb_teams:2\r\nnb_vumps:3\r\nnb_ai:0\r\nnb_explosifs:0\r\ngame_map:fore_basic.png\r\ngame_background:back_day.png\r\n'

# A signature of the window's picture in the last screenshot.
controls_signature() {
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    convert "$FC_SHOT" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -format '%#' info:
}

# Takes screenshots until the test named succeeds on them, for at most the given number of tries.
controls_poll() {
    local tries=$1 what=$2 i
    shift 2
    for ((i = 0; i < tries; i++)); do
        fc_screenshot controls-poll
        "$@" && return 0
        fc_game_running || fc_fail "the program ended while waiting for $what"
    done
    fc_fail "never saw $what"
}

controls_settled() {
    local now
    now=$(controls_signature)
    [ "$now" = "${CONTROLS_LAST:-}" ] && return 0
    CONTROLS_LAST=$now
    return 1
}
controls_changed() { [ "$(controls_signature)" != "$CONTROLS_SETTLED" ]; }
controls_info_bar_up() { [ "$(fc_shot_pixel $((CONTROLS_W / 2 - 300 + 9)) $((CONTROLS_H - 100 + 9)))" = "0,0,0" ]; }

# The controls' panel (CONTROLS_PANEL_W wide: 1300 in large letters, the window less 16 in small ones)
# is a dark shade: its left padding, half-way down, shows it.
controls_panel_shown() {
    local rgb r g b
    rgb=$(fc_shot_pixel $(((CONTROLS_W - CONTROLS_PANEL_W) / 2 + 4)) $((CONTROLS_H / 2)))
    IFS=, read -r r g b <<<"$rgb"
    [ "$r" -lt 60 ] && [ "$g" -lt 60 ] && [ "$b" -lt 90 ]
}
controls_panel_gone() { ! controls_panel_shown; }

# From the main menu, once it stands still, into the set-up panel (Return) and its match ("Play !").
controls_start_match() {
    CONTROLS_W=$1 CONTROLS_H=$2
    fc_wait_window
    fc_expect_window_size "$CONTROLS_W" "$CONTROLS_H"
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    fc_wait_picture $((X + CONTROLS_W / 2)) $((Y + CONTROLS_H / 2))
    CONTROLS_LAST=
    controls_poll 100 "the main menu standing still" controls_settled
    CONTROLS_SETTLED=$CONTROLS_LAST
    fc_focus
    fc_key Return
    controls_poll 100 "the set-up panel" controls_changed
    fc_click $(((CONTROLS_W - 800) / 2 + 534)) $(((CONTROLS_H - 600) / 2 + 480))
    fc_wait_output "Bazooka selected" 30
    controls_poll 100 "the info bar of the first turn" controls_info_bar_up
}

controls_show_and_hide() {
    local tag=$1 key=$2
    CONTROLS_PANEL_W=$3
    fc_focus
    fc_key F1
    controls_poll 100 "the controls over the match" controls_panel_shown
    fc_screenshot "controls-$tag"
    [ "$(fc_shot_colours)" -gt 64 ] || fc_fail "the controls' screenshot shows no battlefield around them"
    fc_key "$key"
    controls_poll 100 "the match without the controls after $key" controls_panel_gone
}

controls_at_1080() {
    fc_write_config "$(printf "$CONTROLS_CONFIG" "1920 x 1080")"
    fc_start_game
    controls_start_match 1920 1080
    # The terrain is 1000 px high: below its water strip, the sea's body goes down to the last row.
    fc_screenshot controls-basic-bottom-1080
    local x y
    for x in 100 1800; do
        for y in 1040 1060 1079; do
            [ "$(fc_shot_pixel $x $y)" = "2,57,117" ] || fc_fail "no sea at $x, $y: $(fc_shot_pixel $x $y)"
        done
    done
    [ "$(fc_output_count "F1 shows the controls")" -eq 0 ] || fc_fail "a player with settings is told about F1"
    controls_show_and_hide 1920x1080 Escape 1300
    fc_stop
    fc_wait_exit
    fc_expect_status 0
}

# No config.txt: the first start of a new player, at 800 x 600.
controls_new_player() {
    fc_start_game
    controls_start_match 800 600
    fc_wait_output "F1 shows the controls" 5
    controls_show_and_hide 800x600 F1 784
    fc_stop
    fc_wait_exit
    fc_expect_status 0
}

# Openbox frames the window with a title bar: the window and its frame must fit the 1920 x 1080 screen.
controls_window_fits_work_area() {
    command -v openbox >/dev/null || fc_fail "no openbox (run make setup)"
    openbox >/dev/null 2>&1 &
    FC_WM_PID=$!
    trap 'kill "$FC_WM_PID" 2>/dev/null; fc_cleanup' EXIT
    local waited=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        [ $waited -lt 100 ] || fc_fail "openbox did not start"
        sleep 0.1
        waited=$((waited + 1))
    done
    fc_write_config "$(printf "$CONTROLS_CONFIG" "1920 x 1080")"
    fc_start_game
    fc_wait_window
    fc_wait_output "with its frame does not fit the desktop of 1920 x 1080" 10
    fc_log "     $(grep -F "does not fit" "$FC_ROOT/stdout.txt")"
    fc_expect_window_size 1680 1050
    local x y frame left right top bottom
    x=$(xwininfo -id "$FC_WIN" | awk '/Absolute upper-left X/ { print $NF }')
    y=$(xwininfo -id "$FC_WIN" | awk '/Absolute upper-left Y/ { print $NF }')
    frame=$(xprop -id "$FC_WIN" _NET_FRAME_EXTENTS | sed 's/.*= //')
    IFS=', ' read -r left right top bottom <<<"$frame"
    fc_log "     window at $x, $y, frame $left $right $top $bottom"
    if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] || [ $((x + 1680 + right)) -gt 1920 ] ||
        [ $((y + 1050 + bottom)) -gt 1080 ]; then
        fc_fail "the window's frame runs off the screen"
    fi
    fc_key_until_exit Escape
    fc_expect_status 0
    grep -qx $'resolution:1920 x 1080\r' "$FC_DIR/config.txt" || fc_fail "the chosen resolution was not kept"
}

fc_case "F1 shows the controls over a match at 1920 x 1080; the sea reaches the screen's bottom" controls_at_1080
fc_case "a new player's first match says F1 shows the controls, at 800 x 600" controls_new_player
FC_SCREEN=1920x1080x24 fc_case "under a window manager the window and its frame fit the desktop" controls_window_fits_work_area
