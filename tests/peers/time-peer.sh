# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Time Protocol peer: xinetd's built-in services on loopback ports. Source it; time_peer_start / time_peer_stop.
# Needs root (xinetd runs the built-ins as root). Sets TIME_PORT (RFC 868 over TCP), and for misbehaving servers
# DAYTIME_PORT (a line of text), DISCARD_PORT (says nothing), CHARGEN_PORT (an endless stream).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

time_peer_start() {
  TIME_DIR=$(mktemp -d /tmp/time-peer.XXXXXX)
  local svc p i
  : > "$TIME_DIR/xinetd.conf"
  for svc in time daytime discard chargen; do
    p=$(peer_free_port); printf -v "${svc^^}_PORT" %s "$p"
    # The built-in is chosen by the service name; on a port other than its own it must be UNLISTED.
    cat >> "$TIME_DIR/xinetd.conf" <<EOT
service $svc
{
	type        = INTERNAL UNLISTED
	id          = $svc-stream
	socket_type = stream
	protocol    = tcp
	wait        = no
	user        = root
	bind        = 127.0.0.1
	port        = $p
	disable     = no
}
EOT
  done
  export TIME_PORT DAYTIME_PORT DISCARD_PORT CHARGEN_PORT
  xinetd -dontfork -f "$TIME_DIR/xinetd.conf" -filelog "$TIME_DIR/xinetd.log" -pidfile "$TIME_DIR/xinetd.pid" \
      >/dev/null 2>&1 & TIME_PID=$!
  # A bad configuration does not stop xinetd: wait for the last port to listen, not for the process.
  for i in $(seq 1 100); do
    ss -ltnH "sport = :$CHARGEN_PORT" | grep -q . && return 0
    kill -0 "$TIME_PID" 2>/dev/null || break
    sleep 0.05
  done
  echo "xinetd not listening:"; cat "$TIME_DIR/xinetd.log"; return 1
}

time_peer_stop() { kill "$TIME_PID" 2>/dev/null; wait "$TIME_PID" 2>/dev/null; rm -rf "$TIME_DIR"; }
