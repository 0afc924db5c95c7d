#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program as a screen reader sees it: on Xvfb with a tray host, on a private session bus whose
# accessibility bus (at-spi2-core) the program joins, every window's accessible tree is walked by
# accessible_tree.py (python3-pyatspi).
# Runs inside tests/isolate.sh (a temporary home); needs Xvfb, openbox, trayer, xdotool, xwininfo, dbus-daemon,
# sqlite3, at-spi2-core and python3-pyatspi.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_bus.sh"
. "$HERE/desktop_helpers.sh"
for tool in Xvfb openbox trayer xdotool xwininfo dbus-daemon sqlite3 /usr/libexec/at-spi-bus-launcher; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "missing python3-pyatspi"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    # The accessibility bus was started by the session bus on the first request: it goes with the bus.
    session_bus_stop
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- program output:"; cat "$HOME/nudgel.log"; exit 1; }

session_bus_start || exit 1
start_x_desktop
start_x_tray

# A start-up message of today opens the notification window; Tea, missed before, is in "Missed events".
data=$XDG_DATA_HOME/nudgel
mkdir -p "$data"
"$HERE/make_events.sh" "$data/nudgel.dat" 3 || exit 1
sqlite3 "$data/nudgel.dat" "INSERT INTO events (EvName, EvDate, EvTime, EvType) VALUES
    ('Good morning', '$(date +%Y-%m-%d)', '00:00:00.000', 4);"
echo '{"missed":[{"count":1,"event":{"EvName":"Tea","EvDate":"2026-01-05","EvType":0}}]}' >"$data/missed.json"

# The bridge of Qt's accessibility is on whatever the desktop's settings say.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BIN" >"$HOME/nudgel.log" 2>&1 & app=$!; pids+=($app)
tray=$(xdotool search --name '^panel$' | head -1)
wait_for 30 bash -c "xwininfo -tree -id $tray | grep -q '(\"nudgel\"'" || fail "no icon in the tray"

# The tray menu for the walk: a right click on the icon (the right end of the panel), then an item's access key;
# tried again when a busy machine opened the menu late.
read -r x y w h < <(xwininfo -id "$tray" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width/ {w=$2} /Height/ {h=$2} END {print x, y, w, h}')
cat >"$HOME/tray_menu.sh" <<MENU
#!/usr/bin/env bash
xdotool mousemove $(( x + w - 12 )) $(( y + h / 2 )) click 3
sleep 1
xdotool key "\$1"
MENU
chmod +x "$HOME/tray_menu.sh"

TRAY_MENU="$HOME/tray_menu.sh" timeout 150 /usr/bin/python3 -u "$HERE/accessible_tree.py" || fail "the walk failed"
