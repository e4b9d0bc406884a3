#!/bin/bash
# The busy match at 1920 x 1080 in a real window under Xvfb, once per way of presenting that the SDL2
# and sdl12-compat variables offer, RUNS times each (1 by default), so that the default can be chosen by
# figures. Usage: bench/present_paths.sh BUILD_FOLDER
set -uo pipefail
build=$(cd "${1:-build}" && pwd)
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
cd "$build"
for run in $(seq "$runs"); do
    for v in "${variants[@]}"; do
        echo "-- $v"
        xvfb-run -a -s "-screen 0 2048x1536x24 -nolisten tcp" env -u SDL_VIDEODRIVER $v ./window_bench busy-1080 |
            grep -v '^\* Message \* :'
    done
done
