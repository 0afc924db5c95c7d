# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# A private "system" bus with python-dbusmock's logind, timedated and NetworkManager on it.
# Source it; dbus_peer_start / dbus_peer_stop. Exports DBUS_SYSTEM_BUS_ADDRESS (the private bus) and
# NUDGEL_PRIVATE_SYSTEM_BUS (the same address: a test that acts on the system bus refuses to run unless the two
# agree, so it can never reach a real logind or timedated).
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

dbus_peer_start() {
  DBUSP_DIR=$(mktemp -d /tmp/dbus-peer.XXXXXX)
  peer_system_bus "$DBUSP_DIR" || return 1
  DBUSP_BUS_PID=$PEER_BUS_PID
  DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$DBUSP_DIR/bus.addr")
  NUDGEL_PRIVATE_SYSTEM_BUS=$DBUS_SYSTEM_BUS_ADDRESS
  export DBUS_SYSTEM_BUS_ADDRESS NUDGEL_PRIVATE_SYSTEM_BUS
  # Each mock logs its calls with -l; its own complaints (such as an error it was told to raise) go to .err.
  /usr/bin/python3 -m dbusmock --system -t logind -l "$DBUSP_DIR/logind.log" 2>"$DBUSP_DIR/logind.err" &
  DBUSP_LOGIND_PID=$!
  /usr/bin/python3 -m dbusmock --system -t timedated -l "$DBUSP_DIR/timedated.log" 2>"$DBUSP_DIR/timedated.err" &
  DBUSP_TIMEDATED_PID=$!
  /usr/bin/python3 -m dbusmock --system -t networkmanager -l "$DBUSP_DIR/nm.log" 2>"$DBUSP_DIR/nm.err" &
  DBUSP_NM_PID=$!
  local n i
  for n in org.freedesktop.login1 org.freedesktop.timedate1 org.freedesktop.NetworkManager; do
    for i in $(seq 1 200); do
      gdbus call --system -d org.freedesktop.DBus -o /org/freedesktop/DBus \
          -m org.freedesktop.DBus.NameHasOwner $n 2>/dev/null | grep -q true && continue 2
      sleep 0.05
    done
    echo "$n did not appear on the private bus"; return 1
  done
  # The logind template (dbusmock 0.28.7) lacks Manager.Halt and has no sessions: add them.
  local M=org.freedesktop.DBus.Mock
  gdbus call --system -d org.freedesktop.login1 -o /org/freedesktop/login1 -m $M.AddMethod \
      org.freedesktop.login1.Manager Halt b "" "" >/dev/null
  gdbus call --system -d org.freedesktop.login1 -o /org/freedesktop/login1 -m $M.AddSession \
      c1 seat0 1000 alice true >/dev/null
  # "auto" is what logind calls the caller's own session.
  gdbus call --system -d org.freedesktop.login1 -o /org/freedesktop/login1 -m $M.AddSession \
      auto seat0 0 root true >/dev/null
}

dbus_peer_stop() {
  kill "$DBUSP_LOGIND_PID" "$DBUSP_TIMEDATED_PID" "$DBUSP_NM_PID" 2>/dev/null
  wait "$DBUSP_LOGIND_PID" "$DBUSP_TIMEDATED_PID" "$DBUSP_NM_PID" 2>/dev/null
  kill "$DBUSP_BUS_PID" 2>/dev/null; wait "$DBUSP_BUS_PID" 2>/dev/null
  unset DBUS_SYSTEM_BUS_ADDRESS NUDGEL_PRIVATE_SYSTEM_BUS; rm -rf "$DBUSP_DIR"
}
