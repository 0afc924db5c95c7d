// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"

#include <QList>

class EvTable;

// Events that came from elsewhere (a calendar file, a calendar server), put into the table by their lasting
// identity: an event the table holds is replaced, a new one is added. The table changes in one step.
struct MergeCount
{
    int added = 0;
    int updated = 0;
};

MergeCount mergeByUid(EvTable& table, const QList<EventRecord>& incoming);
// The same on a list of records in stored order (safe on any thread): what the table's records become.
MergeCount mergeRecords(QList<EventRecord>& records, const QList<EventRecord>& incoming);
