#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs tests/e2e/*_e2e.sh scenario files against the real program, each case under its own Xvfb.
# Usage: run.sh <path-to-fracassor> <output-folder> [scenario-file...]
# With no scenario file given, every one runs, one after another. E2E_CASE, an extended regular
# expression, keeps only the cases whose scenario file name or case name it matches.
set -u
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 2 ] || { echo "usage: $0 <path-to-fracassor> <output-folder> [scenario-file...]" >&2; exit 2; }
E2E_BIN=$(realpath "$1")
mkdir -p "$2"
E2E_OUT=$(realpath "$2")
shift 2
E2E_DATA=${E2E_DATA:-$(realpath -m "$(dirname "$E2E_BIN")/data")}
[ -x "$E2E_BIN" ] || { echo "no program at $E2E_BIN" >&2; exit 2; }
for tool in Xvfb xdotool import convert xprop; do
    command -v "$tool" >/dev/null || { echo "missing $tool (run make setup)" >&2; exit 2; }
done
# shellcheck source=lib.sh
. "$here/lib.sh"
[ -d "$E2E_DATA" ] || fc_log "note: no data folder at $E2E_DATA; the game runs with empty images"

scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=("$here"/*_e2e.sh)
for scenario in "${scenarios[@]}"; do
    FC_SCENARIO=$(basename "$scenario")
    fc_log "== $FC_SCENARIO"
    # shellcheck source=/dev/null
    . "$scenario"
done
fc_log "e2e: $FC_PASSED passed, $FC_FAILED failed; screenshots in $E2E_OUT"
if [ -n "${E2E_CASE:-}" ] && [ $((FC_PASSED + FC_FAILED)) -eq 0 ]; then
    fc_log "e2e: no case here matches '$E2E_CASE'"
    exit 0
fi
[ "$FC_FAILED" -eq 0 ] && [ "$FC_PASSED" -gt 0 ]
