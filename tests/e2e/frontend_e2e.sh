# SPDX-License-Identifier: GPL-3.0-or-later
# The front end in the real window: the main menu into every screen and back, the settings panel
# (toggles, resolution, the window re-opened at the new size), the match set-up panel (numbers, map
# lists, the preview), the credits to their end, and a match's road to the statistics and back.
# Keys and clicks go to an 800 x 600 window; the main menu's picture after each return is compared with
# its picture before leaving, so "back in the main menu" is seen, not assumed.

# After each key or click, the picture still while the game runs this many of fc_wait_still's counts: a
# menu list takes no key while it scrolls (3 steps of 50 ms), and without data it scrolls unseen, so the
# count must outlast the scroll itself (24 counts are at least 12 frames, 200 ms).
FE_STILL=24

# The game started, its first picture drawn, the logo come to rest, the mouse parked in a corner. The
# picture is looked for at the window's centre, or that far off it (the centre of the main menu is its
# black list, which a larger window shows without the loading picture first).
fe_start() {
    fc_start_game
    fc_wait_window
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    fc_wait_picture $((X + WIDTH / 2 + ${1:-0})) $((Y + HEIGHT / 2 + ${2:-0}))
    fc_focus
    fe_park_mouse
    # The logo swings in for a second, moving a pixel only every few frames at its end.
    fc_wait_still 64
}

fe_park_mouse() { xdotool mousemove --window "$FC_WIN" 5 5 || fc_fail "cannot move the mouse"; }

fe_keys() {
    local k
    for k in "$@"; do
        fc_key "$k"
        fc_wait_still "$FE_STILL"
    done
}

# As fe_keys, in a match, whose water never stands still: each key gets the same counts of play instead.
fe_keys_playing() {
    local k
    for k in "$@"; do
        fc_key "$k"
        fc_wait_frames "$FE_STILL"
    done
}

fe_click() {
    fc_click "$1" "$2" "${3:-1}"
    fc_wait_still "$FE_STILL"
}

# A screenshot of the window alone, once the picture is still for the given counts (24 by default), or at
# once ("now": a match never stands still).
fe_shot() {
    [ "${2:-}" = now ] || fc_wait_still "${2:-$FE_STILL}"
    fc_game_running || fc_fail "the program ended before the screenshot $1"
    timeout 20 import -window "$FC_WIN" "$E2E_OUT/$1.png" || fc_fail "cannot take the screenshot $1"
    FC_SHOT="$E2E_OUT/$1.png"
}

# A screenshot once a fade has ended: Return skips a credits slide only once it has faded in, and the fade
# stands still for a world step between its own steps.
fe_shot_still() { fe_shot "$1" 30; }

fe_size() { identify -format '%wx%h' "$E2E_OUT/$1.png"; }

# Number of pixels that differ between two screenshots, optionally within a crop geometry.
fe_diff() {
    local a="$E2E_OUT/$1.png" b="$E2E_OUT/$2.png" crop=${3:-}
    if [ -n "$crop" ]; then
        convert "$a" -crop "$crop" +repage "$FC_ROOT/crop-a.png" && convert "$b" -crop "$crop" +repage "$FC_ROOT/crop-b.png" ||
            fc_fail "cannot crop $1 and $2"
        a=$FC_ROOT/crop-a.png
        b=$FC_ROOT/crop-b.png
    fi
    local d
    d=$(compare -metric AE "$a" "$b" null: 2>&1)
    case "$d" in ''|*[!0-9]*) fc_fail "cannot compare $1 and $2: $d" ;; esac
    printf '%s' "$d"
}

fe_expect_same() {
    local d
    d=$(fe_diff "$@") || fc_fail "no comparison of $1 and $2"
    [ "$d" = 0 ] || fc_fail "$2 differs from $1 by $d pixels${3:+ in $3}"
}

fe_expect_differs() {
    local d
    d=$(fe_diff "$@") || fc_fail "no comparison of $1 and $2"
    [ "$d" != 0 ] || fc_fail "$2 is the same as $1${3:+ in $3}"
}

fe_expect_colourful() {
    [ "$(convert "$FC_SHOT" -format %k info:)" -gt 64 ] || fc_fail "$(basename "$FC_SHOT") shows no picture"
}

