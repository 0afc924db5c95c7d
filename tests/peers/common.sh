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

# A private "system" bus whose socket lives in DIR (a /tmp/dbus-peer.* folder: the tests that act on the system bus
# check for it): peer_system_bus DIR -> its address in DIR/bus.addr, the daemon's process id in PEER_BUS_PID.
peer_system_bus() {
  cat > "$1/bus.conf" <<EOT
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$1/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
  </policy>
</busconfig>
EOT
  dbus-daemon --config-file="$1/bus.conf" --nofork --print-address=3 \
      3>"$1/bus.addr" 2>"$1/bus.err" & PEER_BUS_PID=$!
  until [ -s "$1/bus.addr" ]; do
    kill -0 "$PEER_BUS_PID" 2>/dev/null || { echo "dbus-daemon did not start:"; cat "$1/bus.err"; return 1; }
    sleep 0.02
  done
}
