#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the tests.
#   pg-fixture.sh start DIR   creates and starts it; DIR/conninfo is its superuser's connection string
#   pg-fixture.sh stop DIR    stops it and removes its files
#   pg-fixture.sh bindir      prints the folder of the server programs it would use
#
# The machine's own clusters are never touched: the cluster lives in a fresh
# temporary folder, with its own socket folder, and listens on a free port of
# 127.0.0.1 only. Its superuser "postgres" is trusted without a password.
# initdb refuses to run as root, so as root the cluster belongs to the
# "postgres" system user; otherwise to the user who starts it.
#
# The server programs are taken from the newest version folder under
# ROLLBOOK_TEST_PG_SERVERS (default /usr/lib/postgresql, where the server
# packages install them), never from PATH.
#
# When it cannot start here it writes why to DIR/skip-reason and exits 77 (the
# tests that need it are skipped), or fails under CI=true.
set -euo pipefail
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
# The cluster's locale and the server's messages, read below, are the same in
# every workstation language, and C.UTF-8 is always installed.
export LC_ALL=C.UTF-8
unset LANGUAGE LANG

action=${1:?start, stop or bindir}
servers=${ROLLBOOK_TEST_PG_SERVERS:-/usr/lib/postgresql}

bindir() {
    local dir
    dir=$(find "$servers" -mindepth 2 -maxdepth 2 -type d -name bin 2>/dev/null | sort -V | tail -n1)
    [[ -n "$dir" && -x "$dir/initdb" && -x "$dir/pg_ctl" && -x "$dir/postgres" ]] || return 1
    echo "$dir"
}

if [[ $action == bindir ]]; then
    bindir
    exit
fi

dir=${2:?folder}
state=$dir/cluster

# Runs "$@" as the cluster's owner, inside the cluster's folder.
as_owner() {
    if [[ $owner == "$(id -un)" ]]; then
        (cd "$root" && "$@")
    else
        (cd "$root" && runuser -u "$owner" -- env LC_ALL=C.UTF-8 "$@")
    fi
}

stop() {
    [[ -f "$state" ]] || return 0
    local root owner pg_ctl
    root=$(sed -n 1p "$state")
    owner=$(sed -n 2p "$state")
    pg_ctl=$(sed -n 3p "$state")
    rm -f "$state" "$dir/conninfo"
    # Only a folder this fixture made.
    [[ "$root" == /tmp/rollbook-pg.* && -d "$root" ]] || return 0
    if [[ -f "$root/data/postmaster.pid" ]]; then
        as_owner "$pg_ctl" stop -D "$root/data" -m fast -w -t 60 >/dev/null ||
            as_owner "$pg_ctl" stop -D "$root/data" -m immediate -w -t 60 >/dev/null || true
    fi
    rm -rf "$root"
}

# The log of the last attempt to start the server, if there was one.
print_log() {
    [[ -n "${root:-}" && -s "$root/server.log" ]] || return 0
    echo "--- server log ---" >&2
    cat "$root/server.log" >&2
}

cannot() {
    local why="The PostgreSQL test cluster cannot start: $*"
    echo "$why" >&2
    print_log
    stop
    if [[ "${CI:-}" == true ]]; then
        exit 1
    fi
    echo "$why" >"$dir/skip-reason"
    echo "The PostgreSQL tests are skipped." >&2
    exit 77
}

# Whether something already listens on 127.0.0.1:$1.
port_taken() {
    (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null
}

if [[ $action == stop ]]; then
    stop
    exit 0
fi
[[ $action == start ]] || {
    echo "unknown action: $action" >&2
    exit 2
}

stop
rm -rf "$dir"
mkdir -p "$dir"

bin=$(bindir) ||
    cannot "no PostgreSQL server programs (initdb, pg_ctl, postgres) under $servers/<version>/bin (scripts/install-deps.sh --test installs them)."
owner=$(id -un)
if [[ $(id -u) -eq 0 ]]; then
    owner=postgres
    id -u "$owner" >/dev/null 2>&1 ||
        cannot "initdb refuses to run as root, and there is no \"$owner\" system user to run it as."
fi

# Under /tmp: the socket's path must stay short, and the owner must reach it.
root=$(mktemp -d /tmp/rollbook-pg.XXXXXXXX)
printf '%s\n' "$root" "$owner" "$bin/pg_ctl" >"$state"
mkdir "$root/socket"
chown -R "$owner" "$root"

if ! as_owner "$bin/initdb" -D "$root/data" --locale=C.UTF-8 -E UTF8 --auth=trust -U postgres \
    >"$root/initdb.log" 2>&1; then
    cat "$root/initdb.log" >&2
    cannot "initdb failed (its output is above)."
fi
# One role gives a password, as an office's roles do (the tests of a missing
# line in the password file); every other role is trusted.
{
    echo "host all rollbook_with_password 127.0.0.1/32 scram-sha-256"
    cat "$root/data/pg_hba.conf"
} >"$root/pg_hba.conf" && mv "$root/pg_hba.conf" "$root/data/pg_hba.conf"
chown "$owner" "$root/data/pg_hba.conf"
# A throwaway cluster needs no durability.
cat >>"$root/data/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
unix_socket_directories = '$root/socket'
fsync = off
synchronous_commit = off
full_page_writes = off
CONF

# A port is taken between looking and binding now and then: then the next.
why="no free port on 127.0.0.1 was found."
for _ in {1..20}; do
    port=$((20000 + RANDOM % 10000))
    port_taken "$port" && continue
    rm -f "$root/server.log"
    if as_owner "$bin/pg_ctl" start -D "$root/data" -l "$root/server.log" -o "-p $port" -w -t 60 \
        >/dev/null 2>&1; then
        why=
        break
    fi
    why="the server did not start (its log is below)."
    grep -q 'could not bind' "$root/server.log" 2>/dev/null || break
done
[[ -z "$why" ]] || cannot "$why"

# The owner role an office gives the register's databases: it makes, moves and
# upgrades their tables, and is no superuser. Each test program makes a
# program role of its own (the roles are the whole cluster's).
"$bin/createuser" -h 127.0.0.1 -p "$port" -U postgres --no-superuser --no-createdb --no-createrole \
    rollbook_owner || cannot "the owner role could not be made."
"$bin/psql" -h 127.0.0.1 -p "$port" -U postgres -d postgres -qc \
    "CREATE ROLE rollbook_with_password LOGIN PASSWORD 'with password'" ||
    cannot "the role with a password could not be made."

echo "host=127.0.0.1 port=$port user=postgres dbname=postgres" >"$dir/conninfo"
echo "PostgreSQL test cluster ($bin) started in $root: $(cat "$dir/conninfo")"
