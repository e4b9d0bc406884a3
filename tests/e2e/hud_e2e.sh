# SPDX-License-Identifier: GPL-3.0-or-later
# What the match screen says about the teams, checked in a real window: each team starts its turn with
# the weapon it chose last (the computer's team too), the inventory's label says the count the team
# holds now, and the minimap's camera frame stays inside the minimap on a terrain smaller than the
# screen.

HUD_CONFIG='active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:%s\r\nnb_teams:2\r\nnb_vumps:%s\r\nnb_ai:%s\r\nnb_explosifs:0\r\ngame_map:%s\r\ngame_background:back_day.png\r\n'

hud_shot() {
    fc_game_running || fc_fail "the program ended before the screenshot $1"
    timeout 20 import -window "$FC_WIN" "$E2E_OUT/hud-$1.png" 2>/dev/null || fc_fail "cannot take the screenshot $1"
    FC_SHOT="$E2E_OUT/hud-$1.png"
}

# Starts a match of two teams from the set-up panel: resolution, computer teams, terrain and Vumps per
# team (three when left out).
hud_start() {
    local w=${1%% x *} h=${1##* x }
    fc_write_config "$(printf "$HUD_CONFIG" "$1" "${4:-3}" "$2" "$3")"
    fc_start_game
    fc_play_from_menu "$w" "$h"
    fc_wait_output "Bazooka selected" 20
    sleep 2
}

# The first weapon chosen after the latest start of the given team's turn ("Grenade" for the line
# "Grenade selected"), empty when none yet.
hud_first_choice() {
    awk -v turn="Now turn to team $1" '
        index($0, turn) { choice = ""; seen = 1; next }
        seen && choice == "" && / selected$/ { choice = $0 }
        END { sub(/^.*: /, "", choice); sub(/ selected$/, "", choice); print choice }' "$FC_ROOT/stdout.txt"
}

# The last weapon chosen before the latest start of the given team's turn.
hud_last_choice_before() {
    awk -v turn="Now turn to team $1" '
        index($0, turn) { kept = choice; next }
        / selected$/ { choice = $0 }
        END { sub(/^.*: /, "", kept); sub(/ selected$/, "", kept); print kept }' "$FC_ROOT/stdout.txt"
}

# A short press of Return: a powered weapon leaves at low power.
hud_fire() {
    fc_focus
    xdotool keydown Return
    sleep 0.3
    xdotool keyup Return
}

hud_wait_turn() {
    fc_wait_output "Now turn to team $1" 120 "$(fc_output_count "Now turn to team $1")"
    sleep 1.5
}

hud_team_weapon() {
    # Seven Vumps a team: three shots must not end the match, as a computer's bazooka into a huddle of
    # three and a grenade at one's own feet can.
    hud_start "800 x 600" 1 fore_basic.png 7
    xdotool mousemove --window "$FC_WIN" 400 300 click 5 || fc_fail "cannot turn the wheel"
    fc_wait_output "Grenade selected" 5
    local computers
    computers=$(fc_output_count "Now turn to team 2")
    hud_fire
    fc_wait_output "Now turn to team 2" 60 "$computers"
    hud_wait_turn 1
    hud_shot weapon-kept
    [ "$(hud_first_choice 1)" = Grenade ] || fc_fail "team 1 started its turn with $(hud_first_choice 1), not its grenade"
    local computer
    computer=$(hud_last_choice_before 1)
    [ -n "$computer" ] || fc_fail "the computer chose no weapon"
    hud_fire
    hud_wait_turn 2
    hud_shot weapon-computer-kept
    [ "$(hud_first_choice 2)" = "$computer" ] ||
        fc_fail "the computer's team started with $(hud_first_choice 2), not its last choice $computer"
    return 0
}

# Pixels that differ between two shots within a crop geometry.
hud_diff() {
    convert "$E2E_OUT/hud-$1.png" -crop "$3" +repage "$FC_ROOT/crop-a.png" &&
        convert "$E2E_OUT/hud-$2.png" -crop "$3" +repage "$FC_ROOT/crop-b.png" || fc_fail "cannot crop $1 and $2"
    compare -metric AE "$FC_ROOT/crop-a.png" "$FC_ROOT/crop-b.png" null: 2>&1
}

hud_inventory_label() {
    hud_start "800 x 600" 0 fore_basic.png
    # The label lies in the panel's bottom 60 pixels, right of the target cross that follows the pointer
    # on the telepod.
    fc_inventory_icon WeaponTelepod 800 600
    local label="140x44+620+$((FC_PANEL_TOP + FC_PANEL_H - 62))"
    local telepod_x=$FC_ICON_X telepod_y=$FC_ICON_Y
    fc_focus
    fc_key w
    sleep 2
    xdotool mousemove --window "$FC_WIN" "$telepod_x" "$telepod_y"
    sleep 0.5
    hud_shot label-three-left
    fc_click "$telepod_x" "$telepod_y"
    fc_wait_output "Telepod selected" 5
    sleep 1
    fc_click 400 120
    hud_wait_turn 2
    hud_fire
    hud_wait_turn 1
    sleep 2
    # The pointer stays on the field, where it teleported: the label shown is the one of the last turn.
    fc_focus
    fc_key w
    sleep 2
    hud_shot label-two-left
    xdotool mousemove --window "$FC_WIN" "$telepod_x" "$telepod_y"
    sleep 0.5
    hud_shot label-hovered-again
    local stale
    stale=$(hud_diff label-two-left label-hovered-again "$label")
    [ "$stale" -le 4 ] || fc_fail "the label changed by $stale pixels when the telepod was hovered again"
    [ "$(hud_diff label-three-left label-hovered-again "$label")" -gt 4 ] ||
        fc_fail "the label says the same count after a telepod was used"
    return 0
}

# Pure red pixels within a crop geometry of the last shot.
hud_red_pixels() {
    convert "$FC_SHOT" -crop "$1" +repage -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

hud_minimap_frame() {
    hud_start "2048 x 1536" 0 fore_arena.png
    # The 1960 x 1160 arena, smaller than the screen both ways, makes a minimap of 135 x 80 centred in
    # the bar at (724, 1436); the health bars start 510 pixels into the bar. The camera shows the
    # whole 2048 x 1536 screen.
    xdotool mousemove --window "$FC_WIN" 1024 200
    sleep 1
    hud_shot minimap-small-map
    [ "$(hud_red_pixels 137x82+955+1445)" -gt 20 ] || fc_fail "no camera frame on the minimap"
    local spilt
    spilt=$(hud_red_pixels 140x76+1093+1446)
    [ "$spilt" = 0 ] || fc_fail "$spilt pixels of the camera frame lie beyond the minimap, towards the health bars"
    return 0
}

fc_case "each team starts with the weapon it chose last" hud_team_weapon
fc_case "the inventory label follows the count" hud_inventory_label
fc_case "the minimap's camera frame stays in the minimap" hud_minimap_frame
