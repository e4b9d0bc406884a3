#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer programs with clang in their own folder, replays every kept regression input, then
# fuzzes each target for a bounded time and reports its executions and corpus size. Each target may use its
# own baseline (its memory after one empty input, and what the fuzzing itself keeps: AddressSanitizer's
# quarantine, held to 32 MiB, its caches and libFuzzer's tables, which level off near 200 MiB) plus the cap
# of what it reads; no single allocation past that cap; a few seconds an input. The work of the libraries it
# calls counts as its own, so a timeout or running out of memory is a finding.
# Usage: run.sh <build-folder> <seconds-per-target>   (FUZZ_PARALLEL=1: all targets at once)
# In the build folder: corpus/<target>/ (grows from run to run), crashes/<target>/ (new failing inputs).
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 <build-folder> <seconds-per-target>" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build=$(realpath -m "$1")
seconds=$2
jobs=${JOBS:-$(nproc)}
per_input=5
fuzzing_mb=256
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:allocator_release_to_os_interval_ms=100}
# The cap of what each target reads, in MiB: an image may take 128 MiB decoded and as much again converted;
# a sound the fuzzing bound with its conversion's work and the codebook tables; settings 64 KiB; credits
# 64 KiB of text and the slides it renders (lines of 1024 characters in the fonts).
declare -A cap_mb=([image_size]=256 [credits_image]=256 [map_list]=256 [sound]=24 [config]=1 [credits]=32
    [settings_save]=1)

mkdir -p "$build"
CXX=${FUZZ_CXX:-clang++} cmake -S "$source_dir" -B "$build" -G Ninja -DFRACASSOR_FUZZ=ON -DFRACASSOR_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "$jobs" --target fuzzers

# The targets work in scratch folders of their own; keep them inside the build folder.
export TMPDIR=$build/scratch
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"
# One target: replay its regressions, fuzz it, keep its corpus minimal; its lines go to its own report.
fuzz_target() {
    local program=$1 target corpus crashes seeds regressions baseline limit limits dirs result runs
    target=$(basename "$program" _fuzz)
    corpus=$build/corpus/$target crashes=$build/crashes/$target
    seeds=$here/corpus/$target regressions=$here/regressions/$target
    mkdir -p "$corpus" "$crashes"
    [ -n "${cap_mb[$target]:-}" ] || { echo "$target: no cap of its input in $0"; return 1; }
    baseline=$("$program" -runs=1 -print_final_stats=1 "$build/empty.input" 2>&1 | sed -n 's/^stat::peak_rss_mb: *//p')
    limit=$((${baseline:-0} + fuzzing_mb + cap_mb[$target]))
    limits=(-rss_limit_mb="$limit" -malloc_limit_mb="${cap_mb[$target]}" -timeout="$per_input")
    echo "== $target (baseline ${baseline:-?} + fuzzing $fuzzing_mb + cap ${cap_mb[$target]} = $limit MiB," \
        "$per_input s an input)"
    if compgen -G "$regressions/*" >/dev/null; then
        "$program" "${limits[@]}" -runs=1 "$regressions"/* >"$build/$target.replay.log" 2>&1 \
            || { tail -n 40 "$build/$target.replay.log"; echo "$target: a kept regression input fails again"; return 1; }
        echo "replayed $(find "$regressions" -type f | wc -l) regression inputs"
    fi
    dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    [ -d "$regressions" ] && dirs+=("$regressions")
    if "$program" "${limits[@]}" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
        "${dirs[@]}" >"$build/$target.fuzz.log" 2>&1; then
        result=ok
    else
        result=FAILED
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
    [ "$result" = ok ]
}

# With FUZZ_PARALLEL=1 every target runs at once, each on a core of its own; else one after the other.
: >"$build/empty.input"
status=0
pids=()
for program in "$build"/tests/fuzz/*_fuzz; do
    if [ "${FUZZ_PARALLEL:-0}" = 1 ]; then
        fuzz_target "$program" >"$build/$(basename "$program").report" 2>&1 &
        pids+=($!)
    else
        fuzz_target "$program" || status=1
    fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ ${#pids[@]} -eq 0 ] || cat "$build"/*_fuzz.report
exit $status
