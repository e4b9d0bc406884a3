# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM, SIGINT and SIGHUP (a terminal closed) at three moments: the main menu, a match, a shot under way.
# Each is a quit like closing the window: the game ends with status 0 and writes config.txt whole. Every
# step waits for what it needs on the screen or in the output, never for a time.

SIGNALS_CONFIG='active_music:False\r\nactive_sounds:False\r\nnb_teams:2\r\nnb_vumps:3\r\nnb_ai:1\r\nnb_explosifs:0\r\ngame_map:fore_basic.png\r\n'
SIGNALS_WAIT_S=${SIGNALS_WAIT_S:-30}

# The colour of window point x, y on the screen now, as "r,g,b".
signals_pixel() {
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    import -window root -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- 2>/dev/null | tail -n1 |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# A checksum of the window's row y from x, w pixels long, on the screen now.
signals_row() {
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    import -window root -crop "${3}x1+$((X + $1))+$((Y + $2))" -depth 8 rgb:- 2>/dev/null | md5sum
}

# Waits until the command succeeds; fails with the description after SIGNALS_WAIT_S seconds or when the
# program ends.
signals_until() {
    local what=$1 deadline=$(($(fc_now_ms) + SIGNALS_WAIT_S * 1000))
    shift
    until "$@"; do
        fc_game_running || fc_fail "the program ended while waiting for $what"
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "no $what within $SIGNALS_WAIT_S s"
        sleep 0.1
    done
}

# A screen is drawn when its corner is not the black of the loading picture; the next one is there when, in
# addition, the band where the set-up panel has its title shows something else.
signals_drawn() { local c; c=$(signals_pixel 5 5); [ -n "$c" ] && [ "$c" != 0,0,0 ]; }
signals_title_band() { signals_row 200 40 400; }
signals_other_screen() { signals_drawn && [ "$(signals_title_band)" != "$SIGNALS_MENU_BAND" ]; }

signals_menu() {
    fc_wait_window
    signals_until "main menu" signals_drawn
    SIGNALS_MENU_BAND=$(signals_title_band)
}

# From the main menu into the set-up panel, and from there (Return starts the match) to the first turn, whose
# team takes up its weapon.
signals_match() {
    signals_menu
    fc_focus
    fc_key Return
    signals_until "set-up panel" signals_other_screen
    fc_focus
    fc_key Return
    fc_wait_output "Bazooka selected" "$SIGNALS_WAIT_S"
    SIGNALS_TURNS=$(fc_output_count "Now turn to team")
}

# The power gauge at the bottom of an 800 x 600 window shows its red start while Return is held.
signals_gauge_shows() { case "$(signals_pixel 162 568)" in 220,0,0 | 220,96,0) return 0 ;; esac; return 1; }
signals_gauge_still() {
    local now
    now=$(signals_row 150 568 500)
    [ "$now" = "${SIGNALS_GAUGE:-}" ] && return 0
    SIGNALS_GAUGE=$now
    return 1
}

# A bazooka shot aimed upwards, fired at the power charged until the gauge shows: once the gauge stands
# still, Return's release has been taken and the shot is on its way (its turn passes only after it lands and
# everything is at rest for two seconds).
signals_flight() {
    signals_match
    fc_focus
    xdotool key --delay 80 Up Up Up Up Up Up Up
    xdotool keydown Return
    signals_until "power gauge" signals_gauge_shows
    xdotool keyup Return
    SIGNALS_GAUGE=
    signals_until "gauge at rest" signals_gauge_still
}

signals_case() {
    fc_write_config "$SIGNALS_CONFIG"
    fc_start_game
    "signals_$SIGNALS_MOMENT"
    kill -"$SIGNALS_SIGNAL" "$FC_GAME_PID" || fc_fail "cannot send SIG$SIGNALS_SIGNAL"
    fc_wait_exit
    fc_expect_status 0
    [ "$(grep -c $'\r$' "$FC_DIR/config.txt")" -ge 13 ] || fc_fail "config.txt was not written whole"
    grep -q $'^nb_vumps:3\r$' "$FC_DIR/config.txt" || fc_fail "config.txt lost the session's settings"
    grep -q $'^active_music:False\r$' "$FC_DIR/config.txt" || fc_fail "config.txt lost the session's settings"
    if [ "$SIGNALS_MOMENT" = flight ]; then
        [ "$(fc_output_count "Now turn to team")" = "$SIGNALS_TURNS" ] || fc_fail "the shot's turn had passed"
    fi
}

for SIGNALS_SIGNAL in TERM INT HUP; do
    for SIGNALS_MOMENT in menu match flight; do
        fc_case "SIG$SIGNALS_SIGNAL in the $SIGNALS_MOMENT: the settings are written" signals_case
    done
done
