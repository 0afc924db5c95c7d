#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program on a real X server (Xvfb, openbox) whose notification area is a StatusNotifierItem host on the
# session bus, as KDE Plasma, XFCE, LXQt and waybar offer it (a watcher of the test's own, sni_watcher.py, on a
# private bus): the program registers its item; Activate (a click on the icon) opens Properties; "Show clock"
# chosen in the item's menu over D-Bus shows the clock; a watcher that comes 12 s after the program still gets the
# item, Properties having come at 10 s meanwhile; and the desk windows, first shown on a start after one that
# showed none, come up apart and on the screen.
# Runs inside tests/isolate.sh (a temporary home); needs Xvfb, openbox, xdotool, xwininfo, dbus-daemon, gdbus and
# python3-dbus.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_bus.sh"
. "$HERE/desktop_helpers.sh"
for tool in Xvfb openbox xdotool xwininfo dbus-daemon gdbus; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

pids=()
watcher=
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; session_bus_stop; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- program output:"; cat "$HOME/nudgel.log"; exit 1; }
start_watcher() { # LOG
    /usr/bin/python3 "$HERE/sni_watcher.py" "$1" >>"$HOME/watcher.out" 2>&1 & watcher=$!; pids+=($watcher)
    wait_for 10 bus_has org.kde.StatusNotifierWatcher || fail "the watcher did not start: $(cat "$HOME/watcher.out")"
}
stop_watcher() { kill "$watcher"; wait "$watcher" 2>/dev/null; }
start_program() {
    "$BIN" >>"$HOME/nudgel.log" 2>&1 & app=$!; pids+=($app)
    wait_for 20 bus_has io.github.Nudgel || fail "the program did not take its name on the bus"
}
quit_program() {
    "$BIN" --quit || fail "--quit failed"
    wait_for 20 bash -c "! kill -0 $app" || fail "--quit did not end the program"
    wait "$app"
}

session_bus_start || exit 1
start_x_desktop

# A panel that is up before the program.
start_watcher "$HOME/items.log"
start_program
wait_for 20 test -s "$HOME/items.log" || fail "the item was not registered with the watcher"
read -r item _ <"$HOME/items.log"
echo "the item registered as $item"
gdbus call --session -d "$item" -o /StatusNotifierItem -m org.kde.StatusNotifierItem.Activate 0 0 >/dev/null ||
    fail "Activate failed"
wait_for 10 shown '^Properties$' || fail "Activate did not open Properties"
echo "Activate (a click on the icon) opens Properties"
close '^Properties$'

# The menu as the panel shows it: the item labelled "Show clock" (its access key marked with "_"), chosen.
layout=$(gdbus call --session -d "$item" -o /MenuBar -m com.canonical.dbusmenu.GetLayout -- 0 -1 '[]') ||
    fail "no menu on the item"
clock_id=$(printf '%s' "$layout" | grep -oE "\(([0-9]+), \{[^}]*'label': <'Show _clock'>" | grep -oE '^\([0-9]+' | tr -d '(')
[ -n "$clock_id" ] || fail "no \"Show clock\" in the menu: $layout"
gdbus call --session -d "$item" -o /MenuBar -m com.canonical.dbusmenu.Event "$clock_id" clicked '<0>' 0 >/dev/null ||
    fail "the menu's Event failed"
wait_for 10 shown '^Nudgel!$' || fail "\"Show clock\" from the menu did not show the clock"
echo "\"Show clock\" chosen in the item's menu shows the clock"
quit_program
stop_watcher

# A fresh home: a start that shows no window, then one whose panel comes 12 s late.
rm -rf "$XDG_CONFIG_HOME/nudgel"
start_program
quit_program
start_program
up=$(date +%s)
wait_for 15 shown '^Properties$' || fail "Properties did not show without a notification area"
echo "Properties shown $(( $(date +%s) - up )) s after the program came up, with no notification area"
sleep $(( 12 - ($(date +%s) - up) )) 2>/dev/null
start_watcher "$HOME/late-items.log"
wait_for 20 test -s "$HOME/late-items.log" || fail "a watcher that came 12 s late got no item"
echo "a watcher that comes $(( $(date +%s) - up )) s after the program gets the item"
close '^Properties$'

# The desk windows' first showing on this second start: apart from each other and on the screen.
for option in --show-clock --show-sticker --show-calendar; do "$BIN" $option || fail "$option failed"; done
geometry() { # NAME: x y width height of the shown window of that caption
    local id
    id=$(shown "$1" | head -1)
    [ -n "$id" ] || return 1
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
for name in '^Nudgel!$' '^Sticker$' '^Calendar$'; do
    wait_for 10 shown "$name" || fail "$name did not show"
done
sleep 1
read -r cx cy cw ch < <(geometry '^Nudgel!$')
read -r sx sy sw sh < <(geometry '^Sticker$')
read -r kx ky kw kh < <(geometry '^Calendar$')
echo "clock $cx,$cy ${cw}x$ch; sticker $sx,$sy ${sw}x$sh; calendar $kx,$ky ${kw}x$kh"
on_screen() { [ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ $(( $1 + $3 )) -le 1024 ] && [ $(( $2 + $4 )) -le 600 ]; }
apart() { [ $(( $1 + $3 )) -le "$5" ] || [ $(( $5 + $7 )) -le "$1" ] || [ $(( $2 + $4 )) -le "$6" ] || [ $(( $6 + $8 )) -le "$2" ]; }
on_screen "$cx" "$cy" "$cw" "$ch" && on_screen "$sx" "$sy" "$sw" "$sh" && on_screen "$kx" "$ky" "$kw" "$kh" ||
    fail "a desk window is off the screen"
apart "$cx" "$cy" "$cw" "$ch" "$sx" "$sy" "$sw" "$sh" && apart "$sx" "$sy" "$sw" "$sh" "$kx" "$ky" "$kw" "$kh" &&
    apart "$cx" "$cy" "$cw" "$ch" "$kx" "$ky" "$kw" "$kh" || fail "desk windows overlap"
echo "the desk windows first shown on a second start are apart and on the screen"
quit_program
grep -q '"ClockLeft": '"$cx" "$XDG_CONFIG_HOME/nudgel/settings.json" ||
    fail "the clock's place was not saved: $(grep Clock "$XDG_CONFIG_HOME/nudgel/settings.json")"
echo "all passed"
