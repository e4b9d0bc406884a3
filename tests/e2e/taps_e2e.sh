# SPDX-License-Identifier: GPL-3.0-or-later
# Keys sent as fast as a script can (xdotool with no delay between press and release) in an 800 x 600
# match and in its escape menu: each tap acts once and nothing goes on repeating after it. A held "w"
# toggles the inventory once. The full info bar shows the teams' flags opaque over the battlefield.

TP_CONFIG='active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:800 x 600\r\nnb_teams:2\r\nnb_vumps:2\r\nnb_ai:1\r\nnb_explosifs:0\r\ngame_map:fore_basic.png\r\ngame_background:back_day.png\r\n'
# The black frame of the current team's flag, one pixel up and left of the flag, in the full info bar.
TP_FRAME="109 509"
# The statistics screen's grey frame of team 1's flag.
TP_STATS="50 106"
# The marker over the current Vump ("big-arrow.png") has pixels of this colour and the battlefield none.
TP_MARKER="#E0C138"

tp_tap() { xdotool key --clearmodifiers --delay 0 "$@" || fc_fail "cannot tap $*"; }

tp_shot() {
    fc_game_running || fc_fail "the program ended before the screenshot $1"
    timeout 20 import -window "$FC_WIN" "$E2E_OUT/taps-$1.png" 2>/dev/null || fc_fail "cannot take the screenshot $1"
    FC_SHOT="$E2E_OUT/taps-$1.png"
}

# The colour of window point x, y in the last shot, as "r,g,b".
tp_pixel() {
    convert "$FC_SHOT" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Shoots until window point x, y has the colour (or, with "!" before it, any other); fails after 10 s.
tp_wait_pixel() {
    local x=$1 y=$2 colour=$3 name=$4 deadline pixel
    deadline=$(($(fc_now_ms) + 10000))
    while :; do
        tp_shot "$name"
        pixel=$(tp_pixel "$x" "$y")
        case "$colour" in
        !*) [ "$pixel" != "${colour#!}" ] && return 0 ;;
        *) [ "$pixel" = "$colour" ] && return 0 ;;
        esac
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "$name: pixel $x,$y stayed $pixel (wanted $colour)"
        sleep 0.3
    done
}

# Pixels that differ between two shots within a crop geometry.
tp_diff() {
    convert "$E2E_OUT/taps-$1.png" -crop "$3" +repage "$FC_ROOT/crop-a.png" &&
        convert "$E2E_OUT/taps-$2.png" -crop "$3" +repage "$FC_ROOT/crop-b.png" || fc_fail "cannot crop $1 and $2"
    compare -metric AE "$FC_ROOT/crop-a.png" "$FC_ROOT/crop-b.png" null: 2>&1
}

# The left edge of the current Vump's marker in the last shot, above the info bar.
tp_marker_x() {
    local box
    box=$(convert "$FC_SHOT" -crop 800x490+0+0 +repage -fill black +opaque "$TP_MARKER" -format '%@' info: 2>/dev/null)
    case "$box" in *+*+*) ;; *) fc_fail "$(basename "$FC_SHOT") shows no marker over the current Vump" ;; esac
    box=${box#*+}
    printf '%s' "${box%%+*}"
}

# A match against the computer, the human team's first turn up with the full info bar, the mouse parked.
tp_start_match() {
    fc_write_config "$TP_CONFIG"
    fc_start_game
    fc_play_from_menu
    fc_wait_output "Bazooka selected" 20
    xdotool mousemove --window "$FC_WIN" 790 5
    tp_wait_pixel $TP_FRAME "0,0,0" "$1"
    # The camera glides onto the first Vump.
    sleep 2
}

# The current team's flag in the last shot equals one of the teams' flag pictures laid on black.
tp_expect_opaque_flag() {
    local team d
    convert "$FC_SHOT" -crop 48x32+110+510 +repage "$FC_ROOT/flag-shown.png" || fc_fail "cannot crop the flag"
    for team in 0 1 2 3; do
        convert "$E2E_DATA/game-images/flags-$team-0.png" -background black -flatten "$FC_ROOT/flag-$team.png" || continue
        d=$(compare -metric AE "$FC_ROOT/flag-shown.png" "$FC_ROOT/flag-$team.png" null: 2>&1)
        [ "$d" = 0 ] && return 0
    done
    fc_fail "$(basename "$FC_SHOT"): the current team's flag is not opaque"
}

# One tap of an arrow walks at most a step or two: the marker has come to rest half a second later.
tp_expect_one_step() {
    local key=$1 before after
    tp_tap "$key"
    sleep 0.5
    tp_shot "walk-$key-a"
    before=$(tp_marker_x)
    sleep 1.5
    tp_shot "walk-$key-b"
    after=$(tp_marker_x)
    [ $((after - before)) -le 12 ] && [ $((before - after)) -le 12 ] ||
        fc_fail "one tap of $key kept walking: the marker went from x $before to $after"
}

taps_walk_once() {
    tp_start_match walk-start
    tp_shot walk-flags
    tp_expect_opaque_flag
    fc_focus
    tp_expect_one_step Right
    tp_expect_one_step Left
}

# Escape, Down, Return all tapped: "Options" opens, and Escape there gives the same match back.
taps_escape_menu() {
    tp_start_match menu-start
    fc_focus
    tp_tap Escape
    sleep 0.8
    tp_tap Down
    sleep 1.5
    tp_tap Return
    sleep 2
    tp_shot menu-options
    [ "$(tp_pixel $TP_STATS)" != "50,50,50" ] || fc_fail "Down and Return in the escape menu opened the statistics"
    tp_tap Escape
    tp_wait_pixel $TP_FRAME "0,0,0" menu-back
    # A second Down goes on to "Quit game".
    tp_tap Escape
    sleep 0.8
    tp_tap Down
    sleep 1.5
    tp_tap Down
    sleep 1.5
    tp_tap Return
    tp_wait_pixel $TP_STATS "50,50,50" menu-statistics
}

# "w" held for a moment, as a player presses it, opens the inventory; pressed again it closes it.
taps_inventory_once() {
    tp_start_match inventory-start
    fc_focus
    tp_shot inventory-closed
    xdotool key --clearmodifiers --delay 150 w
    sleep 2.5
    tp_shot inventory-open
    [ "$(tp_diff inventory-closed inventory-open 228x300+572+150)" -gt 20000 ] ||
        fc_fail "a press of w did not leave the inventory open"
    xdotool key --clearmodifiers --delay 150 w
    sleep 2.5
    tp_shot inventory-closed-again
    [ "$(tp_diff inventory-closed inventory-closed-again 228x300+572+150)" -lt 5000 ] ||
        fc_fail "a second press of w did not close the inventory"
}

fc_case "taps: one tap of an arrow walks one step; the flags are opaque" taps_walk_once
fc_case "taps: Down and Return tapped in the escape menu open the item highlighted" taps_escape_menu
fc_case "taps: a press of w toggles the inventory once" taps_inventory_once
