# SPDX-License-Identifier: GPL-3.0-or-later
# The screen transitions the other scenarios leave out, in an 800 x 600 window: the front end walked by
# mouse, the main menu's "Quit" item, closing the window in the settings panel, the credits, the match, the
# settings opened from the match and the statistics; the escape menu by mouse, with "Options" and back to
# the same turn; a match against the computer played to its normal end (the human team hoists the White
# Flag at once), whose statistics hand the award to the computer's team; and a match left through
# "Quit game", whose statistics hand out none. Every wait polls with a deadline.

SU_PAUSE=${SU_PAUSE:-0.35}
SU_MATCH_CONFIG='active_music:False\r\nactive_sounds:True\r\nfullscreen:False\r\nscrolling:False\r\nresolution:800 x 600\r\nnb_teams:2\r\nnb_vumps:%s\r\nnb_ai:1\r\nnb_explosifs:0\r\ngame_map:fore_basic.png\r\ngame_background:back_day.png\r\n'

# Window points of the 800 x 600 layout: the main menu's highlighted row and list arrows, the set-up
# panel's buttons, the settings panel's "Quit" button, the escape menu's highlighted row and arrows, the
# statistics screen's button.
SU_MENU_BAR="480 350"
SU_MENU_DOWN="480 535"
SU_SETUP_QUIT="225 480"
SU_SETUP_PLAY="534 480"
SU_SETTINGS_QUIT="675 526"
SU_ESC_BAR="484 256"
SU_ESC_DOWN="484 415"
SU_STATS_BUTTON="400 537"
# The award of team i lies at (56, 105 + 175 i) on the statistics screen of a two-team match.
SU_AWARD_X=56
SU_AWARD_Y0=105
SU_AWARD_STEP=175

su_park_mouse() { xdotool mousemove --window "$FC_WIN" 790 5 || fc_fail "cannot move the mouse"; }

su_keys() {
    local k
    for k in "$@"; do
        fc_key "$k"
        sleep "$SU_PAUSE"
    done
}

su_click() {
    fc_click "$1" "$2" "${3:-1}"
    sleep "$SU_PAUSE"
}

# A screenshot of the window alone, into the output folder as suite-<name>.png.
su_shot() {
    fc_game_running || fc_fail "the program ended before the screenshot $1"
    timeout 20 import -window "$FC_WIN" "$E2E_OUT/suite-$1.png" 2>/dev/null || fc_fail "cannot take the screenshot $1"
    FC_SHOT="$E2E_OUT/suite-$1.png"
}

# Pixels that differ between two screenshots (names without the prefix), optionally within a crop geometry.
su_diff() {
    local a="$E2E_OUT/suite-$1.png" b="$E2E_OUT/suite-$2.png" d
    if [ -n "${3:-}" ]; then
        convert "$a" -crop "$3" +repage "$FC_ROOT/crop-a.png" && convert "$b" -crop "$3" +repage "$FC_ROOT/crop-b.png" ||
            fc_fail "cannot crop $1 and $2"
        d=$(compare -metric AE "$FC_ROOT/crop-a.png" "$FC_ROOT/crop-b.png" null: 2>&1)
    else
        d=$(compare -metric AE "$a" "$b" null: 2>&1)
    fi
    case "$d" in ''|*[!0-9]*) fc_fail "cannot compare $1 and $2: $d" ;; esac
    printf '%s' "$d"
}

su_expect_differs() { [ "$(su_diff "$@")" != 0 ] || fc_fail "$2 is the same as $1${3:+ in $3}"; }

# Shoots until three shots in a row are the same (the screen has settled: the logo's damped swing can
# pass one place twice, 0.3 s apart, but not three times); fails after the given seconds.
su_settle() {
    local name=$1 limit=${2:-10} deadline same=0
    deadline=$(($(fc_now_ms) + limit * 1000))
    su_shot "$name-prev"
    while :; do
        sleep 0.3
        su_shot "$name"
        if [ "$(su_diff "$name-prev" "$name")" = 0 ]; then same=$((same + 1)); else same=0; fi
        [ $same -ge 2 ] && break
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the screen did not settle for $name within $limit s"
        cp "$FC_SHOT" "$E2E_OUT/suite-$name-prev.png"
    done
    rm -f "$E2E_OUT/suite-$name-prev.png"
}

# Shoots until the window looks exactly like an earlier shot; fails after the given seconds.
su_wait_same() {
    local ref=$1 name=$2 limit=${3:-10} deadline
    deadline=$(($(fc_now_ms) + limit * 1000))
    while :; do
        su_shot "$name"
        [ "$(su_diff "$ref" "$name")" = 0 ] && return 0
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "$name never became the same as $ref"
        sleep 0.3
    done
}

