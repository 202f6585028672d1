#!/usr/bin/env bash
# Fails, naming each file, when a tracked C++ source differs from the repository's .clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
differ=()
while IFS= read -r -d '' f; do
  clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || differ+=("$f")
done < <(git ls-files -z -- '*.cpp' '*.h' '*.hpp' 2>/dev/null)
if [ ${#differ[@]} -gt 0 ]; then
  echo "Files that differ from .clang-format (run clang-format -i on them):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
