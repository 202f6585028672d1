#!/usr/bin/env bash
# Builds and runs the benchmarks: the formula engine against lua5.4, a structure sheet's simulation,
# a whole price-table build and an explosion into the production programme. Never part of the test command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
for bench in bench_formula bench_simulation bench_price_table bench_explosion; do
  echo "== $bench"
  "$root/build/bench/$bench"
done
