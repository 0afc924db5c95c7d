#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Screenshots of every page of the Events Wizard in the real program on a virtual X server, for looking at, not a
# test. Needs xvfb openbox trayer xdotool imagemagick.
#   tests/edit/wizard/wizard_screenshots.sh <nudgel binary> <output folder> [display number]
set -eu
app=$1
out=$2
display=${3:-173}
mkdir -p "$out"
out=$(cd "$out" && pwd)

home=$(mktemp -d)
mkdir -p "$home/config" "$home/data" "$home/runtime" "$home/cache"
chmod 700 "$home/runtime"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
       XDG_CACHE_HOME="$home/cache" DISPLAY=":$display" ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY

pids=""
stop() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$home"
}
trap stop EXIT INT TERM

Xvfb ":$display" -screen 0 1024x600x24 -nolisten tcp >/dev/null 2>&1 & pids="$! $pids"
sleep 1
openbox >/dev/null 2>&1 & pids="$! $pids"
trayer --edge top --align right --widthtype request --height 24 >/dev/null 2>&1 & pids="$! $pids"
sleep 1
"$app" >"$out/app.log" 2>&1 & pids="$! $pids"
sleep 3

# The tray icon is the only one in the tray, at its right end; its menu's second item is "&Wizard...".
xdotool mousemove 1012 12 click 3
sleep 1
xdotool key w
sleep 1.5
wid=$(xdotool search --sync --onlyvisible --name '^Events Wizard$' | head -1)
xdotool windowactivate --sync "$wid"

shot() { # name
    sleep 0.4
    import -window "$wid" "$out/$1.png"
}
# The buttons are clicked where they stand: Cancel at the right edge, Next and Back to its left, all 75 wide.
height=$(xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
row=$((height - 24))
next() { xdotool mousemove --window "$wid" 324 "$row" click 1; }
back() { xdotool mousemove --window "$wid" 249 "$row" click 1; }
# "Event t&ype" puts the focus into the type list; the type is picked with the arrow keys.
pick_type() { # index
    xdotool key alt+y Home
    i=0
    while [ "$i" -lt "$1" ]; do xdotool key Down; i=$((i + 1)); done
}

shot p00_welcome
next
shot p01_name
xdotool key alt+a
xdotool type 'Tea break'
xdotool key alt+o
shot p01_name_filled
next
shot p02_type
for pair in 2:p03_shutdown 1:p04_launch 6:p05_mail 7:p06_url 4:p07_startup 0:p08_sound; do
    pick_type "${pair%%:*}"
    next
    shot "${pair#*:}"
    back
done
pick_type 4
next
xdotool key alt+i
sleep 0.3
shot p07_startup_interval
next
shot p09_when_startup
back
back
pick_type 0
next
next
shot p09_when
next
shot p10_recurrence
# An access key clicks its check box a moment later: the second box is enabled only once the first is ticked.
xdotool key alt+u
sleep 0.4
xdotool key alt+r
shot p10_recurrence_on
xdotool key alt+F4
sleep 0.5
