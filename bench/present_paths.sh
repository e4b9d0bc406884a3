#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The busy match at 1920 x 1080 in a real window under Xvfb, once per way of presenting that the SDL2
# and sdl12-compat variables offer, RUNS times each (1 by default), so that the default can be chosen by
# figures. Before the figures, each way shows one frame drawn on a driven clock, and a screenshot of the
# window is compared pixel for pixel with what the game drew: a way of presenting must change nothing.
# Usage: bench/present_paths.sh BUILD_FOLDER
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
script=$(realpath "$0")
runs=${RUNS:-1}
variants=(
    "SDL_FRAMEBUFFER_ACCELERATION=1 SDL_RENDER_DRIVER=opengl"
    "SDL_FRAMEBUFFER_ACCELERATION=1 SDL_RENDER_DRIVER=opengles2"
    "SDL_FRAMEBUFFER_ACCELERATION=1 SDL_RENDER_DRIVER=software"
    "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=opengl"
    "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software"
    "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software SDL_RENDER_VSYNC=0 SDL12COMPAT_SYNC_TO_VBLANK=0"
    "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software SDL_RENDER_SCALE_QUALITY=linear"
    "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software SDL12COMPAT_ALLOW_THREADED_DRAWS=0"
)
# With --exact-frame (inside an X server, from the build folder): the pixels of the window that differ
# from the game's own screen, 0 when none.
if [ "${2:-}" = --exact-frame ]; then
    work=$(mktemp -d "${TMPDIR:-/tmp}/fracassor-exact-XXXXXX")
    trap 'rm -rf "$work"' EXIT
    ./window_bench exact "$work/drawn.bmp" >"$work/out.txt" &
    pid=$!
    waited=0
    while ! grep -q '^ready' "$work/out.txt" 2>/dev/null && [ $waited -lt 600 ]; do sleep 0.1; waited=$((waited + 1)); done
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name Fracassor | head -n1)")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$work/shown.png"
    wait $pid
    compare -metric AE "$work/drawn.bmp" "$work/shown.png" null: 2>&1
    exit 0
fi

cd "$build"
for run in $(seq "$runs"); do
    for v in "${variants[@]}"; do
        echo "-- $v"
        echo "   pixels of the window unlike the game's screen: $(xvfb-run -a -s "-screen 0 2048x1536x24 -nolisten tcp" \
            env -u SDL_VIDEODRIVER $v bash "$script" "$build" --exact-frame)"
        xvfb-run -a -s "-screen 0 2048x1536x24 -nolisten tcp" env -u SDL_VIDEODRIVER $v ./window_bench busy-1080 |
            grep -v '^\* Message \* :'
    done
done
