#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every tests/e2e/*_e2e.sh scenario file against the real program under Xvfb.
# Usage: run.sh <path-to-fracassor> <output-folder>
set -u
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: $0 <path-to-fracassor> <output-folder>" >&2; exit 2; }
E2E_BIN=$(realpath "$1")
mkdir -p "$2"
E2E_OUT=$(realpath "$2")
E2E_DATA=${E2E_DATA:-$(realpath -m "$(dirname "$E2E_BIN")/data")}
[ -x "$E2E_BIN" ] || { echo "no program at $E2E_BIN" >&2; exit 2; }
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "missing $tool (run make setup)" >&2; exit 2; }
done
# shellcheck source=lib.sh
. "$here/lib.sh"
[ -d "$E2E_DATA" ] || fc_log "note: no data folder at $E2E_DATA; the game runs with empty images"

for scenario in "$here"/*_e2e.sh; do
    fc_log "== $(basename "$scenario")"
    # shellcheck source=/dev/null
    . "$scenario"
done
fc_log "e2e: $FC_PASSED passed, $FC_FAILED failed; screenshots in $E2E_OUT"
[ "$FC_FAILED" -eq 0 ] && [ "$FC_PASSED" -gt 0 ]
