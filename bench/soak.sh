#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The soak: the Release program lives through a simulated day (libfaketime, SPEED times as fast as the real
# clock: 100 makes the day 14.4 minutes) with events every minute of each type that can act here (a launch that
# appends to a file, a desktop notification, a mail to a local SMTP server) and the chimes on. At the end every
# occurrence must have been performed exactly once (counted from what the launched command wrote, what the
# notification service and the SMTP server received, and the performance record), and the program's resident
# memory, open files and threads are shown hour by hour (simulated). It runs on Xvfb with openbox and no
# notification area (so Properties stays open), and closes the notification window every simulated hour, as a
# user would (left open, the window keeps every line it was given).
# Usage: bench/soak.sh [SPEED, default 100]   (NUDGEL_BINARY: the program, default build/bench/nudgel)
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
SPEED=${1:-100}
BIN=${NUDGEL_BINARY:-$ROOT/build/bench/nudgel}
[ -x "$BIN" ] || { ./dev bench --benchmark_filter=none >/dev/null && BIN=$ROOT/build/bench/nudgel; }
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -f "$FAKETIME_LIB" ] || { echo "needs faketime (apt-get install faketime)" >&2; exit 1; }

home=$(mktemp -d /tmp/nudgel-soak.XXXXXX)
export HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime \
    XDG_CACHE_HOME=$home/cache TMPDIR=$home TZ=UTC QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
# As on most desktops: no extra certificate authorities named (with them, every mail action reads them anew).
unset DISPLAY WAYLAND_DISPLAY SSL_CERT_FILE SSL_CERT_DIR
mkdir -p "$XDG_CONFIG_HOME/nudgel" "$XDG_DATA_HOME/nudgel" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
. tests/e2e/session_bus.sh
. tests/peers/smtp-peer.sh
. tests/e2e/desktop_helpers.sh
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    smtp_peer_stop
    session_bus_stop
    [ -n "${KEEP:-}" ] && echo "kept: $home" || rm -rf "$home"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; tail -20 "$home/nudgel.log"; exit 1; }

session_bus_start || exit 1
smtp_peer_start || exit 1
start_x_desktop
/usr/bin/python3 -m dbusmock --session -t notification_daemon -p '{"capabilities": "body actions"}' \
    -l "$home/notify.log" >/dev/null 2>&1 & pids+=($!)
for ((i = 0; i < 100; i++)); do bus_has org.freedesktop.Notifications && break; sleep 0.1; done

# The simulated day: 2027-03-01, from before midnight to a minute after the next; each event every
# minute from 00:00 to the next 00:00 (its finish date), 1441 times.
day=2027-03-01 fin=2027-03-02
first=$(date -u -d "$day 00:00:00" +%s)
last=$(date -u -d "$fin 00:00:00" +%s)
occurrences=$(( (last - first) / 60 + 1 ))
ran=$home/ran.txt
printf '{"SMTPServer":"127.0.0.1","SMTPPort":%s,"ReturnAddress":"me@example.test","Sound":0,"StartAtLogin":0,
"DesktopNotify":1,"Ding15":1,"Ding30":1,"Ding1h":1,"ShowMissed":1}\n' "$SMTP_PLAIN_PORT" \
    >"$XDG_CONFIG_HOME/nudgel/settings.json"
tests/support/new_event_file.sh "$XDG_DATA_HOME/nudgel/nudgel.dat"
sqlite3 "$XDG_DATA_HOME/nudgel/nudgel.dat" <<SQL || exit 1
INSERT INTO events (EvName, EvDate, EvTime, EvType, EvRec, EvRecMinutes, EVRecUseFinDate, EvRecFinDate, EvPath,
                    EvParam, EvMMAddress, EvMMSubj, EvMMBody) VALUES
  ('Launch', '$day', '00:00:00.000', 1, 1, 1, 1, '$fin', '/bin/sh', '-c "echo ran >> $ran"', '', '', ''),
  ('Notice', '$day', '00:00:00.000', 0, 1, 1, 1, '$fin', '', '', '', '', ''),
  ('Mail', '$day', '00:00:00.000', 6, 1, 1, 1, '$fin', '', '', 'you@example.test', 'A minute', 'Has passed');
