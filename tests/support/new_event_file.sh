#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# new_event_file.sh FILE: makes FILE an empty event file with the program's table, for the scripts that write events
# by hand (tests/e2e, bench/) to insert rows into. test_event_file checks that this table is the one the program
# writes. Needs sqlite3.
set -euo pipefail
file=${1:?FILE}
rm -f "$file"
sqlite3 "$file" <<'SQL'
CREATE TABLE events (EvName TEXT, EvDate TEXT, EvTime TEXT, EvType INTEGER, EvShutType INTEGER, EvPath TEXT,
  EvParam TEXT, EvURL TEXT, EvMMAddress TEXT, EvMMSubj TEXT, EvCS TEXT, EvIntBTime TEXT, EvIntETime TEXT,
  EvInterval INTEGER, EvInactive INTEGER, EvRec INTEGER, EvRecDays INTEGER, EvRecHours INTEGER,
  EvRecMinutes INTEGER, EvRecMonths INTEGER, EvDelete INTEGER, EvMMBody TEXT, EVRecUseFinDate INTEGER,
  EvRecFinDate TEXT, EvUID TEXT, EvHost TEXT, EvLate INTEGER, EvRepeatMin INTEGER, EvVolume INTEGER,
  EvWake INTEGER);
SQL
