#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program in a Wayland session: headless sway, waybar as the notification area (a StatusNotifierItem host)
# and python-dbusmock's notification service, all on a private session bus. The panel comes 12 s after the program
# (Properties having come at 10 s meanwhile) and still gets the icon; Activate (a click on the icon) opens
# Properties; a reminder that comes while the notification window is open under another window goes out as a
# critical desktop notification with "Show", whose choice brings the window forward with the activation token the
# service hands over; the places stored for the desk windows survive the run.
# sway refuses to run as root: as root, everything of the session runs as the unprivileged user 65534 (nobody) in
# folders it owns. Where sway cannot start at all the test says so and is skipped (exit code 77).
# Runs inside tests/isolate.sh (a temporary home); needs sway, waybar, swaymsg, dbus-daemon, gdbus, sqlite3,
# setpriv and python3-dbusmock.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/desktop_helpers.sh"
for tool in sway swaymsg waybar dbus-daemon gdbus sqlite3 setpriv wayland-scanner cc pkg-config; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- program output:"; cat "$S/nudgel.log"; exit 1; }

# The session's folders, owned by the user it runs as.
S=$HOME/session
mkdir -p "$S"/{runtime,home,config/nudgel,data/nudgel,cache,bin,conf}
chmod 700 "$S/runtime"
# The program (with its plugins) and the session's configuration inside the session's folder: the user may not
# reach the build tree or the sources where they are.
cp "$BIN" "$S/bin/nudgel"
[ -d "$(dirname "$BIN")/plugins" ] && cp -r "$(dirname "$BIN")/plugins" "$S/bin/"
BIN=$S/bin/nudgel
cp "$HERE"/wayland/*.conf "$HERE"/wayland/waybar.* "$S/conf/"
# A tool that asks the compositor for an activation token, as a notification service does for the user's click.
protocol=/usr/share/wayland-protocols/staging/xdg-activation/xdg-activation-v1.xml
wayland-scanner client-header "$protocol" "$S/bin/xdg-activation-v1-client-protocol.h" &&
    wayland-scanner private-code "$protocol" "$S/bin/xdg-activation-v1-protocol.c" &&
    cc -o "$S/bin/activation_token" -I"$S/bin" "$HERE/wayland/activation_token.c" "$S/bin/xdg-activation-v1-protocol.c" \
        $(pkg-config --cflags --libs wayland-client) || fail "cannot build the activation token tool"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 711 "$HOME" # the test's own temporary home: the user may pass through to its folder
    chown -R 65534:65534 "$S"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
fi
session_env=(HOME="$S/home" XDG_RUNTIME_DIR="$S/runtime" XDG_CONFIG_HOME="$S/config" XDG_DATA_HOME="$S/data"
    XDG_CACHE_HOME="$S/cache" TMPDIR="$S/runtime" LANG=C.UTF-8 LC_ALL=C.UTF-8 PATH=/usr/bin:/bin
    ASAN_OPTIONS="${ASAN_OPTIONS:-}" TZ="${TZ:-}" NO_AT_BRIDGE=1)
# run COMMAND...: as the session's user, in its environment. start LOG COMMAND...: the same in the background, its
# process (setpriv and env replace themselves with the command) kept for the cleanup; `started` is its number.
run() { "${as_user[@]}" env -i "${session_env[@]}" "$@"; }
start() {
    local log=$1; shift
    "${as_user[@]}" env -i "${session_env[@]}" "$@" >"$log" 2>&1 & started=$!
    pids+=($started)
}

start "$S/bus.err" dbus-daemon --session --nofork --print-address=3 3>"$S/bus"
wait_for 10 test -s "$S/bus" || fail "dbus-daemon did not start: $(cat "$S/bus.err")"
session_env+=(DBUS_SESSION_BUS_ADDRESS="$(head -1 "$S/bus")")
bus_has() { run gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner "$1" | grep -q true; }
start /dev/null /usr/bin/python3 -m dbusmock --session -t notification_daemon -p '{"capabilities": "body actions"}' \
    -l "$S/notify.log"
wait_for 10 bus_has org.freedesktop.Notifications || fail "no notification service on the test bus"

start "$S/sway.log" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$S/conf/sway.conf"
if ! wait_for 20 bash -c "ls '$S/runtime' | grep -q '^sway-ipc'"; then
    echo "SKIP: sway cannot start here, so there is no Wayland session to test in:"
    tail -5 "$S/sway.log"
    exit 77
fi
display=$(ls "$S/runtime" | grep -E '^wayland-[0-9]+$' | head -1)
session_env+=(WAYLAND_DISPLAY="$display" SWAYSOCK="$(ls -d "$S"/runtime/sway-ipc* | head -1)")
# windows: the titles of sway's windows, one a line, the focused one marked with "*".
windows() {
    run swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        print(("*" if node.get("focused") else "") + (node.get("name") or ""))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
has_window() { windows | grep -qx "\*\?$1"; }
no_window() { ! has_window "$1"; }
focused() { windows | grep -qx "\*$1"; }
echo "sway runs headless on $display"

# Places stored in an X11 session; the windows shown at start. Two reminders, at 35 s and 75 s from now.
cat >"$S/config/nudgel/settings.json" <<EOF
{"ClockLeft": 101, "ClockTop": 102, "StickerLeft": 201, "StickerTop": 202, "CalWL": 301, "CalWT": 302,
 "ClockVisible": 1, "ShowSticker": 1, "CalVis": 1, "DesktopNotify": 0, "Sound": 0}
EOF
events=$S/data/nudgel/nudgel.dat
"$HERE/make_events.sh" "$events" 0 || exit 1
for entry in "Tea:35" "Walk:75"; do
    due=$(date -d "+${entry#*:} seconds" '+%Y-%m-%d %H:%M:%S')
    sqlite3 "$events" "INSERT INTO events (EvName, EvDate, EvTime, EvType) VALUES ('${entry%:*}', '${due% *}', '${due#* }.000', 0);"
done
[ ${#as_user[@]} -gt 0 ] && chown -R 65534:65534 "$S/config" "$S/data"

start "$S/nudgel.log" env QT_QPA_PLATFORM=wayland "$BIN"
app=$started
wait_for 20 bus_has io.github.Nudgel || fail "the program did not take its name on the bus"
up=$(date +%s)
wait_for 15 has_window Properties || fail "Properties did not show without a notification area"
echo "Properties shown $(( $(date +%s) - up )) s after the program came up, with no notification area"
wait_for 10 has_window Calendar || fail "the calendar stored as shown did not show"
run swaymsg '[title="^Properties$"] kill' >/dev/null
wait_for 10 no_window Properties || fail "Properties did not close"

# The panel comes late.
sleep $(( 12 - ($(date +%s) - up) )) 2>/dev/null
start "$S/waybar.log" waybar -c "$S/conf/waybar.json" -s "$S/conf/waybar.css"
items() {
    run gdbus call --session -d org.kde.StatusNotifierWatcher -o /StatusNotifierWatcher \
        -m org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierWatcher RegisteredStatusNotifierItems
}
has_items() { items | grep -q ':'; }
wait_for 20 has_items ||
    fail "waybar got no item: $(items 2>&1); $(tail -5 "$S/waybar.log")"
item=$(items | grep -oE ":[0-9]+\.[0-9]+" | head -1)
echo "a waybar that starts $(( $(date +%s) - up )) s after the program gets the icon ($item)"

activate() { run gdbus call --session -d "$item" -o /StatusNotifierItem -m org.kde.StatusNotifierItem.Activate 0 0 >/dev/null; }
activate || fail "Activate failed"
wait_for 10 has_window Properties || fail "Activate did not open Properties"
echo "Activate (a click on the icon) opens Properties"

# The first reminder opens the notification window; Properties, opened again, covers it; the second reminder
# cannot bring it forward and goes out as a critical notification with "Show".
wait_for 60 has_window Notifications || fail "the first reminder did not open the notification window"
run swaymsg '[title="^Properties$"] focus' >/dev/null
wait_for 10 focused Properties || fail "Properties did not come over the notification window"
wait_for 60 grep -q '"Walk"' "$S/notify.log" || fail "no desktop notification for the covered reminder: $(cat "$S/notify.log")"
line=$(grep ' Notify ' "$S/notify.log" | grep '"Walk"')
echo "$line" | grep -q '"urgency": 2' || fail "the notification is not critical: $line"
echo "$line" | grep -qF '"show", "Show"' || fail "the notification has no Show: $line"
grep -q '"Tea"' "$S/notify.log" && fail "the reminder that could show in front went to the desktop too: $(cat "$S/notify.log")"
echo "a reminder under a covering window goes out critical, with Show"

# The user chooses "Show": the service hands over an activation token from the compositor, then the action.
id=$(grep -c ' Notify ' "$S/notify.log") # the mock numbers its notifications from 1
token=$(run "$S/bin/activation_token") || fail "the compositor gave no activation token"
notification_signal() { # NAME VALUE
    run gdbus call --session -d org.freedesktop.Notifications -o /org/freedesktop/Notifications \
        -m org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.Notifications "$1" us "[<uint32 $id>, <'$2'>]" \
        >/dev/null || fail "cannot emit $1"
}
notification_signal ActivationToken "$token"
notification_signal ActionInvoked show
wait_for 10 focused Notifications || fail "Show did not bring the notification window forward: $(windows)"
echo "its Show brings the notification window forward"

# The places stored before are still there after windows were shown, closed and the program ended.
run swaymsg '[title="^Properties$"] kill' >/dev/null
run swaymsg '[title="^Calendar$"] kill' >/dev/null
sleep 1
run env QT_QPA_PLATFORM=wayland "$BIN" --quit || fail "--quit failed"
wait_for 20 bash -c "! kill -0 $app" || fail "--quit did not end the program"
wait "$app"
settings=$S/config/nudgel/settings.json
for place in '"ClockLeft": 101' '"ClockTop": 102' '"StickerLeft": 201' '"StickerTop": 202' '"CalWL": 301' '"CalWT": 302'; do
    grep -q "$place" "$settings" || fail "a stored place changed in the Wayland run ($place): $(cat "$settings")"
done
echo "the stored places survive the Wayland run"
echo "all passed"
