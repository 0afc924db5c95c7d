// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "bench/bench_events.h"

#include <QDate>

using namespace Qt::StringLiterals;

QList<EventRecord> benchEvents(int count)
{
    QList<EventRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int k = (i * 7919) % count;
        EventRecord r;
        r.setText(EvField::EvName, u"Event %1 to remember"_s.arg(k));
        r.setDate(EvField::EvDate, QDate(2026, 5, 9).addDays(k % 400 - 200));
        r.setTime(EvField::EvTime, (k * 61'001LL) % EventFields::kMsPerDay);
        r.setNumber(EvField::EvType, k % 8);
        r.setFlag(EvField::EvRec, k % 3 == 0);
        r.setNumber(EvField::EvRecDays, k % 30);
        r.setFlag(EvField::EvInactive, k % 5 == 0);
        r.setText(EvField::EvCS, u"/usr/share/sounds/bell.wav"_s);
        if (k % 8 == EvMailMessage)
            r.setText(EvField::EvMMBody, u"Hello,\nthe meeting moves to Friday.\n"_s);
        records.append(r);
    }
    return records;
}
