#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Measures what the resident program costs beside the floor of any Qt tray program (bench/qt_floor.cpp: a tray
# icon with a one-item menu), both on one X desktop (Xvfb, openbox, trayer) in the same run, and prints each
# figure as the median of several runs, against the floor:
#   start to tray icon, resident and anonymous memory after a while idle, wake-ups and CPU per thread while idle
#   (every window hidden), and for Nudgel alone: due second to the notification window on screen, the first
#   sound after start, due second to a launched command running.
# Usage: bench/measure_resident.sh [runs, default 5] [idle seconds before the memory figures, default 10]
#                                  [seconds over which wake-ups are counted, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-5}
SETTLE=${2:-10}
WAKE=${3:-30}
B=build/bench
for f in "$B/nudgel" "$B/bench/qt_floor" "$B/bench/qt_window_floor" "$B/bench/window_watch"; do
    [ -x "$f" ] || { ./dev bench --benchmark_filter=none >/dev/null; break; }
done

work=$(mktemp -d /tmp/nudgel-resident.XXXXXX)
desktop=()
stop_all() {
    local p
    for p in "${desktop[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap stop_all EXIT

# --- the desktop: X server, window manager, tray host; a sound server with a silent sink when there is one
display=:$((150 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x600x24 -nolisten tcp >/dev/null 2>&1 &
desktop+=($!)
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
desktop+=($!)
trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 &
desktop+=($!)
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY QT_QPA_PLATFORM QT_LOGGING_RULES
# A session bus of its own, as every desktop session has: without one, the first program that asks for the bus
# starts one through X11 (dbus-launch --autolaunch), a cost no real session pays.
. tests/e2e/session_bus.sh
session_bus_start
desktop+=("$SESSION_BUS_PID")
mkdir -p "$work/run"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR=$work/run
if command -v pulseaudio >/dev/null; then
    HOME=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
        --load=module-native-protocol-unix --load="module-null-sink sink_name=null" --load=module-always-sink \
        >/dev/null 2>&1 &
    desktop+=($!)
    sound_server=yes
else
    sound_server="no (install pulseaudio for the first-sound figure)"
fi
sleep 2

# --- helpers
# A fresh home for one start of a program.
fresh_home() {
    local h=$work/home.$1
    rm -rf "$h"
    mkdir -p "$h/c/nudgel" "$h/d/nudgel"
    echo "$h"
}

# Starts a program under window_watch: sets APP (the program), WATCH, and LOG (what window_watch saw); the
# program's messages go to the second file.
start_watched() {
    LOG=$1
    local err=$2
    shift 2
    "$B/bench/window_watch" -- "$@" >"$LOG" 2>"$err" &
    WATCH=$!
    for _ in $(seq 500); do grep -q '^start' "$LOG" && break; sleep 0.01; done
    APP=$(awk '/^start/ { print $3 }' "$LOG")
}

stop_watched() {
    kill "$APP" 2>/dev/null || true
    sleep 0.3
    kill "$WATCH" 2>/dev/null || true
    wait "$WATCH" 2>/dev/null || true
}

# Milliseconds from the start to the program's first window on screen (the tray icon: the others are hidden).
tray_ms() {
    for _ in $(seq 1000); do grep -q "^viewable [0-9.]* $APP " "$LOG" && break; sleep 0.01; done
    awk -v pid="$APP" '/^start/ { t0 = $2 } $1 == "viewable" && $3 == pid { printf "%.1f\n", ($2 - t0) * 1000; exit }' "$LOG"
}

# Resident and anonymous memory, in kB.
memory() { awk '/^Rss:/ { r = $2 } /^Anonymous:/ { a = $2 } END { print r, a }' /proc/"$1"/smaps_rollup; }

. bench/threads.sh

# Wake-ups per second and CPU ms per minute over WAKE seconds, in total and per thread (to stderr).
idle_cost() {
    local before after
    before=$(threads "$1")
    sleep "$WAKE"
    after=$(threads "$1")
    awk -v w="$WAKE" -v who="$2" 'NR == FNR { cpu[$1] = $2; sw[$1] = $3; next }
        { dc = $2 - cpu[$1]; ds = $3 - sw[$1]; C += dc; S += ds
          if (ds > 0) printf "    %s thread %s: %.3f wake-ups/s, %.2f ms CPU/min\n", who, $4, ds / w, dc / 1e6 * 60 / w > "/dev/stderr" }
        END { printf "%.3f %.2f\n", S / w, C / 1e6 * 60 / w }' <(echo "$before") <(echo "$after")
}

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "n/a"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A notification with a sound of its own and a launched command, due a few seconds from now (whole seconds).
write_events() { # file wav marker -> prints the two due times (seconds since the epoch)
    tests/support/new_event_file.sh "$1"
    /usr/bin/python3 - "$@" <<'PY'
import datetime, sqlite3, sys, wave
db_path, wav_path, marker = sys.argv[1:4]
w = wave.open(wav_path, "wb")
w.setnchannels(1); w.setsampwidth(2); w.setframerate(22050)
w.writeframes(b"\x00\x10" * 2205)
w.close()
db = sqlite3.connect(db_path)
now = datetime.datetime.now().replace(microsecond=0)
notify, launch = now + datetime.timedelta(seconds=3), now + datetime.timedelta(seconds=5)
def add(name, when, kind, path=None, param=None, cs=None):
    db.execute("INSERT INTO events (EvName, EvDate, EvTime, EvType, EvPath, EvParam, EvCS, EvDelete) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, 1)",
               (name, when.date().isoformat(), when.time().isoformat() + ".000", kind, path, param, cs))
add("bench", notify, 0, cs=wav_path)
add("launch", launch, 1, path="/bin/sh", param='-c "date +%%s.%%N > %s"' % marker)
db.commit()
print(int(notify.timestamp()), int(launch.timestamp()))
PY
}

# --- the runs
declare -A fig
add_fig() { fig[$1]+="$2"$'\n'; }
echo "== $RUNS runs; memory after ${SETTLE} s idle, wake-ups over ${WAKE} s; sound server: $sound_server"
# The two waiting programs run side by side: both are started back to back, the first of them taking turns from run
# to run, then both wait together. A start right after the machine has idled for half a minute reads libraries
# back from the disk and pays 10 to 30 ms more; measured one after the other, whichever came second after the
# first one's idle time would be charged for it.
declare -A program=([floor]="$B/bench/qt_floor" [nudgel]="$B/nudgel") pid watcher counting
start_waiting() { # who
    local h
    h=$(fresh_home "$1")
    sleep 1
    start_watched "$work/$1.log" /dev/null env HOME="$h" XDG_CONFIG_HOME="$h/c" XDG_DATA_HOME="$h/d" "${program[$1]}"
    add_fig "tray_$1" "$(tray_ms)"
    pid[$1]=$APP
    watcher[$1]=$WATCH
}

for run in $(seq "$RUNS"); do
    order=(floor nudgel)
    ((run % 2 == 0)) && order=(nudgel floor)
    for who in "${order[@]}"; do start_waiting "$who"; done
    sleep "$SETTLE"
    for who in floor nudgel; do
        read -r rss anon < <(memory "${pid[$who]}")
        add_fig "rss_$who" "$rss"
        add_fig "anon_$who" "$anon"
        idle_cost "${pid[$who]}" "$who" >"$work/idle.$who" 2>>"$work/threads.txt" &
        counting[$who]=$!
    done
    wait "${counting[@]}"
    for who in floor nudgel; do
        read -r wakes cpu <"$work/idle.$who"
        add_fig "wake_$who" "$wakes"
        add_fig "cpu_$who" "$cpu"
    done
    if ((run == 1)); then
        echo "-- mapped by the waiting program beside Qt Core/Gui/Widgets/DBus/XcbQpa and SQLite:"
        awk '$6 ~ /\.so/ { print $6 }' /proc/"${pid[nudgel]}"/maps | sort -u |
            grep -i 'qt\|nudgel\|sql\|pulse\|krb\|gss\|proxy\|keychain\|secret' |
            grep -v 'libQt6\(Core\|Gui\|Widgets\|DBus\|XcbQpa\)\.so\|libsqlite3' | sed 's/^/   /' || echo "   (nothing)"
    fi
    for who in floor nudgel; do
        APP=${pid[$who]} WATCH=${watcher[$who]} stop_watched
    done

    # Nudgel firing: a notification with a sound, then a launched command.
    h=$(fresh_home fire)
    marker=$work/launched
    rm -f "$marker"
    read -r due_notify due_launch < <(write_events "$h/d/nudgel/nudgel.dat" "$work/beep.wav" "$marker")
    start_watched "$work/fire.log" "$work/fire.err" env HOME="$h" XDG_CONFIG_HOME="$h/c" XDG_DATA_HOME="$h/d" \
        QT_LOGGING_RULES="nudgel.timing.debug=true" "$B/nudgel"
    while (($(date +%s) <= due_launch)); do sleep 0.2; done
    sleep 0.5
    add_fig window "$(awk -v d="$due_notify" '$1 == "viewable" && $5 == "Notifications" { printf "%.1f\n", ($2 - d) * 1000; exit }' "$work/fire.log")"
    [ -f "$marker" ] && add_fig launch "$(awk -v d="$due_launch" '{ printf "%.1f\n", ($1 - d) * 1000 }' "$marker")"
    add_fig sound "$(grep -o 'first sound started [0-9]* ms' "$work/fire.err" | awk '{ print $4 }')"
    stop_watched
    # The floor of a window: a minimal Qt program shows a prepared list window at a whole second.
    due_window=$(($(date +%s) + 2))
    start_watched "$work/window.log" /dev/null "$B/bench/qt_window_floor" "$due_window"
    while (($(date +%s) <= due_window)); do sleep 0.2; done
    sleep 0.3
    add_fig window_floor "$(awk -v d="$due_window" -v pid="$APP" '$1 == "viewable" && $3 == pid { printf "%.1f\n", ($2 - d) * 1000; exit }' "$work/window.log")"
    stop_watched
    # The system's own cost of the same command, started by a small program at the same moment of the run.
    add_fig launch_floor "$(/usr/bin/python3 -c '
import subprocess, time
t0 = time.time()
out = subprocess.run(["/bin/sh", "-c", "date +%s.%N"], capture_output=True).stdout
print("%.1f" % ((float(out) - t0) * 1000))')"
    echo "run $run done"
done

m() { printf '%s' "${fig[$1]:-}" | grep . | median; }
echo
echo "-- threads that woke while idle (all runs):"
sort "$work/threads.txt" | uniq -c | sort -rn | head -20
echo
printf '%-48s %12s %12s %14s\n' "figure (medians of $RUNS runs)" "Nudgel" "floor" "against floor"
row() { # label nudgel floor how
    local n=$2 f=$3
    case $4 in
    ratio) printf '%-48s %12s %12s %13.2fx\n' "$1" "$n" "$f" "$(awk -v n="$n" -v f="$f" 'BEGIN { print n / f }')" ;;
    mb) printf '%-48s %9.1f MB %9.1f MB %+11.1f MB\n' "$1" "$(awk -v n="$n" 'BEGIN { print n / 1024 }')" \
        "$(awk -v f="$f" 'BEGIN { print f / 1024 }')" "$(awk -v n="$n" -v f="$f" 'BEGIN { print (n - f) / 1024 }')" ;;
    diff) printf '%-48s %12s %12s %+14.3f\n' "$1" "$n" "$f" "$(awk -v n="$n" -v f="$f" 'BEGIN { print n - f }')" ;;
    esac
}
row "resident memory (RSS) after ${SETTLE} s idle" "$(m rss_nudgel)" "$(m rss_floor)" mb
row "anonymous memory after ${SETTLE} s idle" "$(m anon_nudgel)" "$(m anon_floor)" mb
row "idle wake-ups per second" "$(m wake_nudgel)" "$(m wake_floor)" diff
row "idle CPU, ms per minute" "$(m cpu_nudgel)" "$(m cpu_floor)" diff
row "start to tray icon, ms" "$(m tray_nudgel)" "$(m tray_floor)" ratio
row "due second to the notification window, ms" "$(m window)" "$(m window_floor)" diff
printf '%-48s %12s\n' "first sound after start, ms" "$(m sound)"
row "due second to the launched command running, ms" "$(m launch)" "$(m launch_floor)" diff
echo "(floors of the last two: a minimal Qt program showing a prepared window at a whole second; the same command"
echo " started by a small program)"
echo "start to tray icon in each run, ms (the first started alternates, the floor first in run 1):"
echo "   Nudgel: $(printf '%s' "${fig[tray_nudgel]:-}" | tr '\n' ' ')"
echo "   floor:  $(printf '%s' "${fig[tray_floor]:-}" | tr '\n' ' ')"
