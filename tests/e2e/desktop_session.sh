#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program on a real X server with a tray host: the icon appears in the tray, a right click opens the
# menu, "Show &clock" shows the clock, "E&xit" ends the program with its settings saved.
# Runs inside tests/isolate.sh (a temporary home); needs Xvfb, openbox, trayer, xdotool and xwininfo.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
for tool in Xvfb openbox trayer xdotool xwininfo; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# wait_for SECONDS COMMAND...: retries the command until it succeeds
wait_for() {
    local limit=$(( $1 * 10 )) i; shift
    for ((i = 0; i < limit; i++)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# Xvfb picks a free display itself and tells which.
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$HOME/display" >/dev/null 2>&1 & pids+=($!)
wait_for 10 test -s "$HOME/display" || fail "Xvfb did not start"
export DISPLAY=:$(head -1 "$HOME/display")
wait_for 10 xwininfo -root || fail "Xvfb does not answer"
openbox >/dev/null 2>&1 & pids+=($!)
# trayer's panel is the window named "panel"; the icons it hosts are embedded in it. On a busy machine trayer
# now and then goes before its panel shows: it is started again, up to three times.
start_tray() {
    trayer --edge top --align right --widthtype request --height 24 >>"$HOME/trayer.log" 2>&1 &
    local tray_pid=$!
    pids+=($tray_pid)
    wait_for 10 xdotool search --name '^panel$' && return 0
    kill "$tray_pid" 2>/dev/null; wait "$tray_pid" 2>/dev/null
    return 1
}
start_tray || start_tray || start_tray ||
    fail "no tray host: $(cat "$HOME/trayer.log"; xwininfo -root -tree | grep -i tray)"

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
