# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# A private home and session bus for a script that measures the program headless: source it after cd-ing to the
# project folder. It makes the home (XDG folders, offscreen Qt, no display), starts the bus, and on exit ends the
# program whose id is in APP, the bus, and the home; and gives the measuring scripts their clock and their wait.
. tests/e2e/session_bus.sh
home=$(mktemp -d /tmp/nudgel-measure.XXXXXX)
APP=
trap '{ [ -n "$APP" ] && kill $APP 2>/dev/null; } || true; session_bus_stop; rm -rf "$home"' EXIT
mkdir -p "$home/c" "$home/d/nudgel" "$home/r"; chmod 700 "$home/r"
export XDG_CONFIG_HOME=$home/c XDG_DATA_HOME=$home/d XDG_RUNTIME_DIR=$home/r HOME=$home QT_QPA_PLATFORM=offscreen
unset DISPLAY WAYLAND_DISPLAY
session_bus_start

# Milliseconds since a `date +%s%N` reading; the median of numbers on stdin.
ms() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
# wait_name SECONDS: waits (polling every 5 ms) for the program's name on the bus; fails when the program ended first.
wait_name() {
    local i
    for ((i = 0; i < $1 * 200; i++)); do
        bus_has io.github.Nudgel && return 0
        kill -0 "$APP" 2>/dev/null || { echo "the program ended before it took its bus name" >&2; return 1; }
        sleep 0.005
    done
    echo "the program took no bus name within $1 s" >&2
    return 1
}