fe_expect_line() { grep -q "^$1"$'\r$' "$FC_DIR/config.txt" || fc_fail "config.txt lacks '$1'"; }

fe_quit() {
    fc_key Escape
    fc_wait_exit
    fc_expect_status 0
}

# Main menu rows, in window coordinates: the highlighted row and the arrows of the list.
FE_MENU_BAR="480 350"
FE_MENU_UP="480 265"
FE_MENU_DOWN="480 535"

front_walk_every_screen() {
    fe_start
    fe_shot front-main
    fe_expect_colourful
    fe_keys Down
    fe_shot front-main-settings-row
    fe_keys Return
    fe_shot front-settings
    fe_expect_colourful
    fe_expect_differs front-main-settings-row front-settings
    fe_keys Escape
    fe_shot front-main-after-settings
    fe_expect_same front-main-settings-row front-main-after-settings
    fe_keys Up
    fe_shot front-main-again
    fe_expect_same front-main front-main-again
    fe_keys Return
    fe_shot front-setup
    fe_expect_colourful
    fe_expect_differs front-settings front-setup
    fe_keys Escape
    fe_shot front-main-after-setup
    fe_expect_same front-main front-main-after-setup
    fe_keys Down Down
    fe_shot front-main-credits-row
    fe_keys Return
    fe_shot front-credits
    fe_expect_differs front-main-credits-row front-credits
    fe_keys Escape
    fe_shot front-main-after-credits
    fe_expect_same front-main-credits-row front-main-after-credits
    fe_quit
    fc_expect_config "$FC_DEFAULT_CONFIG"
}

front_menu_by_mouse() {
    fe_start
    fe_shot front-mouse-main
    fe_click $FE_MENU_DOWN
    fe_click $FE_MENU_DOWN
    fe_click $FE_MENU_UP
    # Settings is highlighted now; a click on its row opens the panel.
    fe_click $FE_MENU_BAR
    fe_shot front-mouse-settings
    fe_expect_differs front-mouse-main front-mouse-settings
    # The Sounds toggle, then the panel's Quit button.
    fe_click 400 200
    fe_click 675 526
    fe_park_mouse
    fe_shot front-mouse-main-again
    fe_expect_differs front-mouse-main front-mouse-main-again "520x300+140+250"
    fe_quit
    fe_expect_line "active_sounds:False"
    fe_expect_line "active_music:True"
}

front_settings_resolution_and_music() {
    fe_start
    fe_keys Down Return
    fe_shot front-settings-before
    # Music off, then along to the resolution list and one step down.
    fe_keys Return Right Right Right Right Down
    fe_shot front-settings-after
    fe_expect_differs front-settings-before front-settings-after
    fe_keys Escape
    fc_expect_window_size 1024 600
    fe_shot front-main-1024x600
    [ "$(fe_size front-main-1024x600)" = 1024x600 ] || fc_fail "window not re-opened at 1024 x 600"
    fe_expect_colourful
    fe_quit
    fe_expect_line "active_music:False"
    fe_expect_line "resolution:1024 x 600"
    fe_expect_line "fullscreen:False"
}

front_settings_fullscreen() {
    fe_start
    fe_keys Down Return Right Right Return
    fe_shot front-settings-fullscreen
    fe_keys Escape
    fc_wait_still 30
    fc_focus
    fe_quit
    fe_expect_line "fullscreen:True"
    fe_expect_line "active_music:True"
}

FE_PREVIEW="200x150+532+137"

