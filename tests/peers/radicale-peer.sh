# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# CalDAV peer: Radicale on a loopback port over TLS with a user, and an empty calendar collection. Source it;
# radicale_peer_start / radicale_peer_stop. Sets RADICALE_URL (the collection), RADICALE_CA (the certificate to
# trust), RADICALE_USER / RADICALE_PASSWORD (alice / alicepw), RADICALE_DIR.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

radicale_peer_start() {
  RADICALE_DIR=$(mktemp -d /tmp/radicale-peer.XXXXXX)
  local d=$RADICALE_DIR port i
  port=$(peer_free_port)
  peer_make_cert "$d"
  printf 'alice:alicepw\n' > "$d/users"
  cat > "$d/cfg" <<EOT
[server]
hosts = 127.0.0.1:$port
ssl = True
certificate = $d/server.crt
key = $d/server.key
[auth]
type = htpasswd
htpasswd_filename = $d/users
htpasswd_encryption = plain
delay = 0
[storage]
filesystem_folder = $d/data
[logging]
level = warning
EOT
  /usr/bin/python3 -m radicale --config "$d/cfg" >"$d/log" 2>&1 & RADICALE_PID=$!
  RADICALE_CA=$d/server.crt RADICALE_USER=alice RADICALE_PASSWORD=alicepw
  RADICALE_URL=https://127.0.0.1:$port/alice/nudgel/
  local base=https://127.0.0.1:$port
  for i in $(seq 1 100); do
    curl -s --cacert "$RADICALE_CA" -u alice:alicepw -o /dev/null "$base/" && break
    kill -0 "$RADICALE_PID" 2>/dev/null || { cat "$d/log"; return 1; }
    sleep 0.1
  done
  curl -sf --cacert "$RADICALE_CA" -u alice:alicepw -X MKCALENDAR "$RADICALE_URL" -o /dev/null ||
    { echo "MKCALENDAR failed"; cat "$d/log"; return 1; }
  export RADICALE_URL RADICALE_CA RADICALE_USER RADICALE_PASSWORD RADICALE_DIR
}

radicale_peer_stop() { kill "$RADICALE_PID" 2>/dev/null; wait "$RADICALE_PID" 2>/dev/null; rm -rf "$RADICALE_DIR"; }
