#!/usr/bin/env bash
# Runs a test program with the private system bus of system-bus-peer.sh around it.
set -u
. "$(dirname "$0")/system-bus-peer.sh"
trap system_bus_peer_stop EXIT
system_bus_peer_start || { echo "could not start the private system bus" >&2; exit 1; }
"$@"
