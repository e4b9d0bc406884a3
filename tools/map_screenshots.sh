#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes docs/screenshots/maps/: a match on every terrain of data/maps, on the background made for it,
# in the real program at 1920 x 1080 under Xvfb, after a few explosions (the player's own rockets fired
# into the ground beside its Vump, the computer teams' shots in between), kept as a JPEG of the whole
# window. terrains.sha256 there records the terrain each screenshot was taken of; every run ends by
# naming the screenshots that are older than their terrain (or missing), and --check does only that.
# Usage: tools/map_screenshots.sh [path-to-fracassor] [terrain-name...]
#        tools/map_screenshots.sh --check
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/docs/screenshots/maps
record=$out/terrains.sha256

# Names each terrain of data/maps whose screenshot is missing or was taken of another terrain image;
# fails when there is one.
check_screenshots() {
    local f n stale=0
    for f in "$root"/data/maps/fore_*.png; do
        n=$(basename "$f" .png)
        n=${n#fore_}
        if [ ! -f "$out/$n.jpg" ]; then
            echo "docs/screenshots/maps/$n.jpg is missing: retake it (tools/map_screenshots.sh build/fracassor $n)"
            stale=1
        elif ! grep -qxF "$(sha256sum <"$f" | cut -d' ' -f1)  fore_$n.png" "$record" 2>/dev/null; then
            echo "docs/screenshots/maps/$n.jpg is older than data/maps/fore_$n.png: retake it (tools/map_screenshots.sh build/fracassor $n)"
            stale=1
        fi
    done
    [ "$stale" = 0 ] && echo "docs/screenshots/maps: every screenshot shows its terrain as shipped"
    return "$stale"
}

# Notes that the screenshot of the terrain was taken of the terrain image as it is now.
record_screenshot() {
    local entry
    entry="$(sha256sum <"$root/data/maps/fore_$1.png" | cut -d' ' -f1)  fore_$1.png"
    { grep -vF "  fore_$1.png" "$record" 2>/dev/null; echo "$entry"; } | sort -k2 >"$record.new" && mv "$record.new" "$record"
}

if [ "${1:-}" = --check ]; then
    check_screenshots
    exit
fi

E2E_BIN=$(realpath "${1:-$root/build/fracassor}")
shift $(($# > 0 ? 1 : 0))
E2E_DATA=$root/data
E2E_OUT=$(mktemp -d "${TMPDIR:-/tmp}/fracassor-maps-XXXXXX")
mkdir -p "$out"
# shellcheck source=../tests/e2e/lib.sh
. "$root/tests/e2e/lib.sh"

# The background each terrain is shown on: the four made for a terrain carry its name.
background_for() {
    case $1 in
    desert | canyon) echo desert ;;
    peaks | glacier) echo peaks ;;
    volcano) echo volcano ;;
    caves) echo caves ;;
    mine) echo night ;;
    ruins | arena | skyisles) echo sunset ;;
    *) echo day ;;
    esac
}

W=1920 H=1080

# The player's turn: turn the aim down by the given steps, charge a little and fire. When the player's
# team has no turn any more (its Vumps are gone), the shot is left out.
fire_down() {
    local waited=0
    until [ "$(fc_output_count "Now turn to team 1")" -gt "$1" ]; do
        [ $waited -lt 900 ] && fc_game_running || return 0
        sleep 0.1
        waited=$((waited + 1))
    done
    sleep 2
    fc_focus
    xdotool key --delay 60 $(printf 'Down %.0s' $(seq "$2"))
    xdotool keydown Return
    sleep 0.4
    xdotool keyup Return
}

map_match() {
    fc_write_config "$(printf 'active_music:False\r\nactive_sounds:False\r\nfullscreen:False\r\nscrolling:False\r\nresolution:%s x %s\r\nnb_teams:3\r\nnb_vumps:3\r\nnb_ai:2\r\nnb_explosifs:4\r\ngame_map:fore_%s.png\r\ngame_background:back_%s.png\r\n' \
        "$W" "$H" "$MAP" "$(background_for "$MAP")")"
    fc_start_game
    fc_play_from_menu "$W" "$H"
    fc_wait_output "Bazooka selected" 30
    fire_down 0 6
    fire_down 1 3
    sleep 3
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    import -window root -crop "${W}x${H}+${X}+${Y}" +repage -quality 82 "$out/$MAP.jpg" || fc_fail "no screenshot"
    record_screenshot "$MAP"
    fc_stop
}

fc_each_terrain "map" map_match "$@"
fc_log "map screenshots: $FC_PASSED taken, $FC_FAILED failed, in $out"
rm -rf "$E2E_OUT"
check_screenshots
[ "$FC_FAILED" -eq 0 ]
