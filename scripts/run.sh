#!/usr/bin/env bash
# Sets up, builds and starts the program on the embedded demo database.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/app/velmora" "$@"
