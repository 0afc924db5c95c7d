#include "engine/event_merge.h"

#include "engine/event_table.h"

#include <QHash>

MergeCount mergeByUid(EvTable& table, const QList<EventRecord>& incoming)
{
    MergeCount count;
    table.post();
    QList<EventRecord> records = table.storedRecords();
    QHash<QString, qsizetype> indexOf;
    for (qsizetype i = 0; i < records.size(); ++i)
        indexOf.insert(records[i].text(EvField::EvUID), i);
    for (const EventRecord& r : incoming) {
        const QString uid = r.text(EvField::EvUID);
        const auto it = indexOf.constFind(uid);
        if (!uid.isEmpty() && it != indexOf.cend()) {
            records[*it] = r;
            ++count.updated;
        } else {
            indexOf.insert(uid, records.size());
            records.append(r);
            ++count.added;
        }
    }
    table.replaceAll(std::move(records));
    table.ensureLastingIdentities();
    return count;
}
