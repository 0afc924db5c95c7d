#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
# make_events.sh FILE COUNT: an event file with COUNT events of every type, some recurring, some inactive
# (COUNT 0: the empty table).
set -euo pipefail
file=$1 count=$2
"$(dirname "$0")/../support/new_event_file.sh" "$file"
sqlite3 "$file" <<SQL
WITH RECURSIVE n(i) AS (SELECT 0 WHERE $count > 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < $count)
INSERT INTO events (EvName, EvDate, EvTime, EvType, EvInactive, EvRec, EvRecDays, EvRecHours, EvRecMonths,
                    EVRecUseFinDate, EvRecFinDate)
SELECT 'Event "' || i || '" ä', date('2030-01-01', '+' || i || ' days'), printf('%02d:%02d:00.000', i % 24, i % 60),
       i % 8, i % 7 = 0, i % 3 = 0, i % 5, i % 4, i % 2, i % 6 = 0, '2031-06-30' FROM n;
SQL
