#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Special files (a pipe, copies of the null and zero devices, a folder, a link to nothing, a loop of links) in the
# place of every file the real program touches: the settings, the event file, the missed list, the calendar
# state, the lock, the autostart entry, and the paths named for --import and --export. Each case must end within
# a bounded time, and the special file must be exactly as it was: never opened in a way that blocks, never read
# as ours, never removed or replaced.
# Runs inside tests/isolate.sh (a temporary home), headless, on a private session bus.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_bus.sh"
export QT_QPA_PLATFORM=offscreen

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
app=
cleanup() { [ -n "$app" ] && kill "$app" 2>/dev/null; session_bus_stop; }
trap cleanup EXIT
session_bus_start || exit 1

# The bound for one case: a start and a --quit of the sanitizer build on a busy machine.
LIMIT=60

kinds=(fifo folder dangling loop)
if [ "$(id -u)" -eq 0 ]; then kinds+=(null zero); else echo "not root: the device copies are left out"; fi

make_special() { # kind path
    mkdir -p "$(dirname "$2")"
    case $1 in
    fifo) mkfifo "$2" ;;
    null) mknod "$2" c 1 3 ;;
    zero) mknod "$2" c 1 5 ;;
    folder) mkdir "$2" ;;
    dangling) ln -s "$(dirname "$2")/nowhere/at-all" "$2" ;;
    loop) ln -s "$2.other" "$2" && ln -s "$2" "$2.other" ;;
    esac
}
# Type, identity, device numbers, permissions and link target: what must not change.
snapshot() { stat -c '%F %i %t %T %a %N' "$1" 2>&1; }

fresh_home() {
    rm -rf "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$HOME/user"
    rm -rf "$XDG_RUNTIME_DIR/NUDGEL_MUTEX.lock" "$XDG_RUNTIME_DIR/NUDGEL_MUTEX.lock.other"
    mkdir -p "$XDG_CONFIG_HOME/nudgel" "$XDG_DATA_HOME/nudgel" "$HOME/user"
}

# Starts the program, lets it come up (or end), then asks it to quit; true when it was done within the bound.
start_and_quit() {
    "$BIN" >"$HOME/run.log" 2>&1 & app=$!
    local i
    for ((i = 0; i < LIMIT * 10; i++)); do
        kill -0 "$app" 2>/dev/null || break
        gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
            --method org.freedesktop.DBus.NameHasOwner io.github.Nudgel 2>/dev/null | grep -q true && break
        sleep 0.1
    done
    timeout "$LIMIT" "$BIN" --quit >>"$HOME/run.log" 2>&1
    for ((i = 0; i < LIMIT * 10; i++)); do
        kill -0 "$app" 2>/dev/null || { wait "$app" 2>/dev/null; app=; return 0; }
        sleep 0.1
    done
    kill -9 "$app" 2>/dev/null; wait "$app" 2>/dev/null; app=
    return 1
}

for kind in "${kinds[@]}"; do
    for file in settings events missed state lock autostart import export; do
        fresh_home
        case $file in
        settings) path=$XDG_CONFIG_HOME/nudgel/settings.json ;;
        events) path=$XDG_DATA_HOME/nudgel/nudgel.dat ;;
        missed) path=$XDG_DATA_HOME/nudgel/missed.json ;;
        state)
            path=$XDG_DATA_HOME/nudgel/calendar-sync.json
            printf '{"CalDavUrl": "http://127.0.0.1:9/cal/", "Timeout": 1}\n' >"$XDG_CONFIG_HOME/nudgel/settings.json"
            ;;
        lock) path=$XDG_RUNTIME_DIR/NUDGEL_MUTEX.lock ;;
        autostart) path=$XDG_CONFIG_HOME/autostart/nudgel.desktop ;;
        import | export) path=$HOME/user/calendar.ics ;;
        esac
        make_special "$kind" "$path"
        before=$(snapshot "$path")
        case $file in
        state) timeout "$LIMIT" "$BIN" --sync >"$HOME/run.log" 2>&1; code=$? ;;
        import)
            # A pipe is read through: one whose writer gives nothing is an empty (invalid) calendar at once. (One
            # that nobody ever opens ends after the program's own 60 s bound: not waited for here.)
            writer=
            if [ "$kind" = fifo ]; then timeout "$LIMIT" bash -c ': >"$1"' _ "$path" & writer=$!; fi
            timeout "$LIMIT" "$BIN" --import "$path" >"$HOME/run.log" 2>&1; code=$?
            [ -n "$writer" ] && wait "$writer"
            ;;
        export)
            # A pipe with a reader takes the calendar; without one it is refused at once.
            if [ "$kind" = fifo ]; then timeout "$LIMIT" cat "$path" >"$HOME/user/read.ics" & reader=$!; fi
            timeout "$LIMIT" "$BIN" --export "$path" >"$HOME/run.log" 2>&1; code=$?
            if [ "$kind" = fifo ]; then
                wait "$reader"
                grep -q "BEGIN:VCALENDAR" "$HOME/user/read.ics" || fail "$kind as $file: the reader got no calendar"
            fi
            ;;
        *) start_and_quit; code=$? ;;
        esac
        if [ "$code" -eq 124 ] || { [ "$file" != state ] && [ "$file" != import ] && [ "$file" != export ] && [ "$code" -ne 0 ]; }; then
            fail "$kind as $file: not done within ${LIMIT} s ($(tail -3 "$HOME/run.log"))"
        fi
        after=$(snapshot "$path")
        if [ "$before" != "$after" ]; then
            fail "$kind as $file was changed: $before -> $after"
        else
            ok "$kind as $file: left as it was"
        fi
        # What cannot be used is named.
        case $kind:$file in
        fifo:settings | folder:settings | fifo:events | folder:events | fifo:lock | folder:lock | fifo:state | folder:state | fifo:missed)
            grep -q "$path" "$HOME/run.log" || fail "$kind as $file is not named: $(tail -3 "$HOME/run.log")" ;;
        esac
    done
done

# A pipe that gives a calendar is read through, and so is the standard input.
fresh_home
mkfifo "$HOME/user/in.ics"
cal=$'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\nBEGIN:VEVENT\r\nUID:pipe-1\r\nDTSTART:20300101T100000Z\r\nSUMMARY:Piped\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n'
(printf '%s' "$cal" >"$HOME/user/in.ics") &
timeout "$LIMIT" "$BIN" --import "$HOME/user/in.ics" >"$HOME/run.log" 2>&1 || fail "import from a pipe: $(cat "$HOME/run.log")"
grep -q "1 events added" "$HOME/run.log" || fail "import from a pipe added nothing: $(cat "$HOME/run.log")"
printf '%s' "${cal//pipe-1/pipe-2}" | timeout "$LIMIT" "$BIN" --import /dev/stdin >"$HOME/run.log" 2>&1 ||
    fail "import from the standard input: $(cat "$HOME/run.log")"
timeout "$LIMIT" "$BIN" --export /dev/stdout 2>/dev/null | grep -c "^UID:pipe-" | grep -q 2 ||
    fail "export to the standard output does not carry both events"

[ "$failures" -eq 0 ] && echo "all special files left alone" || echo "$failures failures"
exit $((failures > 0))
