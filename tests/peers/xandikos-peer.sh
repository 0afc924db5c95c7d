# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# CalDAV peer: Xandikos on a loopback port (plain HTTP, no user) with its default calendar. Source it;
# xandikos_peer_start / xandikos_peer_stop. Sets XANDIKOS_URL (the collection), XANDIKOS_DIR.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

xandikos_peer_start() {
  XANDIKOS_DIR=$(mktemp -d /tmp/xandikos-peer.XXXXXX)
  local port i
  port=$(peer_free_port)
  xandikos -d "$XANDIKOS_DIR/data" --defaults -l 127.0.0.1 -p "$port" >"$XANDIKOS_DIR/log" 2>&1 & XANDIKOS_PID=$!
  XANDIKOS_URL=http://127.0.0.1:$port/user/calendars/calendar/
  for i in $(seq 1 100); do
    [ "$(curl -s -o /dev/null -w '%{http_code}' -X PROPFIND -H 'Depth: 0' "$XANDIKOS_URL")" = 207 ] && break
    kill -0 "$XANDIKOS_PID" 2>/dev/null || { cat "$XANDIKOS_DIR/log"; return 1; }
    sleep 0.1
  done
  export XANDIKOS_URL XANDIKOS_DIR
}

xandikos_peer_stop() { kill "$XANDIKOS_PID" 2>/dev/null; wait "$XANDIKOS_PID" 2>/dev/null; rm -rf "$XANDIKOS_DIR"; }
