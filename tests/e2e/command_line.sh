#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program's command line and its running copy on a private session bus, headless (offscreen): bad
# options, the script commands with and without a running copy (1 000 events, a damaged file, no file), a second
# start that hands its request over, a copy that does not answer, a start without a session bus, the autostart
# entry, and lock files left in the way.
# Runs inside tests/isolate.sh (a temporary home); needs dbus-daemon, gdbus, sqlite3, desktop-file-validate.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_bus.sh"
export QT_QPA_PLATFORM=offscreen

pids=()
cleanup() { for p in "${pids[@]}"; do kill -CONT "$p" 2>/dev/null; kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; session_bus_stop; }
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
wait_for() {
    local limit=$(( $1 * 10 )) i; shift
    for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}
events=$XDG_DATA_HOME/nudgel/nudgel.dat
lock=$XDG_RUNTIME_DIR/NUDGEL_MUTEX.lock
# expect CODE DESCRIPTION COMMAND...: runs the command and checks its exit code
expect() {
    local want=$1 what=$2; shift 2
    "$@" >"$HOME/out" 2>"$HOME/err"; local code=$?
    if [ "$code" -eq "$want" ]; then ok "$what"; else fail "$what: exit code $code, expected $want ($(cat "$HOME/err"))"; fi
}
start_copy() {
    "$BIN" >>"$HOME/copy.log" 2>&1 & app=$!; pids+=($app)
    wait_for 20 bus_has io.github.Nudgel || { fail "the program did not take its name on the bus"; return 1; }
}
quit_copy() {
    expect 0 "--quit hands over" "$BIN" --quit
    wait_for 20 bash -c "! kill -0 $app" || fail "--quit did not end the running copy"
    wait "$app" 2>/dev/null
}

session_bus_start || exit 1

# Bad command lines.
expect 2 "unknown option" "$BIN" --frobnicate
grep -q "frobnicate" "$HOME/err" || fail "the unknown option is not named: $(cat "$HOME/err")"
expect 2 "an option given twice" "$BIN" --show-clock --show-clock
expect 2 "a stray argument" "$BIN" somefile
expect 2 "--json without --list" "$BIN" --json
expect 2 "--list mixed with a window command" "$BIN" --list --wizard
expect 0 "--help" "$BIN" --help
grep -q -- "--next" "$HOME/out" || fail "--help does not list --next"

# No event file: an empty list, nothing due; no file is made.
expect 0 "--list without an event file" "$BIN" --list
[ -s "$HOME/out" ] && fail "--list printed something for no events: $(cat "$HOME/out")"
expect 0 "--list --json without an event file" "$BIN" --list --json
[ "$(tr -d ' \n' <"$HOME/out")" = "[]" ] || fail "not an empty array: $(cat "$HOME/out")"
expect 1 "--next without an event file" "$BIN" --next
[ -e "$events" ] && fail "a read-only command made an event file"

# A program file without its plugins beside it (a damaged installation): no calendar file is written, and the
# reason is told, not an empty file taken for an export.
mkdir -p "$HOME/bare"
cp "$BIN" "$HOME/bare/nudgel"
expect 1 "--export without the calendar plugin" "$HOME/bare/nudgel" --export "$HOME/bare/out.ics"
grep -q "icalendar" "$HOME/err" || fail "the missing plugin is not named: $(cat "$HOME/err")"
[ -e "$HOME/bare/out.ics" ] && fail "an export without the plugin left a file"
rm -rf "$HOME/bare"

# A damaged file: a clear message, and the file stays exactly as it was, where it was.
mkdir -p "$(dirname "$events")"
printf 'not a database, but my notes\n' >"$events"
cp "$events" "$HOME/damaged.copy"
expect 1 "--list with a damaged event file" "$BIN" --list
grep -q "$events" "$HOME/err" || fail "the message does not name the file: $(cat "$HOME/err")"
cmp -s "$events" "$HOME/damaged.copy" || fail "the damaged file was changed"
ls "$(dirname "$events")" | grep -q damaged && fail "the damaged file was set aside by a read-only command"
rm -f "$events"

# 1 000 events: valid JSON with every event, the same with and without a running copy.
"$HERE/make_events.sh" "$events" 1000 || exit 1
expect 0 "--list --json without a running copy" "$BIN" --list --json
cp "$HOME/out" "$HOME/offline.json"
expect 0 "--next without a running copy" "$BIN" --next
cp "$HOME/out" "$HOME/offline.next"
/usr/bin/python3 -c "
import json, sys
events = json.load(open(sys.argv[1]))
assert len(events) == 1000, len(events)
assert events[7]['name'] == 'Event \"7\" ä' and events[7]['state'] == 'inactive', events[7]
assert events[3]['recurrence'] == 'every 1 month, 3 days, 3 hours', events[3]
" "$HOME/offline.json" || fail "the offline list is not what the file holds"
start_copy || exit 1
expect 0 "--list --json from the running copy" "$BIN" --list --json
cmp -s "$HOME/out" "$HOME/offline.json" && ok "the same list with and without a running copy" ||
    fail "the lists differ: $(diff "$HOME/offline.json" "$HOME/out" | head -5)"
