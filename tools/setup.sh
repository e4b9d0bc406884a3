#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole set-up of a Debian 12 machine, a minimal one included (no make, no compiler): installs the
# Debian packages that are missing for playing or for testing, make among them, then runs that make target.
#   sh tools/setup.sh play|test            install what playing (or testing) needs, then `make play|test`
#   sh tools/setup.sh --install play|test  install only (what the Makefile's own targets call)
# Playing needs the compiler, CMake and the SDL 1.2 libraries; testing adds GoogleTest, Google Benchmark,
# what the data generator builds with (its check that every table row has a drawing is part of the tests),
# the X tools the end-to-end tests drive the game with, clang for the fuzzers, and Debian's packaging tools
# with the package's checkers.
# When everything is there it installs nothing.
set -eu

play_packages="make g++ cmake ninja-build pkg-config
  libsdl1.2-compat-dev libsdl-image1.2-dev libsdl-mixer1.2-dev libsdl-gfx1.2-dev libpng-dev libvorbis-dev"
test_packages="$play_packages
  zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev libogg-dev
  xvfb xdotool imagemagick x11-utils openbox python3 e2fsprogs
  clang libclang-rt-14-dev
  dpkg-dev build-essential debhelper git xz-utils file lintian desktop-file-utils appstream man-db"

usage() {
    echo "usage: sh $0 [--install] play|test" >&2
    exit 2
}

arguments=$*
install_only=false
if [ "${1:-}" = --install ]; then
    install_only=true
    shift
fi
[ $# -eq 1 ] || usage
case $1 in
    play) packages=$play_packages ;;
    test) packages=$test_packages ;;
    *) usage ;;
esac

missing=
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    echo "Installing:$missing"
    . "$(dirname "$0")/apt_install.sh"
    # shellcheck disable=SC2086 # one word per package
    apt_install "sh tools/setup.sh $arguments" $missing
fi
$install_only && exit 0
cd "$(dirname "$0")/.."
exec make "$1"
