#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Measures a second start that hands a command to the running copy against a plain start of the program to its
# first arming, both headless (Release build) on a private session bus.
# Usage: bench/measure_second_start.sh [rounds, default 20]   (run ./dev bench first, or it builds;
# NUDGEL_BINARY picks another build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROUNDS=${1:-20}
BIN=${NUDGEL_BINARY:-$PWD/build/bench/nudgel}
[ -x "$BIN" ] || ./dev bench --benchmark_filter=none >/dev/null
. bench/measure_home.sh

# A plain start: from exec to the program's name on the bus (taken right before its windows are made) and on to
# the point where it answers a request (windows made, first arming done).
plain=()
for ((i = 0; i < ROUNDS; i++)); do
    start=$(date +%s%N)
    "$BIN" >/dev/null 2>&1 & APP=$!
    wait_name 10
    "$BIN" --list >/dev/null # answered once the program is up
    plain+=("$(ms "$start")")
    "$BIN" --quit; wait $APP
done
"$BIN" >/dev/null 2>&1 & APP=$!
wait_name 10
sleep 1
second=()
for ((i = 0; i < ROUNDS; i++)); do
    start=$(date +%s%N)
    "$BIN" --disable
    second+=("$(ms "$start")")
    "$BIN" --enable
done
scripted=()
for ((i = 0; i < ROUNDS; i++)); do
    start=$(date +%s%N)
    "$BIN" --next >/dev/null || true
    scripted+=("$(ms "$start")")
done
"$BIN" --quit; wait $APP
echo "plain start until it answers: median $(printf '%s\n' "${plain[@]}" | median) ms"
echo "second start with --disable:  median $(printf '%s\n' "${second[@]}" | median) ms"
echo "--next from the running copy: median $(printf '%s\n' "${scripted[@]}" | median) ms"
