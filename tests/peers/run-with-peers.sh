#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Runs a command with real protocol servers on loopback ports, and stops them afterwards whatever happens.
# usage: run-with-peers.sh PEER... -- COMMAND [ARG...]
# PEER: pop3 | smtp | time | dbus | systemd | radicale | xandikos (see the *-peer.sh scripts for the variables each one exports).
# Exits 77 (a skipped test to ctest) when a peer needs root and this is not root.
set -uo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

peers=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do peers+=("$1"); shift; done
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || { echo "usage: run-with-peers.sh PEER... -- COMMAND [ARG...]" >&2; exit 2; }

stops=()
stop_all() {
  local s
  for s in "${stops[@]}"; do "$s"; done
  stops=()
}
trap stop_all EXIT
trap 'exit 143' TERM INT HUP

for peer in "${peers[@]}"; do
  case $peer in
  pop3 | time)
    if [ "$(id -u)" -ne 0 ]; then
      echo "the $peer peer needs root (it switches users); skipped"
      exit 77
    fi
    ;;
  smtp | dbus | systemd | radicale | xandikos) ;;
  *) echo "unknown peer: $peer" >&2; exit 2 ;;
  esac
  # shellcheck source=/dev/null
  source "$here/$peer-peer.sh"
  stops+=("${peer}_peer_stop")
  "${peer}_peer_start" || { echo "the $peer peer did not start" >&2; exit 1; }
done

"$@"