expect 0 "--next from the running copy" "$BIN" --next
cmp -s "$HOME/out" "$HOME/offline.next" || fail "--next differs: $(cat "$HOME/out") / $(cat "$HOME/offline.next")"
grep -q $'^2030-01-02T01:01:00\tEvent "1" ä$' "$HOME/out" || fail "--next is not the first active event: $(cat "$HOME/out")"

# The autostart entry was written at the first start and is a valid desktop entry; so is the launcher file.
entry=$XDG_CONFIG_HOME/autostart/nudgel.desktop
[ -f "$entry" ] || fail "no autostart entry after the first start"
grep -qx "Exec=$BIN" "$entry" || fail "the entry does not start this program: $(grep Exec "$entry")"
desktop-file-validate "$entry" && ok "the autostart entry validates" || fail "the autostart entry does not validate"
desktop-file-validate "$HERE/../../resources/nudgel.desktop" && ok "the launcher file validates" ||
    fail "the launcher file does not validate"

# A second start hands its request over and ends at once. A copy that is slow to answer (a busy machine) is waited
# for, and the user told so after 2 s; one that does not answer at all is given up after 10 s.
expect 0 "a second start with a window command" "$BIN" --show-clock
kill -0 "$app" || fail "the running copy ended"
kill -STOP "$app"
( sleep 4; kill -CONT "$app" ) & waker=$!
expect 0 "a second start while the running copy is slow to answer" "$BIN" --show-sticker
wait "$waker"
grep -q "slow to answer" "$HOME/err" || fail "no word of the wait: $(cat "$HOME/err")"
kill -STOP "$app"
start=$(date +%s%N)
# A listing asked meanwhile (written into a pipe as it is made) is given up after 10 s of silence too.
"$BIN" --list >"$HOME/list.out" 2>"$HOME/list.err" & lister=$!
expect 1 "a second start while the running copy does not answer" "$BIN" --properties
took=$(( ($(date +%s%N) - start) / 1000000 ))
wait "$lister"; lister_rc=$?
kill -CONT "$app"
[ "$lister_rc" = 1 ] && grep -q "does not answer: nothing came for 10 s" "$HOME/list.err" ||
    fail "--list of a silent copy: exit $lister_rc, $(cat "$HOME/list.err")"
grep -q "slow to answer" "$HOME/err" || fail "no word of the wait: $(cat "$HOME/err")"
grep -q "does not answer" "$HOME/err" || fail "no word of the silent copy: $(cat "$HOME/err")"
[ "$took" -ge 9000 ] && [ "$took" -lt 20000 ] || fail "the second start gave up after $took ms, not 10 s"
expect 0 "the running copy answers again" "$BIN" --next
quit_copy
grep -q '"ClockVisible": 1' "$XDG_CONFIG_HOME/nudgel/settings.json" || fail "--quit did not save as Exit does"

# A second start while the first is still starting (it holds the lock; its name may not be on the bus yet) waits
# for it and hands its request over.
"$BIN" >>"$HOME/copy.log" 2>&1 & app=$!; pids+=($app)
for _ in $(seq 2000); do grep -qx "$app" "$lock" 2>/dev/null && break; sleep 0.005; done
expect 0 "a second start while the first is starting" "$BIN" --show-calendar
kill -0 "$app" || fail "the first copy ended"
quit_copy
grep -q '"CalVis": 1' "$XDG_CONFIG_HOME/nudgel/settings.json" || fail "the early second start's request was lost"

# Without a session bus a second start still ends at once and says why nothing happened.
DBUS_SESSION_BUS_ADDRESS="unix:path=$HOME/no-bus" "$BIN" >"$HOME/no-bus.log" 2>&1 & app=$!; pids+=($app)
# Up once it has found that there is no bus to take its name on.
wait_for 20 grep -q "no session bus" "$HOME/no-bus.log" || fail "the program without a bus did not start"
DBUS_SESSION_BUS_ADDRESS="unix:path=$HOME/no-bus" expect 0 "a second start without a session bus" "$BIN"
grep -q "could not be reached" "$HOME/err" || fail "no word that the copy could not be reached: $(cat "$HOME/err")"
kill "$app"; wait "$app" 2>/dev/null

# Lock files in the way: a stale or foreign one is taken over; one that cannot be removed, or anything but a
# regular file there (a folder), is named and left as it is.
for kind in empty garbage other-host dead-copy; do
    rm -rf "$lock"
    case $kind in
    empty) : >"$lock" ;;
    garbage) head -c 300 /dev/urandom >"$lock" ;;
    other-host) printf '%s\nnudgel\nelsewhere.example\n' $$ >"$lock" ;;
    dead-copy) sh -c 'exit 0' & dead=$!; wait $dead; printf '%s\nnudgel\n%s\n' $dead "$(hostname)" >"$lock" ;;
    esac
    touch -d '1 minute ago' "$lock"
    if start_copy; then ok "a $kind lock file is taken over"; quit_copy; fi
done
for kind in folder full-folder; do
    rm -rf "$lock"; mkdir -p "$lock"
    [ "$kind" = full-folder ] && mkdir "$lock/keep"
    expect 1 "a $kind lock is left alone" "$BIN"
    grep -q "$lock" "$HOME/err" || fail "the blocking file is not named: $(cat "$HOME/err")"
    [ -d "$lock" ] || fail "the $kind lock was removed"
done
rm -rf "$lock"

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
