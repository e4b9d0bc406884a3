#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the game's data/ directory with tools/assetgen (run by `make data`).
# Installs the generator's Debian build dependencies when they are missing.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/tools/assetgen/build"

packages=(cmake ninja-build g++ pkg-config libpng-dev libfreetype-dev fonts-dejavu-core libvorbis-dev espeak-ng sox)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  . "$(dirname "$0")/apt_install.sh"
  apt_install "bash tools/gen_data.sh" "${missing[@]}"
fi

cmake -S "$root/tools/assetgen" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j8

# write into a fresh folder, then swap: a failed run leaves the old data in place
rm -rf "$root/data.new"
"$build/assetgen" "$root/data.new" "$root/tools/contact_sheet.png" "$build/tmp"
# the application icons belong to the package, not to the game's data folder
rm -rf "$root/packaging/icons"
mv "$root/data.new/icons" "$root/packaging/icons"
bash "$root/tools/check_sounds.sh" "$root/data.new"
rm -rf "$root/data"
mv "$root/data.new" "$root/data"
echo "data/: $(find "$root/data" -type f | wc -l) files, $(du -sh "$root/data" | cut -f1)"
