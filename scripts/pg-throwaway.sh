#!/usr/bin/env bash
# Sourced by the test script: starts a throwaway PostgreSQL server on a free loopback port,
# exports VELMORA_TEST_PG with its connection and stops it on exit. PostgreSQL refuses to run as
# root, so under root the server runs as the postgres user. Tests work in schemas of their own.
pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [ -z "$pg_bin" ] || [ ! -x "$pg_bin/initdb" ]; then
  echo "pg-throwaway: no PostgreSQL server binaries under /usr/lib/postgresql" >&2
  return 1 2>/dev/null || exit 1
fi
pg_dir=$(mktemp -d /tmp/velmora-pg.XXXXXX)
as_pg=()
if [ "$(id -u)" -eq 0 ]; then
  chown postgres:postgres "$pg_dir"
  as_pg=(runuser -u postgres --)
fi
pg_port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')

pg_fail() {
  echo "pg-throwaway: $1 failed:" >&2
  cat "$2" >&2 2>/dev/null || true
  rm -rf "$pg_dir"
  return 1 2>/dev/null || exit 1
}

stop_pg() {
  (cd / && "${as_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -m immediate stop >/dev/null 2>&1) || true
  rm -rf "$pg_dir"
}

if ! (cd / && "${as_pg[@]}" "$pg_bin/initdb" -D "$pg_dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8) \
    >"$pg_dir/initdb.log" 2>&1; then
  pg_fail initdb "$pg_dir/initdb.log"
elif ! (cd / && "${as_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/server.log" -w \
    -o "-c listen_addresses=127.0.0.1 -p $pg_port -k $pg_dir -c fsync=off -c max_connections=200" start) >/dev/null; then
  pg_fail "server start" "$pg_dir/server.log"
else
  trap stop_pg EXIT
  if (cd / && "${as_pg[@]}" "$pg_bin/createdb" -h 127.0.0.1 -p "$pg_port" -U postgres velmora_test); then
    export VELMORA_TEST_PG="host=127.0.0.1;port=$pg_port;dbname=velmora_test;user=postgres"
    export VELMORA_REQUIRE_PG=1
  else
    pg_fail createdb "$pg_dir/server.log"
  fi
fi