# The colour of window point x, y in the last shot, as "r,g,b".
su_pixel() {
    convert "$FC_SHOT" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}

# Shoots until window point x, y has the colour; fails after the given seconds.
su_wait_pixel() {
    local x=$1 y=$2 colour=$3 name=$4 limit=${5:-20} deadline
    deadline=$(($(fc_now_ms) + limit * 1000))
    while :; do
        su_shot "$name"
        [ "$(su_pixel "$x" "$y")" = "$colour" ] && return 0
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "$name: pixel $x,$y is $(su_pixel "$x" "$y"), never $colour"
        sleep 0.3
    done
}

# Share of the award picture's opaque pixels that the last shot shows, at window point x, y, in percent.
su_award_percent() {
    local award="$E2E_DATA/game-images/award.png"
    convert "$FC_SHOT" -crop "32x32+$1+$2" +repage -alpha off \( "$award" -alpha off \) \
        -compose difference -composite -colorspace gray -threshold 6% -negate \
        \( "$award" -alpha extract -threshold 99% \) -compose multiply -composite \
        -format '%[fx:int(100*mean*w*h/'"$(convert "$award" -alpha extract -threshold 99% -format '%[fx:mean*w*h]' info:)"')]' info:
}

su_expect_award() {
    local p
    p=$(su_award_percent "$SU_AWARD_X" $((SU_AWARD_Y0 + SU_AWARD_STEP * $1)))
    [ "$p" -ge 95 ] || fc_fail "team $(($1 + 1)) shows no award on the statistics screen ($p % of its pixels)"
}

su_expect_no_award() {
    local p
    p=$(su_award_percent "$SU_AWARD_X" $((SU_AWARD_Y0 + SU_AWARD_STEP * $1)))
    [ "$p" -le 20 ] || fc_fail "team $(($1 + 1)) shows an award on the statistics screen ($p % of its pixels)"
}

# The panels and the statistics screen stand on the same picture, whose left margin nothing covers.
su_expect_panel_background() {
    local d
    convert "$FC_SHOT" -crop 30x500+0+50 +repage "$FC_ROOT/margin-a.png" &&
        convert "$E2E_DATA/other-images/options-bg.png" -crop 30x500+0+50 +repage "$FC_ROOT/margin-b.png" ||
        fc_fail "cannot crop $(basename "$FC_SHOT")"
    d=$(compare -metric AE "$FC_ROOT/margin-a.png" "$FC_ROOT/margin-b.png" null: 2>&1)
    [ "$d" = 0 ] || fc_fail "$(basename "$FC_SHOT") does not show the panel background ($d pixels differ)"
}

