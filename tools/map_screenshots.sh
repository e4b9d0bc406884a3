#!/usr/bin/env bash
# Retakes docs/screenshots/maps/: a match on every terrain of data/maps, on the background made for it,
# in the real program at 1920 x 1080 under Xvfb, after a few explosions (the player's own rockets fired
# into the ground beside its Vump, the computer teams' shots in between), kept at 960 x 540.
# Usage: tools/map_screenshots.sh [path-to-fracassor] [terrain-name...]
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
E2E_BIN=$(realpath "${1:-$root/build/fracassor}")
shift $(($# > 0 ? 1 : 0))
E2E_DATA=$root/data
E2E_OUT=$(mktemp -d "${TMPDIR:-/tmp}/fracassor-maps-XXXXXX")
out=$root/docs/screenshots/maps
mkdir -p "$out"
# shellcheck source=../tests/e2e/lib.sh
. "$root/tests/e2e/lib.sh"

# The background each terrain is shown on: the three made for a terrain carry its name.
background_for() {
    case $1 in
    desert | canyon) echo desert ;;
    peaks | glacier) echo peaks ;;
    volcano) echo volcano ;;
    caves | mine) echo night ;;
    ruins | arena | skyisles) echo sunset ;;
    *) echo day ;;
    esac
}

W=1920 H=1080

# The player's turn: turn the aim down by the given steps, charge a little and fire.
fire_down() {
    fc_wait_output "Now turn to team 1" 120 "$1"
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
    fc_wait_window
    sleep 1
    fc_focus
    fc_key Return
    sleep 1.5
    fc_click $(((W - 800) / 2 + 534)) $(((H - 600) / 2 + 524))
    fc_wait_output "Bazooka selected" 30
    fire_down 0 6
    fire_down 1 3
    sleep 3
    eval "$(xdotool getwindowgeometry --shell "$FC_WIN")"
    import -window root -crop "${W}x${H}+${X}+${Y}" +repage -resize 50% -quality 85 "$out/$MAP.jpg" || fc_fail "no screenshot"
    fc_stop
}

fc_each_terrain "map" map_match "$@"
fc_log "map screenshots: $FC_PASSED taken, $FC_FAILED failed, in $out"
rm -rf "$E2E_OUT"
[ "$FC_FAILED" -eq 0 ]
