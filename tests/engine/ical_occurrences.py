#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Nudgel authors
"""Prints the first N occurrences of every repeating event of an iCalendar file, as another program sees them.

Each line: UID, then the local wall-clock start of one occurrence (YYYY-MM-DDTHH:MM:SS).
The file is first parsed whole with icalendar, which fails loudly on anything it cannot read.
"""
import sys
from datetime import timedelta

import icalendar
import recurring_ical_events

path, count = sys.argv[1], int(sys.argv[2])
with open(path, "rb") as f:
    cal = icalendar.Calendar.from_ical(f.read())

zones = [c for c in cal.walk("VTIMEZONE")]
for event in cal.walk("VEVENT"):
    if "RRULE" not in event:
        continue
    single = icalendar.Calendar()
    for z in zones:
        single.add_component(z)
    single.add_component(event)
    start = event.decoded("DTSTART")
    rule = event["RRULE"]
    unit = {"MINUTELY": timedelta(minutes=1), "HOURLY": timedelta(hours=1), "DAILY": timedelta(days=1),
            "WEEKLY": timedelta(days=7), "MONTHLY": timedelta(days=31), "YEARLY": timedelta(days=366)}
    span = unit[rule["FREQ"][0]] * int(rule.get("INTERVAL", [1])[0]) * (count + 1) * 2 + timedelta(days=2)
    found = recurring_ical_events.of(single).between(start, start + span)
    found = sorted(found, key=lambda e: e.decoded("DTSTART"))[:count]
    for occ in found:
        print(event["UID"], occ.decoded("DTSTART").strftime("%Y-%m-%dT%H:%M:%S"))
