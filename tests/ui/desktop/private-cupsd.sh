#!/usr/bin/env bash
# A private CUPS scheduler for the print tests: its own configuration, spool
# and logs under DIR, listening only on the socket DIR/cups.sock, with one
# cups-pdf queue "TestPDF" as its default printer. cups-pdf writes its PDF
# files to DIR/out.
#
#   private-cupsd.sh start DIR   (re)creates DIR, starts cupsd, adds the queue
#   private-cupsd.sh stop DIR    stops the cupsd started for DIR
#
# cups-pdf reads its settings from /etc/cups/cups-pdf.conf, a path built into
# the backend. So that the host's file stays untouched, cupsd runs in a mount
# namespace of its own in which DIR/etc is mounted over /etc/cups. The backend
# must run as root; without root the start writes DIR/skip with the reason and
# the test skips.
set -euo pipefail

usage() { echo "usage: $0 start|stop DIR" >&2; exit 2; }
[ $# -eq 2 ] || usage
action=$1
dir=$2
queue=TestPDF

log() { echo "private-cupsd: $*" >&2; }

show_logs() {
    for f in "$dir/log/cupsd.out" "$dir/log/error_log" "$dir/log/cups-pdf_log"; do
        [ -s "$f" ] || continue
        echo "---- $f (last lines)" >&2
        tail -n 40 "$f" >&2
    done
}

running() { [ -n "${1:-}" ] && kill -0 "$1" 2>/dev/null; }

stop() {
    local pidfile="$dir/cupsd.pid" pid
    [ -f "$pidfile" ] || return 0
    pid=$(cat "$pidfile")
    if running "$pid" && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cupsd ]; then
        kill -TERM "$pid"
        for _ in $(seq 100); do running "$pid" || break; sleep 0.1; done
        if running "$pid"; then kill -KILL "$pid"; fi
    fi
    rm -f "$pidfile"
}

start() {
    stop
    rm -rf "$dir"
    mkdir -p "$dir"
    if [ "$(id -u)" -ne 0 ]; then
        echo "the cups-pdf backend runs only as root (mode 0700); run as root to print through CUPS" >"$dir/skip"
        log "not root: $(cat "$dir/skip")"
        return 0
    fi
    local tool
    for tool in /usr/sbin/cupsd /usr/lib/cups/backend/cups-pdf lpadmin lpstat lpinfo unshare; do
        if ! command -v "$tool" >/dev/null; then
            log "missing $tool (packages cups, cups-bsd, printer-driver-cups-pdf, util-linux)"
            exit 1
        fi
    done

    # Filters run as the user lp: every directory they read must be open to it.
    chmod 0755 "$dir"
    mkdir -p "$dir/etc" "$dir/spool" "$dir/cache" "$dir/state" "$dir/tmp" "$dir/log" \
             "$dir/out" "$dir/cups-pdf-spool"
    chmod 0755 "$dir/etc" "$dir/log"
    chmod 1777 "$dir/tmp" "$dir/out"

    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
SystemGroup root
FileDevice No
EOF

    cat >"$dir/etc/cupsd.conf" <<EOF
LogLevel info
MaxLogSize 0
Listen $dir/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
PreserveJobHistory Yes
PreserveJobFiles No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

    cat >"$dir/etc/cups-pdf.conf" <<EOF
Out $dir/out
AnonDirName $dir/out
Spool $dir/cups-pdf-spool
Log $dir/log
LogType 3
Label 1
Grp root
DecodeHexStrings 1
EOF

    # The mount namespace ends with cupsd; $! stays cupsd's pid because
    # setsid, unshare and sh each exec the next program.
    setsid unshare --mount --propagation private \
        sh -c 'mount --bind "$1/etc" /etc/cups && exec /usr/sbin/cupsd -f -c "$1/etc/cupsd.conf" -s "$1/etc/cups-files.conf"' \
        sh "$dir" </dev/null >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    local pid
    pid=$(cat "$dir/cupsd.pid")

    export CUPS_SERVER="$dir/cups.sock"
    local up=no
    for _ in $(seq 300); do
        if ! running "$pid"; then break; fi
        if [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1; then up=yes; break; fi
        sleep 0.1
    done
    if [ $up != yes ]; then
        log "cupsd did not start"
        show_logs
        stop
        exit 1
    fi

    local ppd
    ppd=$(lpinfo -m 2>/dev/null | awk '/CUPS-PDF_opt\.ppd/ {print $1; exit}')
    if [ -n "$ppd" ]; then
        lpadmin -p "$queue" -E -v cups-pdf:/ -m "$ppd"
    elif [ -f /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd ]; then
        lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    else
        log "no cups-pdf PPD found (package printer-driver-cups-pdf)"
        stop
        exit 1
    fi
    lpadmin -d "$queue"
    if ! lpstat -d | grep -q "$queue"; then
        log "queue $queue is not the default printer"
        lpstat -t >&2 || true
        show_logs
        stop
        exit 1
    fi
    log "cupsd $pid on $CUPS_SERVER, default printer $queue, PDF files in $dir/out"
}

case $action in
    start) start ;;
    stop) stop ;;
    *) usage ;;
esac
