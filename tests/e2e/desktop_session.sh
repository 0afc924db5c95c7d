#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program on a real X server with a tray host: the icon appears in the tray, a right click opens the
# menu, "Show &clock" shows the clock, "E&xit" ends the program with its settings saved.
# Runs inside tests/isolate.sh (a temporary home); needs Xvfb, openbox, trayer, xdotool and xwininfo.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
. "$(dirname "$0")/desktop_helpers.sh"
for tool in Xvfb openbox trayer xdotool xwininfo; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

start_x_desktop
start_x_tray

tray=$(xdotool search --name '^panel$' | head -1)
"$BIN" >"$HOME/nudgel.log" 2>&1 & app=$!; pids+=($app)
# The icon is the program's window embedded in the panel.
wait_for 20 bash -c "xwininfo -tree -id $tray | grep -q '(\"nudgel\"'" || fail "no icon in the tray"
echo "icon in the tray"
# Right click on the icon (the right end of the tray), then the access key of "Show &clock".
read -r x y w h < <(xwininfo -id "$tray" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}')
# menu_key KEY CHECK...: right-click the icon, press the item's access key, and wait for CHECK to succeed;
# tries again (a busy machine may open the menu late) before giving up.
menu_key() {
    local key=$1 try; shift
    for try in 1 2 3; do
        xdotool mousemove $(( x + w - 12 )) $(( y + h / 2 )) click 3
        sleep $(( try ))
        xdotool key "$key"
        wait_for 10 "$@" && return 0
        xdotool key Escape
    done
    return 1
}
menu_key c xdotool search --onlyvisible --name '^Nudgel!$' || fail "the clock did not show"
echo "clock shown"
menu_key x bash -c "! kill -0 $app" || fail "Exit did not end the program"
wait "$app"; code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
settings=${XDG_CONFIG_HOME:-$HOME/.config}/nudgel/settings.json
grep -q '"ClockVisible": 1' "$settings" || fail "ClockVisible not saved: $(cat "$settings")"
echo "1 passed, 0 failed"
