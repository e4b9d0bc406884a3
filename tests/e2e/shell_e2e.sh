# SPDX-License-Identifier: GPL-3.0-or-later
# The window, the first screen, leaving it, and the settings file written at the end.
# Escape leaves the first screen, the plain picture screen and the main menu alike.

shell_caption_and_size() {
    fc_write_config 'resolution:1280 x 720\r\n'
    fc_start_game
    fc_wait_window
    fc_log "     window after $FC_WINDOW_MS ms"
    fc_expect_caption
    fc_expect_window_size 1280 720
    if [ -e "$FC_DIR/data/other-images/mainmenu-bg.png" ]; then
        eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
        fc_wait_picture $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
        fc_log "     first screen drawn after $FC_PICTURE_MS ms"
        fc_screenshot shell-first-screen
        [ "$(fc_shot_colours)" -gt 16 ] || fc_fail "the first screen shows no picture"
    else
        sleep 1
        fc_screenshot shell-first-screen
    fi
    fc_key_until_exit Escape
    fc_expect_status 0
}

shell_escape_writes_defaults() {
    fc_start_game
    fc_wait_window
    fc_expect_window_size 800 600
    fc_key_until_exit Escape
    fc_expect_status 0
    [ "$(grep -c $'\r$' "$FC_DIR/config.txt")" = 16 ] || fc_fail "config.txt does not hold 16 CR LF lines"
    fc_expect_config "$FC_DEFAULT_CONFIG"
}

shell_edge_values_written_back() {
    fc_write_config 'active_music:FALSE\nactive_sounds:False\r\nfullscreen:true\nscrolling:True\r\nresolution:1024x768\nresolution:1024 x 600\nNb_teams:1\nnb_teams: 3\nnb_vumps:1000\nnb_ai:5\nnb_ai:2\nnb_explosifs:lots\ngame_map:my:map.png\ngame_background:\nnet_server: 10.0.0.1 \nnet_port:$10000\ncolour:blue\nno colon at all\n\r\r\n nb_vumps:2\nnb_teams:3 \nnb_teams:2\nnb_ai:2'
    fc_start_game
    fc_wait_window
    fc_expect_window_size 1024 600
    fc_key_until_exit Escape
    fc_expect_status 0
    fc_expect_config 'active_music:True\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:True\r\nresolution:1024 x 600\r\nnb_teams:2\r\nnb_vumps:300\r\nnb_ai:2\r\nnb_explosifs:10\r\ngame_map:my:map.png\r\ngame_background:\r\nnet_server: 10.0.0.1 \r\nnet_port:65535\r\nai_level_2:2\r\nai_level_3:2\r\nai_level_4:2\r\n'
}

# The folder refuses new files: the program must stop with an error report and keep the old file.
shell_unwritable_folder() {
    fc_write_config 'nb_teams:2\r\nnb_vumps:9\r\n'
    cp "$FC_DIR/config.txt" "$FC_ROOT/old-config.txt"
    fc_make_folder_unwritable
    fc_start_game
    fc_wait_window
    fc_key_until_exit Escape
    [ "$FC_STATUS" != 0 ] || fc_fail "exit status 0 although config.txt could not be written"
    grep -q "config.txt" "$FC_ROOT/stdout.txt" || fc_fail "no error report on standard output"
    cmp -s "$FC_DIR/config.txt" "$FC_ROOT/old-config.txt" || fc_fail "the old config.txt was changed"
    [ ! -e "$FC_DIR/config.txt.tmp" ] || fc_fail "a temporary file was left"
    fc_log "     status $FC_STATUS: $(grep config.txt "$FC_ROOT/stdout.txt")"
}

# A settings file that exists but cannot be read stops the program at once with an error report.
shell_unreadable_config() {
    ln -s config.txt "$FC_DIR/config.txt"  # a link to itself: there, but never readable
    fc_start_game
    fc_wait_exit
    [ "$FC_STATUS" != 0 ] || fc_fail "exit status 0 although config.txt could not be read"
    grep -q "config.txt could not be read" "$FC_ROOT/stdout.txt" || fc_fail "no error report on standard output"
    [ -L "$FC_DIR/config.txt" ] || fc_fail "config.txt was replaced"
}

# Without a window manager, closing the window is SIGTERM, which SDL turns into its quit event.
shell_close_window() {
    fc_write_config 'nb_vumps:12\r\n'
    fc_start_game
    fc_wait_window
    sleep 0.5
    fc_stop
    fc_wait_exit
    fc_expect_status 0
    grep -q $'^nb_vumps:12\r$' "$FC_DIR/config.txt" || fc_fail "config.txt not written on close"
}

