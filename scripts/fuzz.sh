#!/usr/bin/env bash
# Runs the fuzz targets for longer, by hand: scripts/fuzz.sh [seconds per target] [target...]
# (default 600 s, every target, all at once). Builds build-fuzz/ first. Each target starts from its
# seeds and past crashes and keeps what it finds in build-fuzz/fuzz/corpus-<target>/; a crash stops
# that target and is written as build-fuzz/fuzz/found-<target>-*, to be moved into
# fuzz/regressions/<target>/ once its fault is mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(engine recordset_filter order_text configuration)

CC=clang-14 CXX=clang++-14 VELMORA_BUILD_TARGET=velmora_fuzz "$root/scripts/build.sh" build-fuzz \
  -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
source "$root/scripts/sanitized-env.sh"

out="$root/build-fuzz/fuzz"
pids=()
for target in "${targets[@]}"; do
  seeds=("$root/fuzz/corpus/$target" "$root/fuzz/regressions/$target")
  [ "$target" = engine ] && seeds+=("$root/tests/script/golden")
  mkdir -p "$out/corpus-$target"
  "$out/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix="$out/found-$target-" "$out/corpus-$target" "${seeds[@]}" >"$out/log-$target.txt" 2>&1 &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: no finding in $seconds s ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$out/log-${targets[$i]}.txt" | grep -o '[0-9]*$') inputs)"
  else
    echo "${targets[$i]}: FINDING, see $out/log-${targets[$i]}.txt and $out/found-${targets[$i]}-*"
    status=1
  fi
done
exit $status
