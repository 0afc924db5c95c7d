#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Measures a start of the program with a missed list at its size bound (missed.json of 8 MB: about 40,000
# events, each listed once) against a start with no missed list: from exec until the program answers a request
# (its windows made, the Missed events window among them), headless (Release build) on a private session bus.
# Usage: bench/measure_missed_start.sh [rounds, default 5]   (run ./dev bench first, or it builds;
# NUDGEL_BINARY picks another build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROUNDS=${1:-5}
BIN=${NUDGEL_BINARY:-$PWD/build/bench/nudgel}
[ -x "$BIN" ] || ./dev bench --benchmark_filter=none >/dev/null
. bench/measure_home.sh

# The list as the program writes it: one line of compact JSON, one entry per event (each its own identity),
# as many as fit under the bound.
/usr/bin/python3 - "$home/missed-full.json" <<'PY'
import json, sys
bound = 8 * 1024 * 1024
entries, size = [], len('{"missed":[]}')
i = 0
while True:
    e = {"count": 1 + i % 5, "event": {"EvName": "Missed event %d" % i, "EvDate": "2026-12-%02d" % (1 + i % 28),
         "EvTime": (i * 7919) % 86400000, "EvType": 0, "EvRec": i % 3 == 0,
         "EvRecDays": 1 if i % 3 == 0 else 0, "EvUID": "00000000-0000-4000-8000-%012d" % i, "EvHost": "*"}}
    piece = len(json.dumps(e, separators=(",", ":"))) + 1
    if size + piece >= bound:
        break
    entries.append(e)
    size += piece
    i += 1
open(sys.argv[1], "w").write(json.dumps({"missed": entries}, separators=(",", ":")))
print("%d entries, %d bytes" % (len(entries), size))
PY

# CPU time (ms) the program has used so far: on a shared machine the wall time depends on the others, this less.
cpu_ms() { awk -v hz="$(getconf CLK_TCK)" '{ print int(($14 + $15) * 1000 / hz) }' /proc/"$1"/stat; }
# start WITH-LIST: one start until the program answers; sets `wall` and `cpu` (milliseconds).
start() {
    rm -f "$XDG_DATA_HOME/nudgel/missed.json"
    [ "$1" = yes ] && cp "$home/missed-full.json" "$XDG_DATA_HOME/nudgel/missed.json"
    local t
    t=$(date +%s%N)
    "$BIN" >/dev/null 2>&1 & APP=$!
    wait_name 30
    "$BIN" --list >/dev/null # answered once the program is up
    wall=$(ms "$t") cpu=$(cpu_ms $APP)
    "$BIN" --quit; wait $APP; APP=
}
start no # the first start makes the settings and the event file
plain=() full=() plain_cpu=() full_cpu=()
for ((i = 0; i < ROUNDS; i++)); do
    start no; plain+=("$wall"); plain_cpu+=("$cpu")
    start yes; full+=("$wall"); full_cpu+=("$cpu")
done
for what in plain full; do
    declare -n walls=$what cpus=${what}_cpu
    [ $what = plain ] && label="no missed list:              " || label="the missed list at its bound:"
    echo "start with $label median $(printf '%s\n' "${walls[@]}" | median) ms wall (${walls[*]}), " \
        "$(printf '%s\n' "${cpus[@]}" | median) ms CPU (${cpus[*]})"
done
