#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a match of three computer teams of four Vumps on every terrain of data/maps (or on the terrains
# named) in the real program under Xvfb, at 800 x 600: the fourth team, the player's, hoists the White
# Flag on its first turn and the computer teams play on to the statistics screen. Prints for each terrain
# how long the computer teams took, in seconds of the real clock, and how many turns they played; fails
# when a match has not ended within MATCH_LIMIT_S seconds (1200 by default). Screenshots of each match,
# a minute in and at its end, go to the output folder (a new temporary one unless OUT is set). AI_LEVEL
# sets the computer teams' level (4 unless set).
# Usage: tools/ai_matches.sh [path-to-fracassor] [terrain-name...]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
E2E_BIN=$(realpath "${1:-$root/build/fracassor}")
shift $(($# > 0 ? 1 : 0))
E2E_DATA=$root/data
E2E_OUT=${OUT:-$(mktemp -d "${TMPDIR:-/tmp}/fracassor-ai-matches-XXXXXX")}
mkdir -p "$E2E_OUT"
MATCH_LIMIT_S=${MATCH_LIMIT_S:-1200}
# The computer teams' level, 1 to 5; 4 by default, the level the README's figures were measured at.
AI_LEVEL=${AI_LEVEL:-4}
# shellcheck source=../tests/e2e/lib.sh
. "$root/tests/e2e/lib.sh"

shot() { timeout 20 import -window "$FC_WIN" "$E2E_OUT/$MAP-$1.png" 2>/dev/null || fc_fail "no screenshot $1"; }

# Colour of window point x, y in the screenshot.
pixel() {
    convert "$E2E_OUT/$MAP-$1.png" -crop "1x1+$2+$3" -depth 8 \
        -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Alt+Up through the weapons to the White Flag on the player's turn, then Return.
hoist_white_flag() {
    local presses=0
    fc_wait_output "Bazooka selected" 30
    fc_focus
    until [ "$(grep -F " selected" "$FC_ROOT/stdout.txt" | tail -n1)" = "* Message * : White Flag selected" ]; do
        [ $presses -lt 16 ] || fc_fail "Alt+Up never selected the White Flag"
        fc_key alt+Up
        sleep 0.3
        presses=$((presses + 1))
    done
    fc_key Return
    fc_wait_output "You really are a L-O-S-E-R!" 10
}

ai_match() {
    fc_write_config "$(printf 'active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:800 x 600\r\nnb_teams:4\r\nnb_vumps:4\r\nnb_ai:3\r\nnb_explosifs:4\r\ngame_map:fore_%s.png\r\ngame_background:back_day.png\r\nai_level_2:%s\r\nai_level_3:%s\r\nai_level_4:%s\r\n' "$MAP" "$AI_LEVEL" "$AI_LEVEL" "$AI_LEVEL")"
    fc_start_game
    fc_wait_window
    sleep 1
    fc_focus
    fc_key Return
    sleep 1
    fc_key Return
    hoist_white_flag
    local start now taken=0
    start=$(fc_now_ms)
    while :; do
        sleep 2
        now=$(fc_now_ms)
        fc_game_running || fc_fail "the program ended during the match"
        if [ $taken = 0 ] && [ $((now - start)) -ge 60000 ]; then
            shot minute
            taken=1
        fi
        # The statistics screen: the grey frame of team 1's flag at the table's left edge.
        shot now
        [ "$(pixel now 50 106)" = "50,50,50" ] && break
        [ $((now - start)) -lt $((MATCH_LIMIT_S * 1000)) ] || fc_fail "the match on $MAP had not ended after $MATCH_LIMIT_S s"
    done
    mv "$E2E_OUT/$MAP-now.png" "$E2E_OUT/$MAP-end.png"
    fc_log "$MAP: the computer teams ended the match in $(((now - start) / 1000)) s, $(($(fc_output_count "Now turn to team") - 1)) turns"
    fc_stop
    fc_wait_exit
}

fc_each_terrain "match on" ai_match "$@"
fc_log "computer matches: $FC_PASSED ended, $FC_FAILED did not; screenshots in $E2E_OUT"
[ "$FC_FAILED" -eq 0 ]