front_setup_panel() {
    fe_start
    fe_keys Return
    fe_shot front-setup-first
    # Background list one down: the preview changes.
    fe_keys Down
    fe_shot front-setup-background
    fe_expect_differs front-setup-first front-setup-background "$FE_PREVIEW"
    # Terrain list one down: the preview changes again.
    fe_keys Right Down
    fe_shot front-setup-terrain
    fe_expect_differs front-setup-background front-setup-terrain "$FE_PREVIEW"
    # Teams 4 -> 3; Vumps 7 + 2 (keys) + 10 (a right click on More); AI up to its ceiling of 2; boxes +10.
    fe_keys Right Right Down Right Up Up
    fe_click 300 357 3
    fe_keys Right Up Up Up Up
    fc_focus
    fe_keys Right
    # Control held across frames, as a hand holds it.
    xdotool keydown ctrl || fc_fail "cannot hold Control"
    fc_wait_frames 12
    xdotool key Up || fc_fail "cannot send Up"
    fc_wait_frames 12
    xdotool keyup ctrl || fc_fail "cannot release Control"
    fe_shot front-setup-numbers
    fe_expect_differs front-setup-terrain front-setup-numbers "700x79+50+320"
    fe_keys Escape
    fe_quit
    fe_expect_line "nb_teams:3"
    fe_expect_line "nb_vumps:19"
    fe_expect_line "nb_ai:2"
    fe_expect_line "nb_explosifs:10"
    # one down from day and basic in the lists, sorted by name
    fe_expect_line "game_background:back_desert.png"
    fe_expect_line "game_map:fore_beach.png"
}

# The computer's levels: AI up to 2 makes teams 3 and 4 the computer's; team 2, the player's, takes no
# level; team 3 goes up to 5 (keys, then a click on its upper arrow), team 4 down to 1. Moving the terrain
# list on to caves brings the caves background. Then the same panel at 1920 x 1080, caves reached the
# same way. Both pictures are kept for a look.
FE_LEVEL3_UP="350 415"

front_setup_levels() {
    fe_start
    fe_keys Return
    fe_keys Right Right Right Right Right Up Up Right Right Up Right Up Up
    fe_click $FE_LEVEL3_UP
    fc_focus
    fe_keys Right Down
    # From basic on to beach, canyon and caves.
    fe_keys Left Left Left Left Left Left Left Left Down Down Down
    fe_shot_still front-setup-levels-800
    fe_expect_colourful
    fe_keys Escape
    fe_quit
    fe_expect_line "nb_ai:2"
    fe_expect_line "ai_level_2:2"
    fe_expect_line "ai_level_3:5"
    fe_expect_line "ai_level_4:1"
    fe_expect_line "game_map:fore_caves.png"
    fe_expect_line "game_background:back_caves.png"
    fc_write_config 'resolution:1920 x 1080\r\nnb_ai:2\r\nai_level_3:5\r\nai_level_4:1\r\n'
    # the sky above the main menu's logo
    fe_start -300 -250
    fe_keys Return Right Down Down Down
    fe_shot_still front-setup-levels-1920
    [ "$(fe_size front-setup-levels-1920)" = 1920x1080 ] || fc_fail "the panel is not at 1920 x 1080"
    fe_keys Escape
    fe_quit
    fe_expect_line "game_background:back_caves.png"
    fe_expect_line "ai_level_3:5"
}

front_credits_to_the_end() {
    fe_start
    fe_keys Down Down
    fe_shot front-credits-main
    fe_keys Return
    local frame
    for frame in 1 2 3 4 5; do
        fe_shot_still "front-credits-frame-$frame"
        fe_expect_colourful
        fe_keys Return
    done
    fe_shot_still front-credits-ended
    fe_expect_same front-credits-main front-credits-ended
    fe_quit
}

front_match_road_to_statistics() {
    fe_start
    fe_shot front-road-main
    fe_keys Return
    fc_key Return
    fc_wait_output "Bazooka selected" 30
    fc_wait_frames "$FE_STILL"
    fe_shot front-road-match now
    # The escape menu's "Quit game", acted upon at the next event (the key's release).
    fe_keys_playing Escape Down Down
    fc_key Return
    fe_shot front-road-statistics
    fe_expect_colourful
    fe_expect_differs front-road-match front-road-statistics
    fe_keys Escape
    fe_shot front-road-main-again
    fe_expect_same front-road-main front-road-main-again
    fe_quit
}

front_close_in_a_panel() {
    fe_start
    fe_keys Return Right Right Right Down
    fc_stop
    fc_wait_exit
    fc_expect_status 0
    fe_expect_line "nb_teams:3"
}

