# Source this from bash. A private "system" D-Bus with mocks of logind and timedated on it, so tests can
# ask for a power-off or a new clock time without touching the machine they run on.
# Sets and exports DBUS_SYSTEM_BUS_ADDRESS and NUDGEL_TEST_SYSTEM_BUS (the same address: tests refuse to run
# when the two differ). Stop with system_bus_peer_stop.
system_bus_peer_start() {
  SBP_DIR=$(mktemp -d /tmp/nudgel-bus.XXXXXX)
  cat > "$SBP_DIR/bus.conf" <<EOT
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$SBP_DIR/system_bus_socket</listen>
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
  dbus-daemon --config-file="$SBP_DIR/bus.conf" --nofork --print-address=3 \
      3>"$SBP_DIR/bus.addr" 2>"$SBP_DIR/bus.err" & SBP_BUS_PID=$!
  local n=0
  until [ -s "$SBP_DIR/bus.addr" ]; do sleep 0.02; n=$((n + 1)); [ $n -gt 500 ] && return 1; done
  export DBUS_SYSTEM_BUS_ADDRESS=$(head -1 "$SBP_DIR/bus.addr")
  export NUDGEL_TEST_SYSTEM_BUS=$DBUS_SYSTEM_BUS_ADDRESS
  /usr/bin/python3 -m dbusmock --system -t logind -l "$SBP_DIR/logind.log" & SBP_LOGIND_PID=$!
  /usr/bin/python3 -m dbusmock --system -t timedated -l "$SBP_DIR/timedated.log" & SBP_TIMEDATED_PID=$!
  local name
  for name in org.freedesktop.login1 org.freedesktop.timedate1; do
    n=0
    until gdbus call --system -d org.freedesktop.DBus -o /org/freedesktop/DBus \
          -m org.freedesktop.DBus.NameHasOwner $name 2>/dev/null | grep -q true; do
      sleep 0.05; n=$((n + 1)); [ $n -gt 400 ] && return 1
    done
  done
  # The logind template has no Halt and no sessions: add Halt and the caller's "auto" session.
  local M=org.freedesktop.DBus.Mock
  gdbus call --system -d org.freedesktop.login1 -o /org/freedesktop/login1 -m $M.AddMethod \
      org.freedesktop.login1.Manager Halt b "" "" >/dev/null
  gdbus call --system -d org.freedesktop.login1 -o /org/freedesktop/login1 -m $M.AddSession \
      auto seat0 0 root true >/dev/null
}

system_bus_peer_stop() {
  kill "$SBP_LOGIND_PID" "$SBP_TIMEDATED_PID" 2>/dev/null; wait "$SBP_LOGIND_PID" "$SBP_TIMEDATED_PID" 2>/dev/null
  kill "$SBP_BUS_PID" 2>/dev/null; wait "$SBP_BUS_PID" 2>/dev/null
  unset DBUS_SYSTEM_BUS_ADDRESS NUDGEL_TEST_SYSTEM_BUS
  rm -rf "$SBP_DIR"
}
