#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program on a real X server (Xvfb, openbox) with no notification area, on a private session bus with
# a desktop notification service (python-dbusmock): Properties shows within 12 s; a second start and a burst of
# 100 bus requests bring up that one dialog; a second start opens it again once it was closed; --wizard opens the
# wizard; a tray host that comes late gets the icon; a firing event posts one desktop notification, whose Snooze
# adds the snoozed event; --quit ends the program with its settings saved.
# Runs inside tests/isolate.sh (a temporary home); needs Xvfb, openbox, trayer, xdotool, xwininfo, dbus-daemon,
# gdbus, sqlite3 and python3-dbusmock.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_bus.sh"
. "$HERE/desktop_helpers.sh"
for tool in Xvfb openbox trayer xdotool xwininfo dbus-daemon gdbus sqlite3; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; session_bus_stop; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- program output:"; cat "$HOME/nudgel.log"; exit 1; }
count_shown() { shown "$1" | wc -l; }

session_bus_start || exit 1
/usr/bin/python3 -m dbusmock --session -t notification_daemon -p '{"capabilities": "body actions"}' \
    -l "$HOME/notify.log" >/dev/null 2>&1 & pids+=($!)
wait_for 10 bus_has org.freedesktop.Notifications || fail "no notification service on the test bus"

start_x_desktop

# One notification event, due 60 s from now.
events=$XDG_DATA_HOME/nudgel/nudgel.dat
mkdir -p "$(dirname "$events")"
due=$(date -d '+60 seconds' '+%Y-%m-%d %H:%M:%S')
"$HERE/make_events.sh" "$events" 0 || exit 1
sqlite3 "$events" "INSERT INTO events (EvName, EvDate, EvTime, EvType) VALUES ('Tea', '${due% *}', '${due#* }.000', 0);"

started=$(date +%s)
"$BIN" >"$HOME/nudgel.log" 2>&1 & app=$!; pids+=($app)
# The sanitizer build on a busy machine takes seconds to come up: the 12 s count from the moment the program has
# taken its name on the bus, which it does before it makes its windows.
wait_for 20 bus_has io.github.Nudgel || fail "the program did not take its name on the bus"
up=$(date +%s)
wait_for 15 shown '^Properties$' || fail "Properties did not show without a notification area"
took=$(( $(date +%s) - up ))
[ "$took" -le 12 ] || fail "Properties showed $took s after the program came up"
echo "Properties shown $took s after the program came up ($(( up - started )) s to come up), with no notification area"

"$BIN" 2>>"$HOME/nudgel.log" || fail "a second start failed"
burst=()
for i in $(seq 1 100); do
    gdbus call --session -d io.github.Nudgel -o /io/github/Nudgel -m io.github.Nudgel.Properties >/dev/null &
    burst+=($!)
done
wait "${burst[@]}"
# Still responsive, and still one dialog.
timeout 10 "$BIN" --list >"$HOME/next.out" 2>&1; code=$?
[ "$code" -eq 0 ] || fail "the program does not answer after the burst ($code): $(cat "$HOME/next.out")"
sleep 1
[ "$(count_shown '^Properties$')" -eq 1 ] || fail "$(count_shown '^Properties$') Properties windows after the burst"
echo "one Properties window after a second start and 100 requests"

close '^Properties$'
"$BIN" || fail "a second start failed"
wait_for 10 shown '^Properties$' || fail "a second start did not bring Properties up"
echo "a second start opens Properties"
close '^Properties$'

"$BIN" --wizard || fail "--wizard failed"
wait_for 10 shown '^Events Wizard$' || fail "--wizard did not open the wizard"
echo "--wizard opens the wizard"
close '^Events Wizard$'

# A notification area that comes late still gets the icon.
trayer --edge top --align right --widthtype request --height 24 >"$HOME/trayer.log" 2>&1 & pids+=($!)
wait_for 10 xdotool search --name '^panel$' || fail "trayer did not start"
tray=$(xdotool search --name '^panel$' | head -1)
wait_for 20 bash -c "xwininfo -tree -id $tray | grep -q '(\"nudgel\"'" || fail "no icon after the tray host came"
echo "the icon appears in a tray host that starts late"

# The event fires (whatever the test is doing by then): one desktop notification with its name and line.
wait_for 90 grep -q ' Notify ' "$HOME/notify.log" || fail "the event did not fire: $(cat "$HOME/notify.log")"
sleep 2
calls=$(grep -c ' Notify ' "$HOME/notify.log")
[ "$calls" -eq 1 ] || fail "$calls Notify calls: $(cat "$HOME/notify.log")"
grep ' Notify ' "$HOME/notify.log" | grep -q '"Tea" "Tea - ' || fail "wrong notification: $(cat "$HOME/notify.log")"
echo "one desktop notification for the event"

# Its "Snooze" brings the event back as one of its own.
grep ' Notify ' "$HOME/notify.log" | grep -qF '["snooze", "Snooze"]' || fail "no Snooze action: $(cat "$HOME/notify.log")"
gdbus call --session -d org.freedesktop.Notifications -o /org/freedesktop/Notifications \
    -m org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.Notifications ActionInvoked us "[<uint32 1>, <'snooze'>]" \
    >/dev/null || fail "cannot emit ActionInvoked"
wait_for 10 bash -c "'$BIN' --list | grep -q 'Tea (snoozed)'" || fail "Snooze did not add the event: $("$BIN" --list)"
echo "Snooze in the desktop notification adds the snoozed event"

"$BIN" --show-clock || fail "--show-clock failed"
wait_for 10 shown '^Nudgel!$' || fail "--show-clock did not show the clock"
"$BIN" --quit || fail "--quit failed"
wait_for 20 bash -c "! kill -0 $app" || fail "--quit did not end the program"
wait "$app"; code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
grep -q '"ClockVisible": 1' "$XDG_CONFIG_HOME/nudgel/settings.json" || fail "settings not saved at --quit"
echo "all passed"
