#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# The real program writes and reads calendar files in the time zone of TZ: an export with no events and with
# events from 1970 to 2100 (some without a UID, as a file from before UIDs holds them) that other programs' readers
# (python3-icalendar, recurring-ical-events) read; the same in zones with odd offsets and changed rules; an import
# of that file into a fresh home that lists the same events; UIDs that stay the same from one export to the next.
# Runs inside tests/isolate.sh (a temporary home); needs sqlite3 and python3 with icalendar and
# recurring_ical_events.
set -uo pipefail
BIN=${NUDGEL_BINARY:?}
HERE=$(cd "$(dirname "$0")" && pwd)
OCCURRENCES=$HERE/../engine/ical_occurrences.py
export QT_QPA_PLATFORM=offscreen
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
# expect CODE DESCRIPTION COMMAND...: runs the command and checks its exit code
expect() {
    local want=$1 what=$2; shift 2
    "$@" >"$HOME/out" 2>"$HOME/err"; local code=$?
    if [ "$code" -eq "$want" ]; then ok "$what"; else fail "$what: exit code $code, expected $want ($(cat "$HOME/err"))"; fi
}
# readable FILE: python3-icalendar parses it whole, and recurring-ical-events lists the first occurrences
readable() {
    /usr/bin/python3 "$OCCURRENCES" "$1" 3 >"$HOME/occurrences" 2>"$HOME/python.err" ||
        { cat "$HOME/python.err"; return 1; }
}
uids() { grep -o '^UID:.*' "$1" | sort; }
echo "zone: ${TZ:-(none)}"

# No events at all.
expect 0 "--export with no events" "$BIN" --export "$HOME/empty.ics"
readable "$HOME/empty.ics" && ok "an empty export reads" || fail "an empty export does not read"

# Events of the older layout (no UID column), from 1970 to 2100, one-off and repeating, across changes of daylight
# saving time (the last Sundays of March and October, the second Sunday of March), and one that acts on the machine.
events=$XDG_DATA_HOME/nudgel/nudgel.dat
mkdir -p "$(dirname "$events")"
sqlite3 "$events" <<'SQL' || fail "the event file was not made"
CREATE TABLE events (EvName TEXT, EvDate TEXT, EvTime TEXT, EvType INTEGER, EvShutType INTEGER, EvPath TEXT,
  EvParam TEXT, EvURL TEXT, EvMMAddress TEXT, EvMMSubj TEXT, EvCS TEXT, EvIntBTime TEXT, EvIntETime TEXT,
  EvInterval INTEGER, EvInactive INTEGER, EvRec INTEGER, EvRecDays INTEGER, EvRecHours INTEGER,
  EvRecMinutes INTEGER, EvRecMonths INTEGER, EvDelete INTEGER, EvMMBody TEXT, EVRecUseFinDate INTEGER,
  EvRecFinDate TEXT);
INSERT INTO events (EvName, EvDate, EvTime, EvType, EvInactive, EvRec, EvRecDays, EvRecHours, EvRecMinutes,
                    EvRecMonths, EVRecUseFinDate, EvRecFinDate, EvPath) VALUES
  ('New year 1970', '1970-01-01', '00:00:00.000', 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL),
  ('Daily over the spring change', '2027-03-10', '02:30:00.000', 0, 0, 1, 1, 0, 0, 0, 0, NULL, NULL),
  ('Hourly over the autumn change', '2027-10-30', '23:15:00.000', 0, 0, 1, 0, 1, 0, 0, 1, '2027-11-08', NULL),
  ('Every 90 minutes', '2027-03-27', '22:00:00.000', 0, 0, 1, 0, 1, 30, 0, 0, NULL, NULL),
  ('Monthly on the 15th', '1999-01-15', '09:00:00.000', 0, 0, 1, 0, 0, 0, 1, 0, NULL, NULL),
  ('Yearly', '2030-03-01', '12:00:00.000', 0, 0, 1, 0, 0, 0, 12, 0, NULL, NULL),
  ('Switched off', '2031-05-05', '08:00:00.000', 0, 1, 0, 0, 0, 0, 0, 0, NULL, NULL),
  ('Backup', '2031-05-06', '20:00:00.000', 1, 0, 1, 7, 0, 0, 0, 0, NULL, '/usr/bin/true'),
  ('Last one', '2100-12-31', '23:59:00.000', 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL);
