// The engine's catching up: recurring events that passed unwatched move on, and what passed is reported.
#include "engine/event_engine.h"

#include "engine/event_store.h"
#include "engine/event_table.h"
#include "platform/clock.h"
#include "settings/settings.h"

QList<MissedEvent> EventEngine::MoveOnPastEvents(std::optional<Occurrence> since)
{
    const LocalTime clockNow = m_s.clock->now();
    const Occurrence now{EventFields::dayNumber(clockNow.date), clockNow.msecs};
    EvTable& table = *m_s.table;
    table.post();
    QList<quint64> ids;
    const int count = table.recordCount();
    ids.reserve(count);
    // In the table's order, so the missed list follows it too.
    for (int pos = 0; pos < count; ++pos) {
        const EventRecord& r = table.at(pos);
        if (r.number(EvField::EvType) == EvStartupMessage || r.flag(EvField::EvInactive))
            continue;
        if (Occurrence{r.day(EvField::EvDate), r.time(EvField::EvTime)} <= now)
            ids.append(r.id());
    }

    QList<MissedEvent> missed;
    QList<EvTable::DueChange> moves;
    QList<quint64> finished;
    for (quint64 id : std::as_const(ids)) {
        const EventRecord& r = table.at(table.positionOf(id));
        const Occurrence due{r.day(EvField::EvDate), r.time(EvField::EvTime)};
        if (!r.flag(EvField::EvRec)) {
            if (since && due > *since)
                missed.append({r, 1});
            continue;
        }
        const MoveOnResult step = MoveOnPast(r, now, since.value_or(now));
        if (step.missed > 0) {
            MissedEvent& m = missed.emplace_back(MissedEvent{r, step.missed});
            m.record.setDay(EvField::EvDate, step.lastPassed.day);
            m.record.setTime(EvField::EvTime, step.lastPassed.msecs);
        }
        if (step.fate == MoveOnResult::Fate::Finished && r.flag(EvField::EvDelete))
            finished.append(id);
        else if (step.fate != MoveOnResult::Fate::Unchanged && step.at != due)
            moves.append({id, step.at.day, step.at.msecs});
    }
    // All moves at once: the table sorts once, not once per event.
    table.setDueMoments(moves);
    for (quint64 id : std::as_const(finished)) {
        if (table.locate(id)) {
            table.deleteRecord();
            table.post();
        }
    }
    const bool changed = !moves.isEmpty() || !finished.isEmpty();
    if (changed)
        saveAfterFiring();
    return missed;
}

void EventEngine::RunNow(const EventRecord& record)
{
    ArmedEvent event = armedFrom(record, 0);
    event.RecordId = 0; // no record to finish: it moved on, or stays as it is
    perform(event);
}
