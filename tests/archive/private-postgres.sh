#!/usr/bin/env bash
# A private PostgreSQL 15 server for the archive tests: its data and socket
# under DIR, listening only on 127.0.0.1 on a free port, with one user
# "eitest" whose password is in DIR/password. DIR/url holds the archive
# address of its database "postgres". When it cannot start, DIR/skip says why.
#
#   private-postgres.sh start DIR
#   private-postgres.sh stop DIR     (stops the server and removes DIR)
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 start|stop DIR" >&2; exit 2; }
action=$1 dir=$2
bin=/usr/lib/postgresql/15/bin

log() { echo "private-postgres: $*" >&2; }
skip() { echo "$*" >"$dir/skip"; log "skipping: $*"; exit 0; }

# The server refuses to run as root: as root it runs as the user postgres.
as_postgres() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop() {
    [ -f "$dir/data/postmaster.pid" ] || return 0
    as_postgres "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null || true
}

start() {
    stop
    rm -rf "$dir"
    mkdir -p "$dir"
    [ -x "$bin/initdb" ] && [ -x "$bin/pg_ctl" ] || skip "no PostgreSQL 15 in $bin (package postgresql-15)"
    if [ "$(id -u)" -eq 0 ]; then
        id postgres >/dev/null 2>&1 || skip "no system user postgres"
        chown postgres: "$dir"
    elif [ "$(id -un)" != postgres ]; then
        skip "the server must run as the user postgres: run the tests as root or as postgres"
    fi
    local port
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    head -c 18 /dev/urandom | base64 | tr -d '/+=' >"$dir/password"
    chmod 0644 "$dir/password"
    as_postgres "$bin/initdb" -D "$dir/data" -U eitest --pwfile="$dir/password" -E UTF8 --locale=C.UTF-8 \
        --auth-host=scram-sha-256 --auth-local=scram-sha-256 >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; skip "initdb failed"; }
    if ! as_postgres "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
            -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir -c max_connections=40" \
            start >/dev/null; then
        tail -n 30 "$dir/server.log" >&2 || true
        skip "the server did not start"
    fi
    echo "postgresql://eitest@127.0.0.1:$port/postgres" >"$dir/url"
    log "server on 127.0.0.1:$port, data in $dir/data"
}

case $action in
    start) start ;;
    stop) stop && rm -rf "$dir" ;;  # its data is the tests' alone: none is left in /tmp
    *) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
