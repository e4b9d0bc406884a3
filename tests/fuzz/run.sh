#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer programs with clang in their own folder, replays every kept regression input, then
# fuzzes each target for a bounded time and reports its executions and corpus size.
# Usage: run.sh <build-folder> <seconds-per-target>
# In the build folder: corpus/<target>/ (grows from run to run), crashes/<target>/ (new failing inputs).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <build-folder> <seconds-per-target>" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$(realpath -m "$1")
seconds=$2
jobs=${JOBS:-$(nproc)}

mkdir -p "$build"
CXX=${FUZZ_CXX:-clang++} cmake -S "$source_dir" -B "$build" -G Ninja -DFRACASSOR_FUZZ=ON -DFRACASSOR_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "$jobs" --target fuzzers

# The targets work in scratch folders of their own; keep them inside the build folder.
export TMPDIR=$build/scratch
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
status=0
for program in "$build"/tests/fuzz/*_fuzz; do
    target=$(basename "$program" _fuzz)
    corpus=$build/corpus/$target crashes=$build/crashes/$target
    seeds=$here/corpus/$target regressions=$here/regressions/$target
    mkdir -p "$corpus" "$crashes"
    echo "== $target"
    if compgen -G "$regressions/*" >/dev/null; then
        "$program" -runs=1 "$regressions"/* >"$build/$target.replay.log" 2>&1 \
            || { tail -n 40 "$build/$target.replay.log"; echo "$target: a kept regression input fails again"; status=1; continue; }
        echo "replayed $(find "$regressions" -type f | wc -l) regression inputs"
    fi
    dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    [ -d "$regressions" ] && dirs+=("$regressions")
    if "$program" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$crashes/" \
        "${dirs[@]}" >"$build/$target.fuzz.log" 2>&1; then
        result=ok
    else
        result=FAILED
        status=1
        tail -n 60 "$build/$target.fuzz.log"
    fi
    # The corpus is kept minimal: only the inputs that add coverage stay.
    rm -rf "$corpus.merged"
    mkdir "$corpus.merged"
    if "$program" -merge=1 "$corpus.merged" "$corpus" >"$build/$target.merge.log" 2>&1; then
        rm -rf "$corpus"
        mv "$corpus.merged" "$corpus"
    else
        rm -rf "$corpus.merged"
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.fuzz.log")
    echo "$target: $result, ${runs:-0} executions in $seconds s, corpus $(find "$corpus" -type f | wc -l) inputs," \
        "crashes kept in $crashes: $(find "$crashes" -type f | wc -l)"
done
exit $status