SQL

# The program starts ten real seconds before the first occurrence (a slow start still comes before it).
offset=$(( first - 10 * SPEED - $(date +%s) ))
started=$(date +%s)
LD_PRELOAD=$FAKETIME_LIB QT_LOGGING_RULES="${QT_LOGGING_RULES:-}" FAKETIME="+${offset}s x$SPEED" "$BIN" >"$home/nudgel.log" 2>&1 & app=$!
pids+=($app)
for ((i = 0; i < 600; i++)); do bus_has io.github.Nudgel && break; sleep 0.1; done
bus_has io.github.Nudgel || fail "the program did not take its name on the bus"

# One reading a simulated hour (36 s at 100 times): the fake time the program sees, its resident memory (kB),
# open files and threads.
reading() {
    printf '%s %s %s %s\n' "$(date -u -d "@$(( first - 10 * SPEED + ($(date +%s) - started) * SPEED ))" +%H:%M)" \
        "$(awk '/^VmRSS/ { print $2 }' /proc/$app/status)" "$(ls /proc/$app/fd | wc -l)" \
        "$(ls /proc/$app/task | wc -l)"
}
echo "simulated  RSS(kB)  fds  threads"
end=$(( started + 10 + (last - first + 60) / SPEED + 1 ))
hour=$(( 3600 / SPEED ))
next=$(( started + 10 + 3600 / SPEED ))
: >"$home/readings"
while [ "$(date +%s)" -lt "$end" ]; do
    kill -0 $app 2>/dev/null || fail "the program died"
    if [ "$(date +%s)" -ge "$next" ]; then
        reading | tee -a "$home/readings"
        next=$(( next + hour ))
        for id in $(shown '^Notifications$'); do
            xdotool windowactivate --sync "$id" key alt+F4 >/dev/null 2>&1
        done
    fi
    sleep 1
done
reading | tee -a "$home/readings"
took=$(( $(date +%s) - started ))
"$BIN" --quit 2>>"$home/nudgel.log"
wait $app 2>/dev/null

launched=$(grep -cx ran "$ran" 2>/dev/null)
notified=$(grep -c 'Notify .*Notice' "$home/notify.log" 2>/dev/null)
mailed=$(find "$SMTP_DIR" -name '*.eml' | wc -l)
record() {
    sqlite3 "$XDG_DATA_HOME/nudgel/history.db" "SELECT COUNT(*), COUNT(DISTINCT due) FROM performances
        WHERE name = '$1' AND outcome IN ('performed', 'performed late')"
}
failed=$(sqlite3 "$XDG_DATA_HOME/nudgel/history.db" "SELECT COUNT(*) FROM performances WHERE outcome = 'failed'")
missed=$(sqlite3 "$XDG_DATA_HOME/nudgel/history.db" "SELECT COUNT(*) FROM performances WHERE outcome = 'missed'")
echo "simulated day in $took s at ${SPEED}x; $occurrences occurrences of each event due"
echo "launches run: $launched   notifications received: $notified   mails received: $mailed"
echo "record (performed, distinct occurrences): launch $(record Launch)  notice $(record Notice)  mail $(record Mail)"
echo "failed: $failed   missed: $missed"
awk 'NR == 1 { r = $2; fmin = fmax = $3; tmin = tmax = $4 }
     { if ($2 - r > g) g = $2 - r; if ($3 < fmin) fmin = $3; if ($3 > fmax) fmax = $3
       if ($4 < tmin) tmin = $4; if ($4 > tmax) tmax = $4 }
     END { printf "RSS growth after the first hour: %d kB (largest over the day); fds %d-%d; threads %d-%d\n", g,
           fmin, fmax, tmin, tmax }' "$home/readings"
ok=1
for n in "$launched" "$notified" "$mailed"; do [ "${n:-0}" -eq "$occurrences" ] || ok=0; done
for e in Launch Notice Mail; do [ "$(record $e)" = "$occurrences|$occurrences" ] || ok=0; done
[ $ok = 1 ] && echo "every occurrence performed exactly once" || { echo "FAIL: not every occurrence once"; exit 1; }
