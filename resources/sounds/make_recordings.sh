#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# Makes the talking clock's 28 recordings with espeak-ng and sox (Debian packages espeak-ng and sox):
# uncompressed PCM, one channel, 11 025 samples per second, 8 bits, each 0.3 to 0.9 seconds long.
# The WAV files are committed, so building the program needs neither tool; run this to make them again.
set -euo pipefail
cd "$(dirname "$0")"
command -v espeak-ng >/dev/null && command -v sox >/dev/null || { echo "needs espeak-ng and sox" >&2; exit 1; }

words=(zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen
       sixteen seventeen eighteen nineteen twenty twenty-one twenty-two twenty-three)
declare -A say=([NUDWTIS]="The time is" [NUDW15M]="fifteen" [NUDW30M]="thirty" [NUDW45M]="forty-five")
for h in $(seq 0 23); do say[NUDW$h]=${words[$h]}; done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for name in "${!say[@]}"; do
    espeak-ng -v en-us -s 165 -w "$tmp/raw.wav" "${say[$name]}"
    # Trim the silence espeak leaves around the words, then keep a short breath at the end.
    sox "$tmp/raw.wav" "$tmp/trim.wav" silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
    len=$(soxi -D "$tmp/trim.wav")
    # Longer than 0.85 s: speak a little faster; shorter than 0.3 s: pad with silence.
    tempo=$(awk -v l="$len" 'BEGIN { t = l / 0.85; print (t > 1) ? t : 1 }')
    sox "$tmp/trim.wav" -r 11025 -c 1 -b 8 -e unsigned-integer "$tmp/out.wav" tempo -s "$tempo" pad 0 0.05 gain -n -1
    len=$(soxi -D "$tmp/out.wav")
    pad=$(awk -v l="$len" 'BEGIN { p = 0.32 - l; print (p > 0) ? p : 0 }')
    sox "$tmp/out.wav" "$name.wav" pad 0 "$pad"
done
ls -1 NUDW*.wav | wc -l
