#!/usr/bin/env bash
# A private CUPS scheduler for the print test, with one cups-pdf queue.
#   cups-fixture.sh start DIR   starts it with everything under DIR (its socket: DIR/cups.sock)
#   cups-fixture.sh stop DIR    stops it
#
# The machine's own CUPS is never touched: the scheduler has its own
# configuration, spool, state, logs and socket under DIR. cups-pdf reads its
# configuration only from /etc/cups, so the scheduler runs in a mount namespace
# of its own in which DIR/etc-cups stands in for /etc/cups; there the queue's
# PDFs go to DIR/out. cups-pdf runs only as root, so the scheduler does too.
#
# When it cannot start here it says why and exits 77 (the test is skipped),
# or fails under CI=true.
set -euo pipefail
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
# The replies of the CUPS commands are read below: in English, whatever the
# workstation's language.
export LC_ALL=C
unset LANGUAGE

action=${1:?start or stop}
dir=${2:?folder}
queue=RollbookPDF
export CUPS_SERVER=$dir/cups.sock

cannot() {
    echo "The print test's CUPS scheduler cannot start: $*" >&2
    if [[ "${CI:-}" == true ]]; then
        exit 1
    fi
    echo "The print test is skipped." >&2
    exit 77
}

# Waits, checking every tenth of a second, until "$@" succeeds; gives up after 30 s.
await() {
    local deadline=$((SECONDS + 30))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

stop() {
    [[ -f "$dir/cupsd.pid" ]] || return 0
    local pid
    pid=$(cat "$dir/cupsd.pid")
    rm -f "$dir/cupsd.pid"
    # Only a process that is still this folder's scheduler.
    if [[ "$(cat "/proc/$pid/cmdline" 2>/dev/null | tr '\0' ' ')" == *"-c $dir/etc-cups/cupsd.conf"* ]]; then
        kill "$pid" 2>/dev/null || true
        await bash -c "! kill -0 $pid" || kill -KILL "$pid" 2>/dev/null || true
    fi
}

if [[ $action == stop ]]; then
    stop
    exit 0
fi

[[ $(id -u) -eq 0 ]] || cannot "cups-pdf prints only for a scheduler run as root, and this is not root."
for program in cupsd lpadmin lpstat gs unshare; do
    command -v "$program" >/dev/null || cannot "$program is not installed (scripts/install-deps.sh --test)."
done
[[ -x /usr/lib/cups/backend/cups-pdf ]] || cannot "cups-pdf is not installed (scripts/install-deps.sh --test)."
[[ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ]] || cannot "the cups-pdf printer description is missing."
((${#CUPS_SERVER} < 100)) || cannot "the socket path $CUPS_SERVER is too long for a local socket."
unshare --mount true 2>/dev/null || cannot "no mount namespace can be made here (unshare --mount)."

stop
rm -rf "$dir"
mkdir -p "$dir"/{etc-cups/ppd,etc-cups/ssl,spool,cache,state,log,out,pdf-spool,tmp}
# The filters run as lp: they need to reach the temporary folder and write in it.
chmod 0755 "$dir"
chgrp lp "$dir/tmp"
chmod 1777 "$dir/tmp"

cat >"$dir/etc-cups/cupsd.conf" <<CONF
Listen $CUPS_SERVER
Browsing No
WebInterface No
LogLevel info
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$dir/etc-cups/cups-files.conf" <<CONF
ServerRoot /etc/cups
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
FileDevice No
CONF
cat >"$dir/etc-cups/cups-pdf.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdf-spool
GSTmp $dir/tmp
Log $dir/log
UserUMask 0022
LogType 3
CONF

# The namespace ends with the scheduler; its mounts are private to it.
unshare --mount --propagation private bash -c \
    'mount --bind "$1/etc-cups" /etc/cups && exec cupsd -f -c "$1/etc-cups/cupsd.conf" -s "$1/etc-cups/cups-files.conf"' \
    cupsd "$dir" >"$dir/log/cupsd.out" 2>&1 </dev/null &
echo $! >"$dir/cupsd.pid"

# The socket answers a little after it appears: each step is repeated until
# the scheduler takes it.
if ! await bash -c "lpstat -r | grep -qx 'scheduler is running'"; then
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null || true
    stop
    cannot "the scheduler did not answer on $CUPS_SERVER."
fi
if ! await lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ||
    ! await lpadmin -d "$queue" ||
    ! await bash -c "lpstat -p $queue | grep -q enabled"; then
    stop
    cannot "the queue $queue did not become ready."
fi
echo "CUPS scheduler started on $CUPS_SERVER with the queue $queue (PDFs in $dir/out)."
