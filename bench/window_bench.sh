#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs window_bench in a real X window under its own Xvfb: every scenario, RUNS times (3 by default),
# on the stock map and on a large terrain. The large terrain is the first shipped terrain of at least
# 4096 x 3072; without one, a scratch copy of the data folder gets the stock terrain stretched to that
# size. WINDOW_BENCH_SECONDS (20) is the measured time of each run; SDL_RENDER_DRIVER=opengl takes the
# fallback present path. Usage: bench/window_bench.sh BUILD_FOLDER
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-3}
work=$(mktemp -d "${TMPDIR:-/tmp}/fracassor-window-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT

big=
for map in "$build"/data/maps/fore_*.png; do
    size=$(identify -format '%w %h' "$map" 2>/dev/null || echo "0 0")
    if [ "${size% *}" -ge 4096 ] && [ "${size#* }" -ge 3072 ]; then big=$(basename "$map"); break; fi
done
mkdir "$work/data"
for entry in "$build"/data/*; do [ "$(basename "$entry")" = maps ] || ln -s "$(readlink -f "$entry")" "$work/data/"; done
mkdir "$work/data/maps"
for map in "$build"/data/maps/*; do ln -s "$(readlink -f "$map")" "$work/data/maps/"; done
if [ -z "$big" ]; then
    big=fore_stretched_basic.png
    convert "$build/data/maps/fore_basic.png" -resize '4096x3072!' "$work/data/maps/$big"
fi

cd "$work"
for run in $(seq "$runs"); do
    echo "-- run $run"
    for scenario in busy-1080 busy-1536 big-1080 crowd-1080 load-1080; do
        xvfb-run -a -s "-screen 0 2048x1536x24 -nolisten tcp" env -u SDL_VIDEODRIVER \
            "$build/window_bench" "$scenario" "$big" | grep -v '^\* Message \* :' || exit 1
    done
done
