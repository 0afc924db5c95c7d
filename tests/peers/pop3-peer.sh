# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# POP3 peers: Dovecot from self-contained temporary configurations, on loopback ports.
# Source it; pop3_peer_start / pop3_peer_stop. Needs root (Dovecot switches to its own users).
# Sets: POP3_PORT (plain, offers STLS), POP3S_PORT (TLS from the first byte), POP3_CA (the certificate to trust),
#       POP3_NOTLS_PORT (a second server with TLS switched off: no STLS, plain login only).
# Accounts on both: alice/alicepw with 3 messages, bob/bobpw with an empty mailbox.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# _pop3_config DIR SSL(yes|no) PORT POP3S_PORT(0 = none): the folder, mailboxes and configuration of one server.
_pop3_config() {
  local d=$1 ssl=$2 port=$3 sport=$4 uid gid i
  # auth runs as 'dovecot' and mail processes as 'nobody': both must be able to enter the folder
  mkdir -p "$d" && chmod 755 "$d"
  uid=$(id -u nobody); gid=$(id -g nobody)
  printf '%s\n' "alice:{PLAIN}alicepw:$uid:$gid::$d/mail/alice" "bob:{PLAIN}bobpw:$uid:$gid::$d/mail/bob" > "$d/users"
  mkdir -p "$d"/mail/{alice,bob}/Maildir/{cur,new,tmp} "$d/state"
  for i in 1 2 3; do
    printf 'From: sender%d@example.test\r\nTo: alice@example.test\r\nSubject: test %d\r\nMessage-ID: <m%d@example.test>\r\n\r\nbody line %d\r\n' \
      "$i" "$i" "$i" "$i" > "$d/mail/alice/Maildir/new/100000000$i.M1P1.test"
  done
  chown -R "$uid:$gid" "$d/mail"
  local tls_lines="ssl = no"
  if [ "$ssl" = yes ]; then
    tls_lines="ssl = yes
ssl_cert = <$POP3_DIR/server.crt
ssl_key = <$POP3_DIR/server.key"
  fi
  cat > "$d/dovecot.conf" <<EOT
base_dir = $d/run
state_dir = $d/state
log_path = $d/dovecot.log
protocols = pop3
listen = 127.0.0.1
$tls_lines
disable_plaintext_auth = no
auth_mechanisms = plain login
auth_failure_delay = 0
mail_location = maildir:~/Maildir
passdb {
  driver = passwd-file
  args = scheme=PLAIN username_format=%u $d/users
}
userdb {
  driver = passwd-file
  args = username_format=%u $d/users
}
service pop3-login {
  inet_listener pop3 {
    address = 127.0.0.1
    port = $port
  }
  inet_listener pop3s {
    address = 127.0.0.1
    port = $sport
    ssl = yes
  }
}
# Without this, every failed login after the first from 127.0.0.1 is held back for seconds.
service anvil {
  unix_listener anvil-auth-penalty {
    mode = 0
  }
}
EOT
}

_pop3_wait_ready() { # DIR PID
  local i
  for i in $(seq 1 200); do
    [ -s "$1/run/master.pid" ] && return 0
    kill -0 "$2" 2>/dev/null || break
    sleep 0.05
  done
  echo "dovecot did not start:"; cat "$1/dovecot.log" "$1/stdout.log" 2>/dev/null; return 1
}

pop3_peer_start() {
  # Short: Dovecot puts unix sockets in here, and a socket path is limited to 108 bytes.
  POP3_DIR=$(mktemp -d /tmp/pop3-peer.XXXXXX)
  chmod 755 "$POP3_DIR"
  peer_make_cert "$POP3_DIR" || return 1
  POP3_CA=$POP3_DIR/server.crt
  POP3_PORT=$(peer_free_port); POP3S_PORT=$(peer_free_port); POP3_NOTLS_PORT=$(peer_free_port)
  _pop3_config "$POP3_DIR/tls" yes "$POP3_PORT" "$POP3S_PORT"
  _pop3_config "$POP3_DIR/notls" no "$POP3_NOTLS_PORT" 0
  # Foreground children (-F), so that stopping them can wait for them.
  dovecot -F -c "$POP3_DIR/tls/dovecot.conf" >"$POP3_DIR/tls/stdout.log" 2>&1 & POP3_PID=$!
  dovecot -F -c "$POP3_DIR/notls/dovecot.conf" >"$POP3_DIR/notls/stdout.log" 2>&1 & POP3_NOTLS_PID=$!
  export POP3_PORT POP3S_PORT POP3_CA POP3_NOTLS_PORT
  _pop3_wait_ready "$POP3_DIR/tls" "$POP3_PID" && _pop3_wait_ready "$POP3_DIR/notls" "$POP3_NOTLS_PID"
}

pop3_peer_stop() {
  # Both at once: each master waits about a second for its log process.
  kill "$POP3_PID" "$POP3_NOTLS_PID" 2>/dev/null; wait "$POP3_PID" "$POP3_NOTLS_PID" 2>/dev/null
  rm -rf "$POP3_DIR"
}
