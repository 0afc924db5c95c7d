# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# SMTP peers: aiosmtpd in every mode of smtp-peer.py, in one process. Source it; smtp_peer_start / smtp_peer_stop.
# Sets: SMTP_DIR (messages land in $SMTP_DIR/<mode>/N.eml with N.json), SMTP_CA (the certificate to trust),
#       SMTP_PLAIN_PORT, SMTP_STARTTLS_PORT, SMTP_LOGIN_PORT (STARTTLS, AUTH LOGIN only), SMTP_SMTPS_PORT,
#       SMTP_HELO_PORT (EHLO refused). Account: alice/alicepw.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

smtp_peer_start() {
  SMTP_DIR=$(mktemp -d /tmp/smtp-peer.XXXXXX)
  peer_make_cert "$SMTP_DIR" || return 1
  SMTP_CA=$SMTP_DIR/server.crt
  SMTP_PLAIN_PORT=$(peer_free_port); SMTP_STARTTLS_PORT=$(peer_free_port); SMTP_LOGIN_PORT=$(peer_free_port)
  SMTP_SMTPS_PORT=$(peer_free_port); SMTP_HELO_PORT=$(peer_free_port)
  export SMTP_DIR SMTP_CA SMTP_PLAIN_PORT SMTP_STARTTLS_PORT SMTP_LOGIN_PORT SMTP_SMTPS_PORT SMTP_HELO_PORT
  : > "$SMTP_DIR/out.log"   # made first, or the wait below races the redirection
  /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/smtp-peer.py" "$SMTP_DIR" "$SMTP_DIR/server.crt" "$SMTP_DIR/server.key" \
      "plain=$SMTP_PLAIN_PORT" "starttls-auth=$SMTP_STARTTLS_PORT" "starttls-login=$SMTP_LOGIN_PORT" \
      "smtps-auth=$SMTP_SMTPS_PORT" "helo-only=$SMTP_HELO_PORT" \
      >"$SMTP_DIR/out.log" 2>"$SMTP_DIR/err.log" & SMTP_PID=$!
  until grep -q '^READY' "$SMTP_DIR/out.log"; do
    kill -0 "$SMTP_PID" 2>/dev/null || { echo "aiosmtpd did not start:"; cat "$SMTP_DIR/err.log"; return 1; }
    sleep 0.05
  done
}

smtp_peer_stop() { kill "$SMTP_PID" 2>/dev/null; wait "$SMTP_PID" 2>/dev/null; rm -rf "$SMTP_DIR"; }
