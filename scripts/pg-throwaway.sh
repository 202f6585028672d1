#!/usr/bin/env bash
# Sourced by the test script: starts a throwaway PostgreSQL server on a free loopback port,
# exports VELMORA_TEST_PG with its connection and stops it on exit.
pg_bin=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
pg_dir=$(mktemp -d /tmp/velmora-pg.XXXXXX)
chown postgres:postgres "$pg_dir" 2>/dev/null || true
pg_port=$(/usr/bin/python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')
as_pg=()
[ "$(id -u)" -eq 0 ] && as_pg=(runuser -u postgres --)

"${as_pg[@]}" "$pg_bin/initdb" -D "$pg_dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 >"$pg_dir/initdb.log" 2>&1
"${as_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -l "$pg_dir/server.log" -w \
  -o "-c listen_addresses=127.0.0.1 -p $pg_port -k $pg_dir -c fsync=off" start >/dev/null

stop_pg() {
  "${as_pg[@]}" "$pg_bin/pg_ctl" -D "$pg_dir/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$pg_dir"
}
trap stop_pg EXIT

"${as_pg[@]}" "$pg_bin/createdb" -h 127.0.0.1 -p "$pg_port" -U postgres velmora_test
export VELMORA_TEST_PG="host=127.0.0.1;port=$pg_port;dbname=velmora_test;user=postgres"
export VELMORA_REQUIRE_PG=1
