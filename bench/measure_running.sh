#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Measures the running program (Release build, headless): how often it wakes up and how much CPU it uses when
# idle, how late an event fires after its second, and how late a chime starts after its quarter hour.
# Usage: bench/measure_running.sh [idle seconds, default 60]   (run ./dev bench first, or it builds)
set -euo pipefail
cd "$(dirname "$0")/.."
IDLE=${1:-60}
BIN=build/bench/nudgel
[ -x "$BIN" ] || ./dev bench --benchmark_filter=none >/dev/null
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
[ -f "$FAKETIME_LIB" ] || { echo "needs faketime (apt-get install faketime)" >&2; exit 1; }

home=$(mktemp -d /tmp/nudgel-measure.XXXXXX)
trap 'kill $APP 2>/dev/null; rm -rf "$home"' EXIT
mkdir -p "$home/c/nudgel" "$home/d/nudgel" "$home/r"; chmod 700 "$home/r"
export XDG_CONFIG_HOME=$home/c XDG_DATA_HOME=$home/d XDG_RUNTIME_DIR=$home/r HOME=$home
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="nudgel.timing.debug=true"
unset DISPLAY WAYLAND_DISPLAY

. bench/threads.sh
# Context switches between two readings of `threads`, thread by thread: Qt's pool threads end after 30 s idle,
# and a thread that ended is counted with what it had at the first reading.
switched() { # before after
    awk 'NR == FNR { before[$1] = $3; next } { s += $3 - before[$1] } END { print s + 0 }' <(echo "$1") <(echo "$2")
}
cputicks() { awk '{ print $14 + $15 }' /proc/"$1"/stat; }

# Events due a few seconds from now, one after another.
events() {
    tests/support/new_event_file.sh "$home/d/nudgel/nudgel.dat"
    /usr/bin/python3 - "$home/d/nudgel/nudgel.dat" <<'PY'
import sqlite3, sys, datetime
db = sqlite3.connect(sys.argv[1])
now = datetime.datetime.now()
for i in range(5):
    t = (now + datetime.timedelta(seconds=4 + 2 * i)).replace(microsecond=0)
    db.execute("INSERT INTO events (EvName, EvDate, EvTime, EvType, EvDelete) VALUES (?, ?, ?, 0, 1)",
               ("bench %d" % i, t.date().isoformat(), t.time().isoformat() + ".000"))
db.commit()
PY
}

echo "== idle: ${IDLE} s (headless: Properties open in place of the tray icon)"
"$BIN" 2>"$home/idle.log" & APP=$!
# Headless there is no notification area: the program looks for one four times a second for 10 s, then opens
# Properties in its place. The count starts once that is done.
sleep 12
s0=$(threads $APP); c0=$(cputicks $APP)
sleep "$IDLE"
s1=$(threads $APP); c1=$(cputicks $APP)
kill $APP; wait $APP 2>/dev/null || true
hz=$(getconf CLK_TCK)
awk -v s="$(switched "$s0" "$s1")" -v c=$((c1 - c0)) -v t="$IDLE" -v hz="$hz" \
    'BEGIN { printf "wake-ups per second: %.3f   CPU: %.4f %%\n", s / t, 100 * c / hz / t }'

echo "== event latency: five notifications due 4 to 12 s from now"
events
"$BIN" 2>"$home/events.log" & APP=$!
sleep 15
kill $APP; wait $APP 2>/dev/null || true
grep -o 'fired [0-9-]* ms late' "$home/events.log" | awk '{ print; s += $2; if ($2 > m) m = $2 } END { printf "mean %.1f ms, worst %d ms\n", s / NR, m }'

echo "== chime latency: the talking clock at 10:15, 10:30 and 10:45 (faked wall clock)"
rm -f "$home/d/nudgel/nudgel.dat"
/usr/bin/python3 - "$home/c/nudgel/settings.json" <<'PY'
import json, sys
path = sys.argv[1]
s = json.load(open(path))
s.update({"Ding15": 1, "Ding30": 1, "Ding1h": 1})
json.dump(s, open(path, "w"))
PY
for start in "10:14:57" "10:29:57" "10:44:57"; do
    # The library itself, not the faketime wrapper, so that the program is our child and can be stopped.
    LD_PRELOAD=$FAKETIME_LIB FAKETIME="@2026-05-09 $start" "$BIN" 2>"$home/chime.log" & APP=$!
    sleep 5
    kill $APP; wait $APP 2>/dev/null || true
    grep -o 'chime at .* started [0-9-]* ms late' "$home/chime.log" || echo "no chime seen"
done
