#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program performs each occurrence once:
#  1. on a machine made busy by eight busy loops this test starts (and stops), with no notification area (so
#     Properties waits in its modal loop), four events a second apart (launch, launch, a mail to a local SMTP
#     server, launch) each run once and the program lives on;
#  2. a one-off launch that ran is neither listed as missed nor run again after the program is killed;
#  3. --disable is on disk at once: after a kill the program comes back switched off and performs nothing;
#     switched on, what passed is listed, not performed;
#  4. in a zone whose clock falls back, a one-off launch in the hour that repeats runs once (the wall clock is
#     libfaketime's, 240 times as fast, so that the hour passes in seconds).
# Takes the program from NUDGEL_BINARY and the time zone from TZ. Runs inside tests/isolate.sh; needs Xvfb,
# openbox, xdotool, dbus-daemon, gdbus, sqlite3, python3-aiosmtpd and faketime.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_bus.sh"
. "$HERE/desktop_helpers.sh"
. "$HERE/../peers/smtp-peer.sh"
FAKETIME_LIB=/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1
for tool in Xvfb openbox xdotool dbus-daemon gdbus sqlite3; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
[ -f "$FAKETIME_LIB" ] || { echo "missing faketime"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

pids=()
busy=()
stop_busy() { for p in "${busy[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; busy=(); }
cleanup() {
    stop_busy
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    smtp_peer_stop
    session_bus_stop
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- program output:"; cat "$HOME/nudgel.log"; exit 1; }
# until SECONDS COMMAND...: retries the command until it succeeds or the seconds have passed on the clock (however
# slowly the busy machine runs the loop).
until_ok() {
    local end=$(( SECONDS + $1 )); shift
    while :; do
        "$@" >/dev/null 2>&1 && return 0
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}
# count_of FILE NAME: how often NAME was written to FILE.
count_of() { local n; n=$(grep -cx "$2" "$1" 2>/dev/null); echo "${n:-0}"; }
ran_at_least() { [ "$(count_of "$1" "$2")" -ge "$3" ]; }
mails() { find "$SMTP_DIR" -name '*.eml' | wc -l; }
mailed() { [ "$(mails)" -ge 1 ]; }
past() { [ "$(date +%s)" -gt "$1" ]; }

session_bus_start || exit 1
smtp_peer_start || exit 1
start_x_desktop

config=$XDG_CONFIG_HOME/nudgel
data=$XDG_DATA_HOME/nudgel
ran=$HOME/ran.txt
mkdir -p "$config" "$data"
printf '{"SMTPServer":"127.0.0.1","SMTPPort":%s,"ReturnAddress":"me@example.test","Sound":0,"StartAtLogin":0}\n' \
    "$SMTP_PLAIN_PORT" >"$config/settings.json"
"$HERE/make_events.sh" "$data/nudgel.dat" 0 || exit 1

# add SECONDS NAME:TYPE...: one-off events in the event file (the program is not running), the first due that
# many seconds from now, the others a second after one another ("-" leaves a second free): a launch appends its
# name to $ran, a mail goes to the SMTP peer. Sets `due` to the last one's second.
add() {
    local at=$(( $(date +%s) + $1 )) entry when; shift
    for entry in "$@"; do
        when=$(date -d "@$at" '+%Y-%m-%d %H:%M:%S')
        at=$(( at + 1 ))
        [ "$entry" = - ] && continue
        sqlite3 "$data/nudgel.dat" "INSERT INTO events (EvName, EvDate, EvTime, EvType, EvPath, EvParam,
            EvMMAddress, EvMMSubj, EvMMBody) VALUES ('${entry%:*}', '${when% *}', '${when#* }.000', ${entry#*:},
            '/bin/sh', '-c \"echo ${entry%:*} >> $ran\"', 'you@example.test', 'From ${entry%:*}', 'Body');" ||
            fail "cannot write the event file"
    done
    due=$(( at - 1 ))
}
# start [VAR=value...]: the program, with those variables in its environment only.
start() {
    (cd "$HOME" && exec env "$@" "$BIN" >>"$HOME/nudgel.log" 2>&1) & app=$!
    pids+=($app)
    until_ok 60 bus_has io.github.Nudgel || fail "the program did not take its name on the bus"
}
alive() { kill -0 "$app" 2>/dev/null; }
kill_app() { kill -9 "$app"; wait "$app" 2>/dev/null; }

# 1. Busy, no notification area: Properties (opened 10 s after the start in its place) waits in its modal loop
#    when the events fall due a second apart, the mail between launches (its socket's signals must reach nothing
#    a firing has destroyed).
add 14 First:1 Second:1 - Mail:6 After:1
start
for i in 1 2 3 4 5 6 7 8; do ( while :; do :; done ) & busy+=($!); done
until_ok 30 shown '^Properties$' || fail "Properties did not show without a notification area"
past $(( due - 4 )) && echo "(Properties opened only after the first event had fallen due)"
until_ok 60 ran_at_least "$ran" After 1 || fail "After did not run on the busy machine"
until_ok 60 mailed || fail "the mail was not sent"
stop_busy
alive || fail "the program died on the busy machine"
for name in First Second After; do
    [ "$(count_of "$ran" $name)" -eq 1 ] || fail "$name ran $(count_of "$ran" $name) times"
done
[ "$(mails)" -eq 1 ] || fail "the mail was sent $(mails) times"
echo "busy machine: First, Second, After and the mail each once; the program lives"

# 2. Killed just after those one-off launches ran: not listed, not run again.
until_ok 10 bash -c "sqlite3 '$data/history.db' \"SELECT outcome FROM performances WHERE name = 'After'\" |
    grep -qx performed" || fail "the record does not show After performed"
kill_app
start
# The catching-up at the start is done once the running copy answers a request: --list goes through the bus.
"$BIN" --list >/dev/null 2>>"$HOME/nudgel.log" || fail "--list failed"
for name in First Second After; do
    [ "$(count_of "$ran" $name)" -eq 1 ] || fail "$name ran again after the kill"
    if [ -f "$data/missed.json" ] && grep -q "\"$name\"" "$data/missed.json"; then
        fail "$name is listed as missed after the kill: $(cat "$data/missed.json")"
    fi
done
echo "killed after the launches: none listed, none run again"

# 3. Switched off, killed: still off, performs nothing; switched on, what passed is listed.
"$BIN" --disable 2>>"$HOME/nudgel.log" || fail "--disable failed"
until_ok 10 grep -q '"Disable": *1' "$config/settings.json" ||
    fail "Disable is not on disk: $(grep Disable "$config/settings.json")"
kill_app
add 3 Off:1
start
until_ok 30 past $(( due + 1 )) || fail "the clock stands still"
"$BIN" --enable 2>>"$HOME/nudgel.log" || fail "--enable failed"
until_ok 30 grep -q '"Off"' "$data/missed.json" || fail "Off, due while switched off, is not listed"
[ "$(count_of "$ran" Off)" -eq 0 ] || fail "a switched-off program ran Off after a kill"
echo "switched off across a kill: nothing performed; switched on, the missed event is listed"
"$BIN" --quit 2>>"$HOME/nudgel.log"
wait "$app" 2>/dev/null

# 4. The hour that repeats when the clock falls back: a one-off at its half hour runs in the first pass only.
#    The program starts 20 minutes before it; "Later" comes half a minute after the second pass, by when the
#    second pass of the half hour has long been looked at.
case ${TZ:-} in
Europe/Berlin) day=2027-10-31 hour=02 start_utc="2027-10-31 00:10:00" ;;
America/New_York) day=2027-11-07 hour=01 start_utc="2027-11-07 05:10:00" ;;
*) echo "PASS (no hour repeats in ${TZ:-UTC})"; exit 0 ;;
esac
export XDG_DATA_HOME=$HOME/fallback/data XDG_CONFIG_HOME=$HOME/fallback/config
data=$XDG_DATA_HOME/nudgel
mkdir -p "$data" "$XDG_CONFIG_HOME/nudgel"
cp "$config/settings.json" "$XDG_CONFIG_HOME/nudgel/"
"$HERE/make_events.sh" "$data/nudgel.dat" 0 || exit 1
ran=$HOME/fallback/ran.txt
printf -v later '%02d' $(( 10#$hour + 1 ))
sqlite3 "$data/nudgel.dat" "INSERT INTO events (EvName, EvDate, EvTime, EvType, EvPath, EvParam) VALUES
    ('Twice?', '$day', '$hour:30:00.000', 1, '/bin/sh', '-c \"echo Twice? >> $ran\"'),
    ('Later', '$day', '$later:00:30.000', 1, '/bin/sh', '-c \"echo Later >> $ran\"');" || exit 1
# (The sanitizer build takes the library before its own runtime too.)
start LD_PRELOAD="$FAKETIME_LIB" ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0 FAKETIME="+$(( $(date -u -d "$start_utc" +%s) - $(date +%s) ))s x240"
until_ok 60 ran_at_least "$ran" Later 1 || fail "Later did not run on the day the clock falls back"
[ "$(count_of "$ran" 'Twice?')" -eq 1 ] || fail "the launch at $hour:30 ran $(count_of "$ran" 'Twice?') times"
echo "the hour that repeats: its half hour performed once"
"$BIN" --quit 2>>"$HOME/nudgel.log"
wait "$app" 2>/dev/null
echo "PASS"
