// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_merge.h"

#include "engine/event_table.h"

#include <QHash>

// Any unposted edit is posted first so that it takes part in the merge. The merge runs on a copy
// of the stored records. replaceAll then gives every record a fresh identity and puts the cursor
// on the first record. Incoming records that have no UID get one afterwards, from
// ensureLastingIdentities.
MergeCount mergeByUid(EvTable& table, const QList<EventRecord>& incoming)
{
    table.post();
    QList<EventRecord> records = table.storedRecords();
    const MergeCount count = mergeRecords(records, incoming);
    table.replaceAll(std::move(records));
    table.ensureLastingIdentities();
    return count;
}

MergeCount mergeRecords(QList<EventRecord>& records, const QList<EventRecord>& incoming)
{
    MergeCount count;
    QHash<QString, qsizetype> indexOf;
    indexOf.reserve(records.size() + incoming.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        indexOf.insert(records[i].text(EvField::EvUID), i);
    records.reserve(records.size() + incoming.size());
    for (const EventRecord& r : incoming) {
        const QString uid = r.text(EvField::EvUID);
        const auto it = indexOf.constFind(uid);
        // An incoming record with an empty UID is never matched: it is always added. Added UIDs go
        // into the index too, so a repeated UID within incoming replaces its earlier copy. For
        // example, stored [A, B] merged with incoming [B', C, C'] gives [A, B', C'], with added 1
        // and updated 2.
        if (!uid.isEmpty() && it != indexOf.cend()) {
            records[*it] = r;
            ++count.updated;
        } else {
            indexOf.insert(uid, records.size());
            records.append(r);
            ++count.added;
        }
    }
    return count;
}
