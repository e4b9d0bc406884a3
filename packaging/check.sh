#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the Debian and freedesktop validators on the built packages (the program and its data, unpacked
# together as they are installed); any complaint fails. Also checks what the packages must say to each
# other and to a desktop: the program depends on the data of its own version, the data is for every
# architecture and foreign to Multi-Arch, the program asks for sdl12-compat by name, the menu entry names
# the window's class, the icons come in every size and scalable, the manual page lists the controls.
# The source package's .dsc, when given, is checked by lintian too.
# Usage: check.sh PACKAGE.deb... [SOURCE.dsc]
set -u
[ $# -ge 1 ] || { echo "usage: $0 PACKAGE.deb..." >&2; exit 2; }
root=$(mktemp -d "${TMPDIR:-/tmp}/fracassor-check-XXXXXX")
trap 'rm -rf "$root"' EXIT
failed=0
complain() {
    echo "$*"
    failed=1
}
debs=
for deb in "$@"; do
    [ -f "$deb" ] || { echo "no package $deb" >&2; exit 2; }
    case $deb in *.dsc) continue ;; esac
    debs="$debs $deb"
    dpkg-deb -x "$deb" "$root" || exit 1
done
step() {
    echo "== $*"
    "$@" || failed=1
}
echo "== the two packages"
field() { dpkg-deb -f "$1" "$2"; }
program= data=
for deb in $debs; do
    case $(field "$deb" Package) in
        fracassor) program=$deb ;;
        fracassor-data) data=$deb ;;
    esac
done
if [ -z "$program" ] || [ -z "$data" ]; then
    complain "not both fracassor and fracassor-data among: $*"
else
    [ "$(field "$data" Architecture)" = all ] || complain "fracassor-data is not for every architecture"
    [ "$(field "$data" Multi-Arch)" = foreign ] || complain "fracassor-data is not Multi-Arch: foreign"
    case ", $(field "$program" Depends), " in
        *", libsdl1.2-compat-shim, "*) ;;
        *) complain "fracassor does not ask for sdl12-compat (libsdl1.2-compat-shim): $(field "$program" Depends)" ;;
    esac
    case ", $(field "$program" Depends), " in
        *", fracassor-data (= $(field "$data" Version)), "*) ;;
        *) complain "fracassor does not depend on fracassor-data (= $(field "$data" Version)): $(field "$program" Depends)" ;;
    esac
    [ "$(dpkg-deb -c "$program" | grep -c ' \./usr/share/games/')" = 0 ] || complain "the program's package holds data"
fi
for f in "$root"/usr/share/applications/*.desktop; do
    step desktop-file-validate "$f"
    grep -qx 'StartupWMClass=fracassor' "$f" || complain "$f does not name the window's class fracassor"
done
for f in "$root"/usr/share/metainfo/*.metainfo.xml; do step appstreamcli validate --no-net --pedantic "$f"; done
echo "== icons"
for n in 16 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${n}x$n/apps/fracassor.png
    size=$(identify -format %wx%h "$icon" 2>/dev/null)
    [ "$size" = "${n}x$n" ] || complain "no $n x $n icon: $icon ($size)"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/fracassor.svg
file -b "$svg" | grep -q '^SVG' || complain "no scalable icon: $svg"
# man's own check, as lintian runs it, but on every page of the package
for f in "$root"/usr/share/man/man*/*; do
    echo "== man --warnings $f"
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$f" 2>&1 >/dev/null)
    [ -z "$warnings" ] || complain "$warnings"
done
echo "== the manual page's controls: every key of the README's table"
# one line, its spaces folded: a long key may wrap in its tag
page=$(LC_ALL=C.UTF-8 MANWIDTH=250 man -l -Tascii "$root/usr/share/man/man6/fracassor.6.gz" 2>/dev/null | sed 's/.\x08//g' |
    tr '\n' ' ' | tr -s ' ')
keys=$(awk -F' *[|] *' '/^## Controls/ { on = 1; next } on && /^## / { exit } on && /^[|] *[a-z]/ && $3 != "key or mouse" { print $3 }' \
    "$(dirname "$0")/../README.md")
[ -n "$keys" ] || complain "no table of controls in the README"
printf '%s\n' "$keys" | while IFS= read -r key; do
    printf '%s\n' "$page" | grep -qF -- "$key" || echo "the manual page lacks '$key'"
done | grep . && failed=1
echo "== lintian"
# lintian's own remark on running as root is not about the package
out=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$@" 2>&1) || failed=1
printf '%s\n' "$out" | grep -v '^running with root privileges is not recommended!$'
[ $failed -eq 0 ] && echo "all checks passed on $*"
exit $failed
