#!/bin/sh
# Runs the Debian and freedesktop validators on a built package; any complaint fails.
# Usage: check.sh PACKAGE.deb
set -u
[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
root=$(mktemp -d "${TMPDIR:-/tmp}/fracassor-check-XXXXXX")
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$1" "$root" || exit 1
failed=0
step() {
    echo "== $*"
    "$@" || failed=1
}
for f in "$root"/usr/share/applications/*.desktop; do step desktop-file-validate "$f"; done
for f in "$root"/usr/share/metainfo/*.metainfo.xml; do step appstreamcli validate --no-net --pedantic "$f"; done
echo "== icons"
for n in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${n}x$n/apps/fracassor.png
    size=$(identify -format %wx%h "$icon" 2>/dev/null)
    [ "$size" = "${n}x$n" ] || { echo "no $n x $n icon: $icon ($size)"; failed=1; }
done
# man's own check, as lintian runs it, but on every page of the package
for f in "$root"/usr/share/man/man*/*; do
    echo "== man --warnings $f"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { printf '%s\n' "$warnings"; failed=1; }
done
echo "== lintian"
# lintian's own remark on running as root is not about the package
out=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$1" 2>&1) || failed=1
printf '%s\n' "$out" | grep -v '^running with root privileges is not recommended!$'
[ $failed -eq 0 ] && echo "all checks passed on $(basename "$1")"
exit $failed
