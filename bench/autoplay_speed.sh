#!/usr/bin/env bash
# Game seconds per wall second of whole headless autoplay matches, by mode and frame step.
#   bench/autoplay_speed.sh [-n RUNS] [SETPIECE ...]     (default: build/bin/setpiece)
# With several binaries (say a build before and after a change) their runs are interleaved, so
# a busy machine slows them alike; compare the medians of one run of the script.
set -euo pipefail
runs=3
if [ "${1:-}" = "-n" ]; then runs=$2; shift 2; fi
bins=("$@")
[ ${#bins[@]} -gt 0 ] || bins=(build/bin/setpiece)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

printf '%-10s %-9s %s\n' mode step "game s / wall s (median of $runs), per binary"
for mode in penalty freeKick dribbling; do
  for step in 0.02 0.0166667; do
    for i in $(seq "$runs"); do
      for b in "${!bins[@]}"; do
        start=$(date +%s.%N)
        "${bins[$b]}" --headless --fixed-dt "$step" --seed "$i" --quick-match 0 0 --mode "$mode" \
          --autoplay --result-json "$work/r.json" --data-dir "$work/d" >/dev/null 2>&1
        end=$(date +%s.%N)
        seconds=$(sed -n 's/.*"gameSeconds": \([0-9.]*\).*/\1/p' "$work/r.json")
        echo "$seconds $start $end" | awk '{printf "%.1f\n", $1 / ($3 - $2)}' >>"$work/speed.$b"
      done
    done
    line=$(printf '%-10s %-9s' "$mode" "$step")
    for b in "${!bins[@]}"; do
      line+=" $(median <"$work/speed.$b")x"
      rm "$work/speed.$b"
    done
    echo "$line"
  done
done
