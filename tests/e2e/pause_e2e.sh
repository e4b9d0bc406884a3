# SPDX-License-Identifier: GPL-3.0-or-later
# The pause: with the escape menu open for 3 s, the window minimised for 3 s, or the focus taken by
# another window for 3 s, the turn clock stands still. The clock of the info bar is caught just as its
# figure changes; the pause begins at once, and when the match comes back the clock must show that same
# figure (well within its second), then go on. Minimising and taking the focus need a window manager.

PAUSE_CONFIG='active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:800 x 600\r\nnb_teams:2\r\nnb_vumps:2\r\nnb_ai:1\r\nnb_explosifs:0\r\ngame_map:fore_basic.png\r\ngame_background:back_day.png\r\n'
# In the 800 x 600 window, the part 100 x 90 at (100, 505) holds the black frame of the current team's
# flag at (109, 509) inside the full info bar, just left of the first team's blue flag, and the rows of
# the turn clock (562 to 588) at the bar's lower left.
PAUSE_PART='100x90+100+505'

# The bytes of pixel x, y of the part, as "r g b".
pause_pixel() { od -An -tu1 -j$(((($2 - 505) * 100 + $1 - 100) * 3)) -N3 "$FC_ROOT/pause-snap.rgb" | tr -s ' ' | sed 's/^ //'; }

# One quick picture of that part: PAUSE_BAR (the info bar is up) and PAUSE_CLOCK (a digest of the clock's
# rows); false while the window cannot be pictured (unmapped, or just coming back).
pause_snap() {
    local raw="$FC_ROOT/pause-snap.rgb" flag
    import -window "$FC_WIN" -crop "$PAUSE_PART" +repage -depth 8 "rgb:$raw" 2>/dev/null || return 1
    [ "$(stat -c %s "$raw")" = 27000 ] || return 1
    read -r -a flag <<<"$(pause_pixel 111 511)"
    if [ "$(pause_pixel 109 509)" = "0 0 0" ] && [ $((flag[2] - flag[0])) -gt 76 ]; then
        PAUSE_BAR=up
    else
        PAUSE_BAR=down
    fi
    # Only the figure's white pixels count: the sea drifts behind the clock.
    PAUSE_CLOCK=$(dd if="$raw" bs=300 skip=57 count=27 2>/dev/null | od -An -tu1 -v |
        awk '{ for (i = 1; i <= NF; i++) { c[n++ % 3] = $i; if (n % 3 == 0) printf "%d", (c[0] > 220 && c[1] > 220 && c[2] > 220) } }' |
        md5sum | cut -c1-32)
}

# The last quick picture, kept beside the screenshots for looking at.
pause_keep_snap() { convert -size 100x90 -depth 8 "rgb:$FC_ROOT/pause-snap.rgb" "$E2E_OUT/pause-$1-clock.png"; }

# Waits until the info bar is up (1) or gone (0), for at most the given seconds.
pause_wait_bar() {
    local want=$1 deadline=$(($(fc_now_ms) + $2 * 1000))
    while :; do
        pause_snap && [ "$PAUSE_BAR" = "$want" ] && return 0
        fc_game_running || fc_fail "the program ended"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the info bar did not go $want within $2 s"
    done
}

# Waits until the clock's figure changes; PAUSE_CLOCK is then the new one, just shown.
pause_wait_tick() {
    local before deadline=$(($(fc_now_ms) + 3000))
    pause_wait_bar up 5
    before=$PAUSE_CLOCK
    while :; do
        pause_snap && [ "$PAUSE_BAR" = up ] && [ "$PAUSE_CLOCK" != "$before" ] && return 0
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the turn clock does not run"
    done
}

# Into a match, on the first team's (a player's) turn, with the pointer away from the panels.
pause_start_match() {
    fc_write_config "$PAUSE_CONFIG"
    fc_start_game
    fc_wait_window
    fc_expect_window_size 800 600
    fc_play_from_menu
    fc_wait_output "Bazooka selected" 20
    xdotool mousemove --window "$FC_WIN" 700 60
    pause_wait_tick
}

# Pauses with the first command, holds 3 s, resumes with the second, and checks the clock. The same
# figure after 3 s proves the pause; a pause that does not hold the clock loses three figures every
# time. A loaded machine may take most of the figure's second to begin or end the pause, so a figure
# that moved by that one second is tried again, at most three times in all.
pause_hold() {
    local name=$1 shown attempt
    for attempt in 1 2 3; do
        pause_wait_tick
        shown=$PAUSE_CLOCK
        pause_keep_snap "$name-before"
        eval "$2"
        sleep 0.2
        fc_screenshot "pause-$name-paused"
        sleep 2.8
        eval "$3"
        pause_wait_bar up 5
        pause_keep_snap "$name-after"
        [ "$PAUSE_CLOCK" = "$shown" ] && break
        [ "$attempt" -lt 3 ] || fc_fail "after the pause ($name) the clock does not show what it showed"
        echo "     the clock moved on during the pause ($name), attempt $attempt: again"
    done
    pause_wait_tick
    fc_screenshot "pause-$name-after"
    [ "$(fc_output_count "Now turn to team 2")" = 0 ] || fc_fail "the turn passed during the pause ($name)"
}

pause_menu() {
    pause_start_match
    pause_hold menu "fc_key Escape; pause_wait_bar down 5" "fc_key Escape"
    fc_stop
    fc_wait_exit
}

# Gives the window the focus through the window manager (which also brings a minimised one back).
pause_activate() {
    timeout 10 xdotool windowactivate --sync "$1" || fc_fail "the window manager did not activate window $1"
}

pause_start_wm() {
    command -v openbox >/dev/null || fc_fail "no openbox (run make setup)"
    openbox >/dev/null 2>&1 &
    FC_WM_PID=$!
    trap 'kill "$FC_WM_PID" 2>/dev/null; fc_cleanup' EXIT
    # A window opened before the manager has taken the screen may never be mapped.
    local deadline=$(($(fc_now_ms) + 20000))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the window manager did not start"
        sleep 0.1
    done
}

pause_minimised() {
    pause_start_wm
    pause_start_match
    pause_hold minimised "timeout 10 xdotool windowminimize --sync \"\$FC_WIN\"" "pause_activate \"\$FC_WIN\""
    fc_stop
    fc_wait_exit
}

pause_focus() {
    local other
    pause_start_wm
    command -v xmessage >/dev/null || fc_fail "no xmessage (run make setup)"
    xmessage -geometry +1200+100 "another window" &
    PAUSE_OTHER_PID=$!
    trap 'kill "$FC_WM_PID" "$PAUSE_OTHER_PID" 2>/dev/null; fc_cleanup' EXIT
    pause_start_match
    other=$(timeout 10 xdotool search --sync --onlyvisible --name '^xmessage$' | head -n1)
    [ -n "$other" ] || fc_fail "the other window did not show"
    pause_hold focus "pause_activate $other" "pause_activate \"\$FC_WIN\""
    fc_stop
    fc_wait_exit
}

case "${PAUSE_CASES:-menu minimised focus}" in *menu*) fc_case "pause: the escape menu open for 3 s keeps the clock" pause_menu ;; esac
case "${PAUSE_CASES:-menu minimised focus}" in *minimised*) fc_case "pause: minimised for 3 s under a window manager keeps the turn" pause_minimised ;; esac
case "${PAUSE_CASES:-menu minimised focus}" in *focus*) fc_case "pause: the focus taken by another window for 3 s keeps the turn" pause_focus ;; esac
