#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Listens to the sounds of a data folder with sox: no clipping, no click where a sound starts or ends
# (or, for the looping plane, where its end meets its start), and the effects and the voices each
# within 3 dB of the same loudness (the RMS of their loudest 50 ms). Prints one line per sound;
# exits non-zero when one fails. Usage: tools/check_sounds.sh [DATA_DIR]
set -euo pipefail
data=${1:-$(cd "$(dirname "$0")/.." && pwd)/data}
effects=(jump.wav fire.wav arrow.wav plant.wav explosion.wav bounce.wav throw.wav earthquake.wav waterfall.wav
         objectfall.wav takeobject.wav plane.wav fuiii.wav telepod.wav han.ogg)

# One figure of sox's statistics; silence (-inf) reads as -200 dB.
stat() { awk -v k="$2" 'index($0, k) == 1 { print ($NF == "-inf" ? -200 : $NF) }' <<<"$1"; }
# Level in dB of full scale of the one sample sox is told to keep (an empty selection counts as silent).
sample_db() { local s; s=$(sox "$1" -n "${@:2}" stats 2>&1); stat "$s" "Pk lev dB"; }
sample_value() { local s; s=$(sox "$1" -n "${@:2}" stats 2>&1); stat "$s" "Max level"; }

# The RMS of the loudest 50 ms (windows every 12.5 ms), in dB of full scale, from the samples sox decodes.
loudness_db() {
  sox "$1" -t dat -c 1 - 2>/dev/null | awk 'BEGIN { w = 2205; hop = 551 } /^;/ { next } { x[n++] = $2 }
    END {
      best = 0
      for (a = 0; a < n; a += hop) {
        s = 0; e = a + w; if (e > n) e = n
        for (i = a; i < e; i++) s += x[i] * x[i]
        if (s / w > best) best = s / w
      }
      printf "%.2f\n", (best > 0 ? 10 * log(best) / log(10) : -200)
    }'
}

failed=0
declare -A loud
check() {
  local f=$1 path="$data/noise/$1" s peak loudness first last tail
  s=$(sox "$path" -n stats 2>&1)
  peak=$(stat "$s" "Pk lev dB")
  loudness=$(loudness_db "$path")
  first=$(sample_db "$path" trim 0 1s)
  last=$(sample_db "$path" reverse trim 0 1s)
  tail=$(sample_db "$path" reverse trim 0 0.005)
  loud[$f]=$loudness
  local verdict=ok
  awk -v p="$peak" 'BEGIN { exit !(p > -0.5) }' && verdict="clips"
  if [ "$f" = plane.wav ]; then
    # a loop: the jump from its last sample to its first must be no bigger than its steps inside
    local a b
    a=$(sample_value "$path" trim 0 1s)
    b=$(sample_value "$path" reverse trim 0 1s)
    awk -v a="$a" -v b="$b" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d > 0.05) }' && verdict="seam click"
  else
    awk -v x="$first" -v y="$last" 'BEGIN { exit !(x > -40 || y > -40) }' && verdict="click"
  fi
  printf '%-22s peak %7s dB  loudness %7s dB  first %7s  last %7s  last 5 ms %7s  %s\n' "$f" "$peak" "$loudness" "$first" "$last" "$tail" "$verdict"
  [ "$verdict" = ok ] || failed=1
}

spread() {
  local name=$1; shift
  local values=() f
  for f in "$@"; do values+=("${loud[$f]}"); done
  printf '%s\n' "${values[@]}" | awk -v n="$name" '
    { v = $1 + 0; if (NR == 1 || v < lo) lo = v; if (NR == 1 || v > hi) hi = v }
    END { printf "%s: loudness from %.2f to %.2f dB, spread %.2f dB\n", n, lo, hi, hi - lo; exit !(hi - lo <= 3) }' || failed=1
}

for f in "${effects[@]}"; do check "$f"; done
voices=()
for p in "$data"/noise/voices/*; do
  voices+=("voices/$(basename "$p")")
  check "voices/$(basename "$p")"
done
spread effects "${effects[@]}"
spread voices "${voices[@]}"
[ $failed -eq 0 ] && echo "sounds: all clean" || echo "sounds: some failed"
exit $failed
