# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Shared by the peer scripts: sourced, never run.

# A free TCP port on 127.0.0.1. Another process could take it before the peer binds it; on a test machine that
# has not been seen to happen.
peer_free_port() {
  /usr/bin/python3 -c 'import socket;s=socket.socket();s.bind(("127.0.0.1",0));print(s.getsockname()[1])'
}

# A self-signed certificate for localhost and 127.0.0.1 (its own authority): peer_make_cert DIR -> DIR/server.{crt,key}
peer_make_cert() {
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=localhost \
    -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
    -keyout "$1/server.key" -out "$1/server.crt" 2>/dev/null
}
