# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# systemd's service manager as python-dbusmock objects (systemd_manager.py) on a private session bus (the user's
# manager) and a private "system" bus (the system's). Source it; systemd_peer_start / systemd_peer_stop. Exports
# DBUS_SESSION_BUS_ADDRESS and DBUS_SYSTEM_BUS_ADDRESS (the private buses), and NUDGEL_PRIVATE_SESSION_BUS and
# NUDGEL_PRIVATE_SYSTEM_BUS (the same addresses: a test that places timers refuses to run unless they agree, so it
# never reaches a real service manager).
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
SYSTEMDP_TEMPLATE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/systemd_manager.py"

systemd_peer_start() {
  SYSTEMDP_DIR=$(mktemp -d /tmp/dbus-peer.XXXXXX)
  peer_system_bus "$SYSTEMDP_DIR" || return 1
  SYSTEMDP_SYSTEM_PID=$PEER_BUS_PID
  dbus-daemon --session --nofork --address="unix:path=$SYSTEMDP_DIR/session_bus_socket" --print-address=3 \
      3>"$SYSTEMDP_DIR/session.addr" 2>"$SYSTEMDP_DIR/session.err" & SYSTEMDP_SESSION_PID=$!
  until [ -s "$SYSTEMDP_DIR/session.addr" ]; do
    kill -0 "$SYSTEMDP_SESSION_PID" 2>/dev/null || { echo "dbus-daemon did not start:"; cat "$SYSTEMDP_DIR/session.err"; return 1; }
    sleep 0.02
  done
  DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$SYSTEMDP_DIR/bus.addr")
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$SYSTEMDP_DIR/session.addr")
  NUDGEL_PRIVATE_SYSTEM_BUS=$DBUS_SYSTEM_BUS_ADDRESS
  NUDGEL_PRIVATE_SESSION_BUS=$DBUS_SESSION_BUS_ADDRESS
  export DBUS_SYSTEM_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS NUDGEL_PRIVATE_SYSTEM_BUS NUDGEL_PRIVATE_SESSION_BUS
  /usr/bin/python3 -m dbusmock --system -t "$SYSTEMDP_TEMPLATE" -l "$SYSTEMDP_DIR/system-manager.log" \
      2>"$SYSTEMDP_DIR/system-manager.err" &
  SYSTEMDP_SYSTEM_MOCK_PID=$!
  /usr/bin/python3 -m dbusmock --session -t "$SYSTEMDP_TEMPLATE" -l "$SYSTEMDP_DIR/user-manager.log" \
      2>"$SYSTEMDP_DIR/user-manager.err" &
  SYSTEMDP_USER_MOCK_PID=$!
  local bus i
  for bus in --system --session; do
    for i in $(seq 1 200); do
      gdbus call $bus -d org.freedesktop.DBus -o /org/freedesktop/DBus \
          -m org.freedesktop.DBus.NameHasOwner org.freedesktop.systemd1 2>/dev/null | grep -q true && continue 2
      sleep 0.05
    done
    echo "the service manager mock did not appear on the private $bus bus"; cat "$SYSTEMDP_DIR"/*.err; return 1
  done
}

systemd_peer_stop() {
  kill "$SYSTEMDP_SYSTEM_MOCK_PID" "$SYSTEMDP_USER_MOCK_PID" 2>/dev/null
  wait "$SYSTEMDP_SYSTEM_MOCK_PID" "$SYSTEMDP_USER_MOCK_PID" 2>/dev/null
  kill "$SYSTEMDP_SYSTEM_PID" "$SYSTEMDP_SESSION_PID" 2>/dev/null
  wait "$SYSTEMDP_SYSTEM_PID" "$SYSTEMDP_SESSION_PID" 2>/dev/null
  unset DBUS_SYSTEM_BUS_ADDRESS NUDGEL_PRIVATE_SYSTEM_BUS NUDGEL_PRIVATE_SESSION_BUS
  rm -rf "$SYSTEMDP_DIR"
}