# Every window point x,y given has the colour.
su_expect_pixels() {
    local colour=$1 point
    shift
    for point in "$@"; do
        [ "$(su_pixel "${point%,*}" "${point#*,}")" = "$colour" ] ||
            fc_fail "$(basename "$FC_SHOT"): pixel $point is $(su_pixel "${point%,*}" "${point#*,}"), not $colour"
    done
}

# The credits draw their slides on black over the whole 800 x 600 window, where the main menu has its sky.
su_expect_credits() { [ "$(su_pixel 0 0)" = "0,0,0" ] || fc_fail "$(basename "$FC_SHOT") does not show the credits"; }

# The statistics screen is up when the grey frame of team 1's flag shows at the table's left edge.
su_wait_statistics() {
    su_wait_pixel 50 106 "50,50,50" "$1" "${2:-30}"
    su_expect_panel_background
}

# The game started, its first screen drawn and come to rest, the mouse parked in a corner.
su_start() {
    fc_start_game
    fc_wait_window
    fc_expect_window_size 800 600
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    fc_wait_picture $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
    fc_focus
    su_park_mouse
    su_settle "$1"
}

su_expect_line() { grep -q "^$1"$'\r$' "$FC_DIR/config.txt" || fc_fail "config.txt lacks '$1'"; }

# Closing the window: exit status 0 and a config.txt of sixteen lines.
su_close() {
    fc_stop
    fc_wait_exit
    fc_expect_status 0
    [ -f "$FC_DIR/config.txt" ] || fc_fail "config.txt not written on close"
    [ "$(grep -c $'\r$' "$FC_DIR/config.txt")" = 16 ] || fc_fail "config.txt does not hold 16 CR LF lines"
    su_no_misuse
}

su_no_misuse() { grep -q "Stack was" "$FC_ROOT/stdout.txt" && fc_fail "the screen stack was misused"; return 0; }

# Waits for the first human turn of a match: the weapon line and the info bar of a normal turn.
su_wait_match() {
    fc_wait_output "Bazooka selected" 20
    su_wait_pixel 109 509 "0,0,0" "$1" 20
}

# Main menu -> set-up panel -> main menu -> credits -> main menu -> "Quit", every choice a click.
suite_front_by_mouse() {
    fc_write_config 'game_map:fore_gone.png\r\n'
    su_start mouse-main
    su_click $SU_MENU_BAR
    su_park_mouse
    su_settle mouse-setup
    su_expect_differs mouse-main mouse-setup
    su_expect_panel_background
    su_click $SU_SETUP_QUIT
    su_park_mouse
    su_wait_same mouse-main mouse-main-after-setup
    su_click $SU_MENU_DOWN
    su_click $SU_MENU_DOWN
    su_park_mouse
    su_settle mouse-credits-row
    su_click $SU_MENU_BAR
    su_park_mouse
    sleep 1
    su_shot mouse-credits
    su_expect_differs mouse-credits-row mouse-credits
    su_expect_credits
    su_keys Escape
    su_wait_same mouse-credits-row mouse-main-after-credits
    su_click $SU_MENU_DOWN
    su_park_mouse
    su_settle mouse-quit-row
    fc_click $SU_MENU_BAR
    fc_wait_exit
    fc_expect_status 0
    # The set-up panel replaces a terrain that is no longer there by a listed one.
    local map
    map=$(sed -n 's/^game_map:\(.*\)\r$/\1/p' "$FC_DIR/config.txt")
    [ -f "$E2E_DATA/maps/$map" ] && [ "${map#fore_}" != "$map" ] || fc_fail "game_map is '$map', not a listed terrain"
    su_no_misuse
}

suite_quit_item_by_keyboard() {
    su_start key-main
    su_keys Up
    su_settle key-quit-row
    su_expect_differs key-main key-quit-row
    fc_key_until_exit Return
    fc_expect_status 0
    fc_expect_config "$FC_DEFAULT_CONFIG"
}

suite_close_in_settings() {
    fc_write_config 'nb_vumps:12\r\n'
    su_start close-settings-main
    su_keys Down Return
    su_settle close-settings
    su_expect_differs close-settings-main close-settings
    su_expect_panel_background
    # The focused Music toggle, switched off.
    su_keys Return
    su_close
    su_expect_line "active_music:False"
    su_expect_line "nb_vumps:12"
}

suite_close_in_credits() {
    fc_write_config 'nb_teams:3\r\n'
    su_start close-credits-main
    su_keys Down Down Return
    sleep 1.5
    su_shot close-credits
    su_expect_differs close-credits-main close-credits
    su_expect_credits
    su_close
    su_expect_line "nb_teams:3"
}

# A short shot down at the ground beside the shooter, its explosion still on when the window is closed.
suite_close_in_match() {
    fc_write_config "$(printf "$SU_MATCH_CONFIG" 3)"
    su_start close-match-main
    su_keys Return
    su_settle close-match-setup
    fc_focus
    su_keys Return
    su_wait_match close-match
    fc_focus
    xdotool key --delay 80 Down Down Down Down Down Down Down Down
    xdotool keydown Return
    sleep 0.15
    xdotool keyup Return
    local frame
    for frame in 1 2 3 4 5 6; do
        sleep 0.15
        su_shot "close-match-shot-$frame"
    done
    su_close
    su_expect_line "nb_vumps:3"
    su_expect_line "nb_ai:1"
}

# Escape menu and settings panel by mouse over a running match, back to the same turn; "Return to game"
# by keyboard; then the window closed in the settings opened from the match.
suite_options_from_match() {
    fc_write_config "$(printf "$SU_MATCH_CONFIG" 2)"
    su_start options-main
    su_click $SU_MENU_BAR
    su_park_mouse
    su_settle options-setup
    su_click $SU_SETUP_PLAY
    su_park_mouse
    su_wait_match options-turn
    local turns
    turns=$(fc_output_count "Now turn to team")
    fc_focus
    su_keys Escape
    su_shot options-escape-menu
    su_expect_differs options-turn options-escape-menu "500x300+150+150"
    su_click $SU_ESC_DOWN
    sleep 0.5
    su_shot options-escape-options-row
    su_click $SU_ESC_BAR
    su_park_mouse
    su_settle options-settings
    su_expect_panel_background
    # Sounds off, then the panel's "Quit" button.
    su_click 400 200
    su_click $SU_SETTINGS_QUIT
    su_park_mouse
    su_wait_pixel 109 509 "0,0,0" options-back 10
    [ "$(fc_output_count "Now turn to team")" = "$turns" ] || fc_fail "the turn changed while the settings were open"
    # The escape menu's first item only closes the menu.
    su_keys Escape Return
    sleep 0.5
    su_shot options-returned
    [ "$(su_pixel 109 509)" = "0,0,0" ] || fc_fail "'Return to game' did not give the match back"
    su_keys Escape Down Return
    su_park_mouse
    su_settle options-settings-again
    su_expect_panel_background
    [ "$(fc_output_count "Now turn to team")" = "$turns" ] || fc_fail "the turn changed"
    su_close
    su_expect_line "active_sounds:False"
    su_expect_line "nb_vumps:2"
}

su_last_selected() { grep -F " selected" "$FC_ROOT/stdout.txt" | tail -n1; }

# Alt+Up through the weapons to the White Flag, then Return; false when the human turn was over first.
su_hoist_white_flag() {
    local presses=0
    fc_focus
    until [ "$(su_last_selected)" = "* Message * : White Flag selected" ]; do
        [ $presses -lt 16 ] || fc_fail "Alt+Up never selected the White Flag"
        fc_key alt+Up
        sleep 0.3
        presses=$((presses + 1))
    done
    su_shot end-white-flag
    fc_key Return
    local waited=0
    until grep -qF "You really are a L-O-S-E-R!" "$FC_ROOT/stdout.txt"; do
        grep -qF "Now turn to team 2" "$FC_ROOT/stdout.txt" && return 1
        [ $waited -lt 100 ] || fc_fail "the White Flag did not go up within 10 s"
        sleep 0.1
        waited=$((waited + 1))
    done
}

# One Vump a team; the human team hoists the White Flag on its first turn, so the computer's team wins.
suite_match_to_its_end() {
    fc_write_config "$(printf "$SU_MATCH_CONFIG" 1)"
    su_start end-main
    su_keys Return Return
    su_wait_match end-turn
    local try
    for try in 1 2 3; do
        su_hoist_white_flag && break
        # A hard landing may have ended the human turn before the flag went up: wait for the next one.
        [ $try -lt 3 ] || fc_fail "the White Flag was never hoisted"
        fc_wait_output "Now turn to team 1" 90 "$(fc_output_count "Now turn to team 1")"
        su_wait_pixel 109 509 "0,0,0" end-turn 20
    done
    su_wait_statistics end-statistics 30
    su_expect_no_award 0
    su_expect_award 1
    # The flag's death is team 1's own: its deaths and suicides bars are full, team 2's deaths bar is empty.
    su_expect_pixels "150,0,0" 120,107 680,107
    su_expect_pixels "0,0,150" 120,139 680,139
    su_expect_pixels "0,0,0" 120,282 680,282
    su_click $SU_STATS_BUTTON
    su_park_mouse
    su_wait_same end-main end-main-again 10
    fc_key_until_exit Escape
    fc_expect_status 0
    su_no_misuse
}

# "Quit game" chosen by mouse: the statistics count the match but hand out no award.
suite_quit_game_no_award() {
    fc_write_config "$(printf "$SU_MATCH_CONFIG" 1)"
    su_start quit-main
    su_keys Return Return
    su_wait_match quit-turn
    fc_focus
    su_keys Escape
    su_click $SU_ESC_DOWN
    sleep 0.4
    su_click $SU_ESC_DOWN
    sleep 0.4
    su_shot quit-escape-quit-row
    su_click $SU_ESC_BAR
    su_park_mouse
    su_wait_statistics quit-statistics 15
    su_expect_no_award 0
    su_expect_no_award 1
    su_expect_pixels "0,0,0" 120,107 120,282
    su_close
    su_expect_line "nb_vumps:1"
}

if [ -d "$E2E_DATA" ]; then
    fc_case "suite: front end by mouse, the Quit item clicked" suite_front_by_mouse
    fc_case "suite: the Quit item by keyboard" suite_quit_item_by_keyboard
    fc_case "suite: closing the window in the settings" suite_close_in_settings
    fc_case "suite: closing the window in the credits" suite_close_in_credits
    fc_case "suite: closing the window in a match, an explosion under way" suite_close_in_match
    fc_case "suite: Options from the match by mouse, back to the same turn, closed in the settings" suite_options_from_match
    fc_case "suite: a match against the computer to its end, with the award" suite_match_to_its_end
    fc_case "suite: Quit game by mouse, statistics without award, closed there" suite_quit_game_no_award
fi
