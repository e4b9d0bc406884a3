#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the compressed manual page: the template with the game's tables of controls (as
# fracassor_controls --write gives them, the README's own) in place of the line %CONTROLS% (a marker
# configure_file leaves alone), one subsection per group, so the page, the README and the game never
# disagree.
# Usage: manpage.sh TEMPLATE CONTROLS.md OUTPUT.gz
set -eu
[ $# -eq 3 ] || { echo "usage: $0 TEMPLATE CONTROLS.md OUTPUT.gz" >&2; exit 2; }
controls=$(awk '
    function roff(s) {
        gsub(/\\/, "\\e", s)
        while (match(s, /`[^`]*`/)) s = substr(s, 1, RSTART - 1) "\\fI" substr(s, RSTART + 1, RLENGTH - 2) "\\fR" substr(s, RSTART + RLENGTH)
        if (s ~ /^[.\047]/) s = "\\&" s
        return s
    }
    /^### / { print ".SS \"" substr($0, 5) "\""; next }
    /^\| *where *\|/ || /^\|-/ { next }
    /^\|/ {
        row = $0
        sub(/^\| */, "", row)
        sub(/ *\| *$/, "", row)
        split(row, cell, / *\| */)
        print ".TP"
        print "\\fB" roff(cell[2]) "\\fR" (cell[1] == "match" ? "" : " (" roff(cell[1]) ")")
        print roff(cell[3])
        rows++
    }
    END { if (!rows) exit 1 }
' "$2") || { echo "$0: no table of controls in $2" >&2; exit 1; }
page=${3%.gz}
CONTROLS=$controls awk '$0 == "%CONTROLS%" { print ENVIRON["CONTROLS"]; found = 1; next } { print }
    END { if (!found) exit 1 }' "$1" >"$page" || { echo "$0: no line %CONTROLS% in $1" >&2; exit 1; }
gzip -9nf "$page"