# A data folder of links to the real one, with an empty maps folder and a credits file of odd lines.
fe_odd_data() {
    rm -f "$FC_DIR/data"
    mkdir -p "$FC_DIR/data/maps" "$FC_DIR/data/credits"
    local d
    for d in "$E2E_DATA"/*; do
        case "$(basename "$d")" in maps|credits) ;; *) ln -s "$d" "$FC_DIR/data/$(basename "$d")" ;; esac
    done
    printf '#\n#Img\n#Img:../../etc/passwd\n#Title:a:b\r\n\n#Newframe\n#Newframe\n#Unknown:x\n\xff\xfe odd bytes\n#Newframe' \
        >"$FC_DIR/data/credits/credits.txt"
}

front_odd_data_never_crashes() {
    fe_odd_data
    fe_start
    fe_keys Return
    fe_shot front-odd-setup
    # Without maps the match cannot start: Return leaves the panel open.
    fe_keys Return Down Right Up
    fe_shot front-odd-setup-after
    fe_expect_same front-odd-setup front-odd-setup-after "200x150+550+125"
    fe_keys Escape Down Down Return
    fe_shot_still front-odd-credits
    fe_keys Return
    fc_wait_still 30
    fe_keys Return
    fe_shot_still front-odd-after-credits
    fe_quit
    grep -q "a match cannot start" "$FC_ROOT/stdout.txt" || fc_fail "no line about the missing maps"
    grep -q "cannot find first" "$FC_ROOT/stdout.txt" || fc_fail "no line about the empty maps folder"
}

front_no_data_at_all() {
    rm -f "$FC_DIR/data"
    fe_start_blind
    fe_keys Down Return Right Right Right Right Down Escape
    fe_keys Up Return Return Down Escape
    # Without a credits file the show ends by itself, back to the main menu.
    fe_keys Down Down Return
    fe_shot_still front-no-data-main
    fe_quit
    fe_expect_line "resolution:1024 x 600"
}

# The game's threads that run SDL's audio device.
fe_audio_threads() {
    local n=0 task
    for task in /proc/"$FC_GAME_PID"/task/*/comm; do
        grep -q '^SDLAudio' "$task" 2>/dev/null && n=$((n + 1))
    done
    printf '%s' "$n"
}

# The audio device opens and closes as the main menu is reached again: waits a while for the count.
fe_wait_audio_threads() {
    local deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    until [ "$(fe_audio_threads)" = "$1" ]; do
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "$(fe_audio_threads) audio threads $2, not $1"
        sleep 0.05
    done
}

fe_expect_audio_threads() {
    [ "$(fe_audio_threads)" = "$1" ] || fc_fail "$(fe_audio_threads) audio threads $2, not $1"
}

front_silence_closes_the_audio_device() {
    fe_start
    fe_expect_audio_threads 1 "with music and sounds on"
    # Music off and Sounds off, then back to the main menu, which keeps Settings highlighted.
    fe_keys Down Return Return Right Return Escape
    fe_wait_audio_threads 0 "with music and sounds off"
    fe_keys Return Right Return
    fe_shot front-settings-sounds-on
    fe_keys Escape
    fe_wait_audio_threads 1 "once the sounds are on again"
    fe_quit
    fe_expect_line "active_sounds:True"
    fe_expect_line "active_music:False"
}

# As fe_start, for a game that has no picture to wait for.
fe_start_blind() {
    fc_start_game
    fc_wait_window
    fc_wait_still 30
    fc_focus
    fe_park_mouse
    fc_wait_still 30
}

if [ -d "$E2E_DATA" ]; then
    fc_case "front: every screen from the main menu and back" front_walk_every_screen
    fc_case "front: the main menu and settings by mouse" front_menu_by_mouse
    fc_case "front: music and resolution, window re-opened" front_settings_resolution_and_music
    fc_case "front: full screen stored" front_settings_fullscreen
    fc_case "front: silence closes the audio device, a switch opens it again" front_silence_closes_the_audio_device
    fc_case "front: set-up numbers, map lists and preview" front_setup_panel
    fc_case "front: set-up levels per computer team, a terrain's own background" front_setup_levels
    fc_case "front: credits run to their end" front_credits_to_the_end
    fc_case "front: a match's road to the statistics and back" front_match_road_to_statistics
    fc_case "front: closing the window in a panel" front_close_in_a_panel
    fc_case "front: odd data (no maps, odd credits) never crashes" front_odd_data_never_crashes
fi
fc_case "front: no data at all" front_no_data_at_all
