#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Measures the Release program with a large event file, headless on a private session bus: `--list` with no copy
# running (reads the file, prints every event), a start until the program takes its name on the bus (the table
# read, moved on and armed, the windows made), and `--list` asked of the running copy. Growth with the number of rows must stay linear.
# Usage: bench/measure_large_table.sh [rows ...]   (default 10000 100000 1000000; run ./dev bench first, or it
# builds; NUDGEL_BINARY picks another build)
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${NUDGEL_BINARY:-$PWD/build/bench/nudgel}
[ -x "$BIN" ] || ./dev bench --benchmark_filter=none >/dev/null
. bench/measure_home.sh

printf '| rows | file | `--list`, no copy running | start until its name is on the bus | `--list` of the running copy |\n'
printf '|---|---|---|---|---|\n'
for rows in "${@:-10000 100000 1000000}"; do
    for n in $rows; do
        events=$home/d/nudgel/nudgel.dat
        rm -f "$home"/d/nudgel/*
        tests/e2e/make_events.sh "$events" "$n"
        size=$(du -m "$events" | cut -f1)
        start=$(date +%s%N)
        "$BIN" --list >/dev/null
        offline=$(ms "$start")
        start=$(date +%s%N)
        "$BIN" >/dev/null 2>&1 & APP=$!
        # A very large table keeps a start busy for minutes on a loaded machine: waited for up to 15 minutes.
        # The name is taken once the table is read, moved on and armed, and the windows are made.
        for ((i = 0; i < 180000; i++)); do bus_has io.github.Nudgel && break; sleep 0.005; done
        started=$(ms "$start")
        start=$(date +%s%N)
        if "$BIN" --list >/dev/null; then running="$(ms "$start") ms"; else running="no answer"; fi
        # The copy may still be busy with the listing: asked again until it has ended.
        for ((i = 0; i < 60; i++)); do
            "$BIN" --quit >/dev/null 2>&1 || true
            kill -0 "$APP" 2>/dev/null || break
            sleep 5
        done
        wait $APP || true
        APP=
        printf '| %s | %s MB | %s ms | %s ms | %s |\n' "$n" "$size" "$offline" "$started" "$running"
    done
done
