#!/usr/bin/env bash
# Sets up, builds and runs every test, the PostgreSQL ones against a throwaway server: the normal
# build, the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
# and the replay of the fuzz targets' seeds and past crashes (build-fuzz/, libFuzzer).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
(
  # The test executables already run under the sanitizers while the build lists their tests.
  source "$root/scripts/sanitized-env.sh"
  "$root/scripts/build.sh" build-asan -DVELMORA_SANITIZE=ON -DVELMORA_BUILD_BENCH=OFF
  CC=clang-14 CXX=clang++-14 VELMORA_BUILD_TARGET=velmora_fuzz "$root/scripts/build.sh" build-fuzz \
    -DVELMORA_FUZZ=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCH=OFF
)
source "$root/scripts/pg-throwaway.sh"
(cd "$root/build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600)
(
  source "$root/scripts/sanitized-env.sh"
  cd "$root/build-asan" && ctest --output-on-failure --parallel "$(nproc)" --timeout 900
  cd "$root/build-fuzz" && ctest --output-on-failure --parallel "$(nproc)" --timeout 900
)