# On a desktop of 1280 x 1024, a window of 1600 x 900 would run off the right edge: the window opens at
# 1280 x 960, the largest size of the table that fits, a line says so, and the setting stays.
shell_window_fits_desktop() {
    fc_write_config 'resolution:1600 x 900\r\n'
    fc_start_game
    fc_wait_window
    fc_expect_window_size 1280 960
    fc_wait_output "does not fit the desktop of 1280 x 1024: it opens at 1280 x 960" 5
    fc_log "     $(grep -F "does not fit" "$FC_ROOT/stdout.txt")"
    fc_key_until_exit Escape
    fc_expect_status 0
    grep -qx $'resolution:1600 x 900\r' "$FC_DIR/config.txt" || fc_fail "the chosen resolution was not kept"
}

# Full screen switched on, then off again in the settings, under a real window manager: the pointer must
# still move the drawn cursor and the clicks still reach the main menu (its down arrow twice from
# "Settings" to "Quit", then the highlighted row, which ends the game).
shell_mouse_after_full_screen() {
    fc_start_wm
    fc_start_game
    fc_wait_window
    fc_wait_first_picture
    local step width
    for step in on off; do
        fc_focus
        fc_wait_still
        # From the main menu into the settings, along to Fullscreen, switched, and back.
        [ $step = on ] && fc_key_seen Down
        for key in Return Right Right Return Escape; do
            fc_key_seen $key
        done
        width=800
        [ $step = on ] && width=2048
        shell_wait_window_width $width || fc_fail "full screen $step: the window is ${WIDTH}x$HEIGHT, not $width wide"
        fc_log "     full screen $step: window ${WIDTH}x$HEIGHT"
    done
    fc_expect_window_size 800 600
    fc_focus
    fc_wait_still
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    local square="20x20+$((X + 100))+$((Y + 100))" before
    # The cursor away from the square at 100, 100; then in it; then away again.
    xdotool mousemove --window "$FC_WIN" 300 160 || fc_fail "cannot move the pointer"
    fc_wait_still
    fc_screenshot shell-cursor-away
    shell_move_pointer 100 100 shell-cursor-at-100 "$E2E_OUT/shell-cursor-away.png" "$square"
    shell_move_pointer 300 160 shell-cursor-at-300 "$E2E_OUT/shell-cursor-at-100.png" "$square"
    for point in "480 535" "480 535"; do
        before=$(fc_window_sum)
        fc_click $point
        fc_wait_change "$before"
        fc_wait_still
    done
    fc_click 480 350
    fc_wait_exit
    fc_expect_status 0
    grep -qx $'fullscreen:False\r' "$FC_DIR/config.txt" || fc_fail "full screen is not off in config.txt"
}

# Waits until the game's window (full screen makes a new one) is the given width; sets FC_WIN, WIDTH, HEIGHT.
shell_wait_window_width() {
    local deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    while :; do
        FC_WIN=$(xdotool search --onlyvisible --name "^Fracassor - il va y avoir" 2>/dev/null | head -n1)
        WIDTH=
        [ -n "$FC_WIN" ] && eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
        [ "$WIDTH" = "$1" ] && return 0
        [ "$(fc_now_ms)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Moves the pointer, then takes screenshots until the square differs from the one of the given
# screenshot: the drawn cursor came into the square, or left it.
shell_move_pointer() {
    local x=$1 y=$2 shot=$3 reference=$4 square=$5 deadline=$(($(fc_now_ms) + FC_WAIT_WINDOW_S * 1000))
    xdotool mousemove --window "$FC_WIN" "$x" "$y" || fc_fail "cannot move the pointer to $x,$y"
    while :; do
        fc_screenshot "$shot"
        [ "$(compare -metric AE -crop "$square" "$reference" "$FC_SHOT" null: 2>&1)" != 0 ] && return 0
        [ "$(fc_now_ms)" -lt "$deadline" ] || fc_fail "the drawn cursor did not follow the pointer to $x,$y"
    done
}

fc_case "window caption and configured size" shell_caption_and_size
fc_case "Escape exits 0 and writes the defaults" shell_escape_writes_defaults
fc_case "edge values come back as defined" shell_edge_values_written_back
fc_case "unwritable folder: error, old file kept" shell_unwritable_folder
fc_case "unreadable settings file: error at start" shell_unreadable_config
fc_case "closing the window exits 0" shell_close_window
FC_SCREEN=1280x1024x24 fc_case "a window larger than the desktop opens at the largest size that fits" shell_window_fits_desktop
fc_case "full screen on and off under a window manager: the mouse still works" shell_mouse_after_full_screen
