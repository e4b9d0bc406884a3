# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM, SIGINT and SIGHUP (a terminal closed) at three moments: the main menu, a match, a shot fired.
# Each is a quit like closing the window: the game ends with status 0 and writes config.txt whole. Every
# step waits for what it needs on the screen or in the output, never for a time.

SIGNALS_CONFIG='active_music:False\r\nactive_sounds:False\r\nnb_teams:2\r\nnb_vumps:3\r\nnb_ai:1\r\nnb_explosifs:0\r\ngame_map:fore_basic.png\r\n'
SIGNALS_WAIT_S=${SIGNALS_WAIT_S:-30}

# The colour of window point x, y now, as "r,g,b" (the window alone is read: quick under load).
signals_pixel() {
    import -window "$FC_WIN" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | tail -n1 |
        sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

# A checksum of the window's row y from x, w pixels long, now.
signals_row() { import -window "$FC_WIN" -crop "${3}x1+$1+$2" -depth 8 rgb:- 2>/dev/null | md5sum; }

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

# Return held until the next screen shows what the condition waits for: a tap whose release comes before the
# screen reads its events is dropped as a key already let go.
signals_press_return_until() {
    fc_focus
    xdotool keydown Return
    signals_until "$@"
    xdotool keyup Return
}

signals_bazooka_taken() { [ "$(fc_output_count "Bazooka selected")" -gt 0 ]; }

# From the main menu into the set-up panel, and from there (Return starts the match) to the first turn, whose
# team takes up its weapon.
signals_match() {
    signals_menu
    signals_press_return_until "set-up panel" signals_other_screen
    signals_press_return_until "match" signals_bazooka_taken
    SIGNALS_TURNS=$(fc_output_count "Now turn to team")
}

# The power gauge at the bottom of an 800 x 600 window shows its red start while Return is held.
signals_gauge_shows() { case "$(signals_pixel 162 568)" in 220,0,0 | 220,96,0) return 0 ;; esac; return 1; }

# A bazooka shot straight up, released as the signal is sent. A round trip to the X server after the release
# makes sure the game has the key's release before the signal: SDL reads the window's events before it looks
# for a signal, so the shot is fired in the frame that takes the quit.
signals_flight() {
    signals_match
    fc_focus
    xdotool key --delay 40 Up Up Up Up Up Up Up Up Up Up Up Up Up Up Up
    xdotool keydown Return
    signals_until "power gauge" signals_gauge_shows
    xdotool keyup Return
    xdotool getwindowname "$FC_WIN" >/dev/null || fc_fail "the X server did not answer"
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