SQL
expect 0 "--export with events" "$BIN" --export "$HOME/events.ics"
grep -q "9 events written" "$HOME/out" || fail "not every event was written: $(cat "$HOME/out")"
readable "$HOME/events.ics" && ok "the export reads in other programs" ||
    fail "the export does not read in other programs"
[ "$(wc -l <"$HOME/occurrences")" -ge 15 ] || fail "too few occurrences: $(cat "$HOME/occurrences")"
[ "$(uids "$HOME/events.ics" | wc -l)" -eq 9 ] || fail "not every event has a UID"

# The UIDs given to the rows that had none are kept: a second export has the same ones.
expect 0 "a second export" "$BIN" --export "$HOME/again.ics"
[ "$(uids "$HOME/events.ics")" = "$(uids "$HOME/again.ics")" ] && ok "the UIDs stay" ||
    fail "the UIDs changed between two exports"

# Into a fresh home: the same events, due at the same moments; the program start stays with the machine that
# made it.
"$BIN" --list >"$HOME/list-a" || fail "--list in the first home"
fresh=$HOME/fresh
mkdir -p "$fresh/config" "$fresh/data"
XDG_CONFIG_HOME=$fresh/config XDG_DATA_HOME=$fresh/data expect 0 "--import into a fresh home" \
    "$BIN" --import "$HOME/events.ics"
grep -q "9 events added" "$HOME/out" || fail "the import did not add every event: $(cat "$HOME/out")"
XDG_CONFIG_HOME=$fresh/config XDG_DATA_HOME=$fresh/data "$BIN" --list >"$HOME/list-b" || fail "--list in the fresh home"
grep -v '^Backup' "$HOME/list-a" >"$HOME/list-a.rest"
grep -v '^Backup' "$HOME/list-b" >"$HOME/list-b.rest"
cmp -s "$HOME/list-a.rest" "$HOME/list-b.rest" && ok "the fresh home lists the same events" ||
    fail "the lists differ: $(diff "$HOME/list-a.rest" "$HOME/list-b.rest")"
grep -q $'^Backup\t2031-05-06T20:00:00\tLaunch/Open\tevery 7 days\tactive$' "$HOME/list-a" ||
    fail "the first home does not list its program start as its own: $(grep Backup "$HOME/list-a")"
grep -q $'^Backup\t2031-05-06T20:00:00\tLaunch/Open\tevery 7 days\tperformed on ' "$HOME/list-b" ||
    fail "the fresh home does not list the program start as performed elsewhere: $(grep Backup "$HOME/list-b")"
XDG_CONFIG_HOME=$fresh/config XDG_DATA_HOME=$fresh/data expect 0 "an export from the fresh home" \
    "$BIN" --export "$HOME/back.ics"
[ "$(uids "$HOME/events.ics")" = "$(uids "$HOME/back.ics")" ] && ok "the UIDs come back unchanged" ||
    fail "the UIDs changed on the way through the fresh home"

# Zones with half-hour and quarter-hour offsets, negative daylight saving time, rules that changed over the years.
for zone in Australia/Lord_Howe Asia/Kolkata Asia/Kathmandu America/St_Johns Pacific/Chatham Europe/Dublin \
    Africa/Casablanca America/Sao_Paulo Europe/Moscow Antarctica/Troll; do
    if TZ=$zone "$BIN" --export "$HOME/zone.ics" >"$HOME/out" 2>"$HOME/err" && readable "$HOME/zone.ics"; then
        ok "export in $zone"
    else
        fail "export in $zone: $(cat "$HOME/err")"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "all passed"
