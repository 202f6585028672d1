#!/usr/bin/env bash
# Sets up, builds and runs every test, the PostgreSQL ones against a throwaway server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/check-format.sh"
"$root/scripts/build.sh"
source "$root/scripts/pg-throwaway.sh"
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
