#!/usr/bin/env bash
# Configures and builds the project (Ninja, RelWithDebInfo): in build/ by default, or in the folder
# given first, with the CMake options that follow (the sanitizer and fuzz builds).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-build}
shift || true
cmake -S "$root" -B "$root/$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$root/$folder" --parallel "$(nproc)" ${VELMORA_BUILD_TARGET:+--target "$VELMORA_BUILD_TARGET"}
