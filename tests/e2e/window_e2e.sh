# SPDX-License-Identifier: GPL-3.0-or-later
# The window shows exactly what the game drew: window_check (built beside the program, in tests/) plays
# a busy match and stops after partial frames, a whole frame, an expose, the escape menu, a new video
# mode and full screen on and off; at each stop a screenshot of the window must match the screen surface
# pixel for pixel; a window made larger from outside, which shows the screen scaled, is looked at. Once
# the default way (the changed parts copied into the window, which falls back for the scaled window only), once with a renderer
# chosen by the player, where sdl12-compat presents the whole window throughout; a fallback is said once.

WINDOW_CHECK=$(dirname "$E2E_BIN")/tests/window_check
WINDOW_CONFIG='active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:1280 x 720\r\nnb_teams:4\r\nnb_vumps:7\r\nnb_ai:3\r\nnb_explosifs:10\r\ngame_map:fore_basic.png\r\ngame_background:back_day.png\r\n'
WINDOW_FALLBACK="The window is presented through sdl12-compat"

# Answers one request of window_check: compares the window with the surface, or unmaps and maps it.
window_answer() {
    local what=$1 name=$2 tag=$3 win shot size diff
    win=$(xdotool search --onlyvisible --name "^Fracassor - il va y avoir" 2>/dev/null | head -n1)
    [ -n "$win" ] || fc_fail "no window at $name"
    if [ "$what" = expose ]; then
        xdotool windowunmap --sync "$win" && xdotool windowmap --sync "$win" || fc_fail "cannot unmap and map the window"
        sleep 0.3
        fc_screenshot "window-$tag-$name"
    elif [ "$what" = resize ]; then
        xdotool windowsize --sync "$win" 1600 900 || fc_fail "cannot resize the window"
        sleep 0.3
    elif [ "$what" = look ]; then
        fc_screenshot "window-$tag-$name"
        [ "$(convert "$FC_SHOT" -format %k info:)" -gt 16 ] || fc_fail "the window shows no picture at $name"
    else
        shot="$E2E_OUT/window-$tag-$name.png"
        import -window "$win" "$shot" || fc_fail "cannot take a screenshot at $name"
        # Without a window manager a full-screen window keeps its place, partly off the X screen: the
        # part on the screen is compared.
        size=$(identify -format '%wx%h' "$shot")
        diff=$(convert "$FC_ROOT/checks/$name.bmp" -crop "$size+0+0" +repage png:- | compare -metric AE - "$shot" null: 2>&1)
        [ "$diff" = 0 ] || fc_fail "at $name the window differs from the screen surface: $diff"
        fc_log "     $name: $size of $(identify -format '%wx%h' "$FC_ROOT/checks/$name.bmp"), 0 pixels differ"
    fi
    touch "$FC_ROOT/checks/$name.done"
}

window_play() {
    local tag=$1 handled=0 waited=0 requests
    shift
    [ -x "$WINDOW_CHECK" ] || fc_fail "no window_check at $WINDOW_CHECK"
    fc_write_config "$WINDOW_CONFIG"
    mkdir "$FC_ROOT/checks"
    (cd "$FC_DIR" && exec env SDL_AUDIODRIVER=dummy "$@" "$WINDOW_CHECK" "$FC_ROOT/checks" \
        >"$FC_ROOT/stdout.txt" 2>"$FC_ROOT/stderr.txt") &
    FC_GAME_PID=$!
    while :; do
        mapfile -t requests < <(grep -E '^(check|expose|resize|look) ' "$FC_ROOT/stdout.txt" 2>/dev/null)
        if [ "${#requests[@]}" -gt "$handled" ]; then
            # shellcheck disable=SC2086
            window_answer ${requests[$handled]} "$tag"
            handled=$((handled + 1))
            waited=0
            continue
        fi
        fc_game_running || break
        [ $waited -lt 1200 ] || fc_fail "window_check asked nothing for 60 s"
        sleep 0.05
        waited=$((waited + 1))
    done
    wait "$FC_GAME_PID"
    FC_STATUS=$?
    grep -q '^all checked' "$FC_ROOT/stdout.txt" || fc_fail "window_check stopped early"
    fc_expect_status 0
    [ "$handled" -ge 23 ] || fc_fail "only $handled stops"
}

# The one line of the fallback holds the reason given.
window_expect_fallback() {
    [ "$(fc_output_count "$WINDOW_FALLBACK")" = 1 ] || fc_fail "the fallback was not said once: $(grep -F "$WINDOW_FALLBACK" "$FC_ROOT/stdout.txt")"
    grep -F "$WINDOW_FALLBACK" "$FC_ROOT/stdout.txt" | grep -qF "$1" || fc_fail "the fallback does not say '$1'"
    fc_log "     $(grep -F "$WINDOW_FALLBACK" "$FC_ROOT/stdout.txt")"
}

# Only the scaled window falls back.
window_direct() {
    window_play direct
    window_expect_fallback "the window is scaled"
}

window_other_renderer() {
    window_play opengl SDL_RENDER_DRIVER=opengl
    window_expect_fallback "the renderer is opengl"
}

fc_case "the window shows exactly the screen" window_direct
fc_case "with another renderer the window shows the same" window_other_renderer
