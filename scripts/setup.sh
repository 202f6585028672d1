#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with; quiet and idempotent.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libqt6sql6-psql libqt6sql6-odbc
  libxlsxwriter-dev libgtest-dev libgmock-dev
  postgresql python3-openpyxl lua5.4 tdsodbc unixodbc-dev libpq-dev
  fonts-dejavu-core poppler-utils clang-format qt6-translations-l10n
  clang-14 libclang-rt-14-dev odbc-postgresql
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
