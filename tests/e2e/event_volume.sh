#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program plays a notification's sound at the event's own volume: two notifications with one sound file,
# the first at full volume (its field empty), the second at 30 %, go to a sound server of the test's own
# (PulseAudio, user mode, in the temporary home) whose only sink is a null sink at 100 %. What reaches the sink is
# recorded from its monitor: the first sound must arrive at the file's own level, the second at 30 % of it.
# Takes the program from NUDGEL_BINARY. Runs inside tests/isolate.sh (also as root); needs pulseaudio, parec
# (pulseaudio-utils), dbus-daemon, gdbus, sqlite3 and python3.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/session_bus.sh"
. "$HERE/desktop_helpers.sh"
for tool in pulseaudio parec dbus-daemon gdbus sqlite3 python3; do
    command -v $tool >/dev/null || { echo "missing $tool"; exit 1; }
done
export QT_QPA_PLATFORM=offscreen

pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
    session_bus_stop
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    echo "--- program output:"; cat "$HOME/nudgel.log" 2>/dev/null
    echo "--- sound server output:"; cat "$HOME/pulse.log" 2>/dev/null
    exit 1
}
past() { [ "$(date +%s)" -gt "$1" ]; }

# The sound server: user mode even as root (the socket and its state stay in the temporary home), no
# configuration read, one silent sink of the sound file's own format so nothing is resampled or remixed.
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/pulse-test/native
mkdir -p "$XDG_RUNTIME_DIR/pulse-test"
pulseaudio -n --system=false --daemonize=no --use-pid-file=false --exit-idle-time=-1 --disallow-exit \
    --realtime=false --high-priority=false --disable-shm=true --log-target=stderr \
    --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse-test/native auth-anonymous=1" \
    --load="module-null-sink sink_name=silent format=s16le rate=48000 channels=1" \
    >"$HOME/pulse.log" 2>&1 &
pids+=($!)
wait_for 30 test -S "$XDG_RUNTIME_DIR/pulse-test/native" || fail "the sound server did not start"
session_bus_start || exit 1

# The sound: one second of a 440 Hz tone at half of full scale, 16-bit mono at 48 kHz.
sound=$HOME/tone.wav
python3 - "$sound" <<'PY' || fail "cannot write the sound file"
import math, struct, sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1); w.setsampwidth(2); w.setframerate(48000)
    w.writeframes(b"".join(struct.pack("<h", round(16384 * math.sin(2 * math.pi * 440 * i / 48000)))
                           for i in range(48000)))
PY

config=$XDG_CONFIG_HOME/nudgel
data=$XDG_DATA_HOME/nudgel
mkdir -p "$config" "$data"
printf '{"Sound":1,"Show":1,"StartAtLogin":0}\n' >"$config/settings.json"
"$HERE/../support/new_event_file.sh" "$data/nudgel.dat" || fail "cannot make the event file"
first=$(( $(date +%s) + 12 ))
second=$(( first + 4 ))
add() { # add NAME AT VOLUME (empty: the field left empty)
    local when
    when=$(date -d "@$2" '+%Y-%m-%d %H:%M:%S')
    sqlite3 "$data/nudgel.dat" "INSERT INTO events (EvName, EvDate, EvTime, EvType, EvCS, EvVolume)
        VALUES ('$1', '${when% *}', '${when#* }.000', 0, '$sound', ${3:-NULL});" || fail "cannot write the event file"
}
add Loud "$first" ""
add Soft "$second" 30

recording=$HOME/sink.raw
parec -d silent.monitor --latency-msec=100 --format=s16le --rate=48000 --channels=1 >"$recording" 2>"$HOME/parec.log" &
pids+=($!)
(cd "$HOME" && exec "$BIN" >>"$HOME/nudgel.log" 2>&1) &
pids+=($!)
wait_for 60 bus_has io.github.Nudgel || fail "the program did not take its name on the bus"
past $(( first - 1 )) && fail "the program took too long to start for this test's schedule"
wait_for 90 past $(( second + 4 )) || fail "the clock stands still"
kill "${pids[1]}" 2>/dev/null

# Bursts of sound in the recording (20 ms windows above a floor), each one's level as the root mean square of its
# inner windows, against the tone's own (16384 / sqrt 2).
python3 - "$recording" <<'PY' || fail "the sounds did not arrive at their volumes"
import array, math, statistics, sys
samples = array.array("h")
with open(sys.argv[1], "rb") as f:
    data = f.read()
samples.frombytes(data[: len(data) // 2 * 2])
window = 960
levels = [math.sqrt(sum(s * s for s in samples[i:i + window]) / window)
          for i in range(0, len(samples) - window + 1, window)]
bursts, current = [], []
for level in levels + [0.0]:
    if level > 300:
        current.append(level)
    elif current:
        if len(current) >= 10:
            bursts.append(current)
        current = []
tone = 16384 / math.sqrt(2)
found = [statistics.median(b[2:-2]) / tone for b in bursts]
print("levels of the sounds heard, against the tone's own:", ", ".join(f"{x:.3f}" for x in found))
if len(found) != 2:
    sys.exit(f"expected two sounds, heard {len(found)}")
if not 0.95 <= found[0] <= 1.05:
    sys.exit(f"full volume arrived at {found[0]:.3f} of the tone's level")
if not 0.28 <= found[1] <= 0.32:
    sys.exit(f"30 % arrived at {found[1]:.3f} of the tone's level")
PY
echo "ok: full volume and 30 % heard at their levels"
