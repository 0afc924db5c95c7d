# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# A private session bus for a test: session_bus_start exports DBUS_SESSION_BUS_ADDRESS (never the user's own bus);
# session_bus_stop ends it. Source it; needs dbus-daemon.
session_bus_start() {
    SESSION_BUS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/session-bus.XXXXXX")
    dbus-daemon --session --nofork --print-address=3 3>"$SESSION_BUS_DIR/addr" >/dev/null 2>"$SESSION_BUS_DIR/err" &
    SESSION_BUS_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        [ -s "$SESSION_BUS_DIR/addr" ] && break
        sleep 0.05
    done
    [ -s "$SESSION_BUS_DIR/addr" ] || { echo "dbus-daemon did not start: $(cat "$SESSION_BUS_DIR/err")"; return 1; }
    DBUS_SESSION_BUS_ADDRESS=$(head -1 "$SESSION_BUS_DIR/addr")
    export DBUS_SESSION_BUS_ADDRESS
}
session_bus_stop() {
    kill "$SESSION_BUS_PID" 2>/dev/null
    wait "$SESSION_BUS_PID" 2>/dev/null
}
# bus_has NAME: true while NAME has an owner on the session bus.
bus_has() {
    gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner "$1" \
        2>/dev/null | grep -q true
}
