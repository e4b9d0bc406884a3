# SPDX-License-Identifier: GPL-3.0-or-later
# A match from the set-up panel to the statistics and back to the main menu, at two screen sizes:
# two teams, the second played by the computer. The human team walks, jumps, aims, charges and fires
# the bazooka, watches the computer answer, opens the inventory and takes a point-aimed weapon, then
# leaves through the escape menu ("Options" first, which must bring back the same turn). Four Vumps a
# team keep the match from ending before the script is through.

FC_MATCH_CONFIG='active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:%s\r\nnb_teams:2\r\nnb_vumps:4\r\nnb_ai:1\r\nnb_explosifs:2\r\ngame_map:fore_basic.png\r\ngame_background:back_day.png\r\n'

# The share of pure black pixels in the window's part of the last screenshot, in percent.
match_black_percent() {
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    convert "$FC_SHOT" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -fill white +opaque black -colorspace gray \
        -format '%[fx:int(100*(1-mean))]' info:
}

# Waits until the full info bar is up (a normal turn, no crate falling): the black frame of the current
# team's flag lies at (10, 10) inside the bar, one pixel up and left of the flag.
match_wait_info_bar() {
    local w=$1 h=$2 waited=0
    while :; do
        fc_screenshot match-poll
        [ "$(fc_shot_pixel $(((w - 600) / 2 + 9)) $((h - 100 + 9)))" = "0,0,0" ] && return 0
        [ $waited -lt 40 ] || fc_fail "the info bar of a normal turn did not show"
        sleep 0.5
        waited=$((waited + 1))
    done
}

# A walking step or a jump may end the turn (a hard fall); then the next human turn is awaited.
match_wait_human_turn() {
    local last
    last=$(grep -F "Now turn to team" "$FC_ROOT/stdout.txt" | tail -n1)
    case "$last" in
    *"team 2") fc_wait_output "Now turn to team 1" 90 "$(fc_output_count "Now turn to team 1")"; sleep 1.5 ;;
    esac
}

match_shot() {
    fc_screenshot "$1"
    [ "$(fc_shot_colours)" -gt 64 ] || fc_fail "the screenshot $1 shows no battlefield"
}

match_play() {
    local w=$1 h=$2 tag=$3
    fc_write_config "$(printf "$FC_MATCH_CONFIG" "$w x $h")"
    fc_start_game
    fc_wait_window
    fc_expect_window_size "$w" "$h"
    fc_play_from_menu "$w" "$h"
    fc_wait_output "Bazooka selected" 20
    match_wait_info_bar "$w" "$h"
    match_shot "match-$tag-start"

    fc_focus
    xdotool key --delay 80 Left Left Left space
    sleep 1.5
    match_shot "match-$tag-walked"
    match_wait_human_turn
    match_wait_info_bar "$w" "$h"
    fc_focus
    xdotool key --delay 80 Up Up Up Up Up Up Up
    xdotool keydown Return
    sleep 0.6
    match_shot "match-$tag-gauge"
    local gauge
    gauge=$(fc_shot_pixel $(((w - 500) / 2 + 12)) $((h - 50 + 18)))
    case "$gauge" in 220,0,0|220,96,0) ;; *) fc_fail "no charging power gauge at the bottom (pixel $gauge)" ;; esac
    local computer human
    computer=$(fc_output_count "Now turn to team 2")
    human=$(fc_output_count "Now turn to team 1")
    xdotool keyup Return
    sleep 0.5
    match_shot "match-$tag-flight"
    sleep 1
    match_shot "match-$tag-explosion"
    fc_wait_output "Now turn to team 2" 60 "$computer"
    sleep 3
    match_shot "match-$tag-computer-aims"
    fc_wait_output "Now turn to team 1" 150 "$human"
    match_wait_info_bar "$w" "$h"
    match_shot "match-$tag-second-turn"

    fc_focus
    fc_key w
    # The inventory slides in by the clock; a loaded machine only makes the frames, and so the wait, longer.
    fc_wait_frames 300
    match_shot "match-$tag-inventory"
    # The telepod, aimed at a point.
    fc_inventory_icon WeaponTelepod "$w" "$h"
    fc_click "$FC_ICON_X" "$FC_ICON_Y"
    fc_wait_output "Telepod selected" 30
    fc_wait_frames 120
    xdotool mousemove --window "$FC_WIN" 300 200
    fc_wait_frames 60
    match_shot "match-$tag-target"
    [ "$(fc_shot_pixel 300 100)" = "255,0,0" ] || fc_fail "no red target cross through the mouse point"

    if [ "$tag" = 800 ]; then
        fc_key Escape
        sleep 0.8
        xdotool key Down
        sleep 0.8
        xdotool key Return
        sleep 0.3
        xdotool mousemove --window "$FC_WIN" 400 420
        sleep 1.5
        match_shot "match-$tag-options"
        fc_key Escape
        sleep 1.5
        local turns
        turns=$(fc_output_count "Now turn to team")
        match_shot "match-$tag-back-from-options"
        [ "$(fc_shot_pixel 300 100)" = "255,0,0" ] || fc_fail "the same aimed turn did not come back"
        [ "$(match_black_percent)" -lt 2 ] || fc_fail "the battlefield was not drawn again after the settings"
        [ "$(fc_output_count "Now turn to team")" = "$turns" ] || fc_fail "the turn changed"
    fi

    fc_key Escape
    sleep 0.8
    match_shot "match-$tag-escape-menu"
    xdotool key Down
    sleep 0.8
    xdotool key Down
    sleep 0.8
    xdotool key Return
    sleep 0.3
    xdotool mousemove --window "$FC_WIN" 420 400
    sleep 1.5
    match_shot "match-$tag-statistics"
    fc_key Escape
    sleep 1.5
    match_shot "match-$tag-main-menu"
    fc_key_until_exit Escape
    fc_expect_status 0
    grep -q "Stack was empty" "$FC_ROOT/stdout.txt" && fc_fail "the screen stack was misused"
    return 0
}

match_800() { match_play 800 600 800; }
match_1920() { match_play 1920 1080 1920; }

fc_case "match at 800 x 600" match_800
fc_case "match at 1920 x 1080" match_1920
