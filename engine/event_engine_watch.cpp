// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The engine's watching: what it did not see (the program was not running, switched off, asleep, or the wall
// clock was set forward) is moved on and reported as missed, and what a previous run began and never finished
// as interrupted.
#include "engine/event_engine.h"

#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/local_moment.h"
#include "platform/clock.h"
#include "settings/settings.h"

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// A wall clock that moved this much more (or less) than the steady clock was set, or the machine slept; a little
// more is allowed for the time between two looks, for the slewing of a time service.
constexpr qint64 kJumpToleranceMs = 2'000;
constexpr qint64 kSlewAllowance = 2'000; // 0.5 ms a second, what time services slew at most
} // namespace

void EventEngine::setLastWatched(std::optional<qint64> utcMs)
{
    m_handled = utcMs;
    m_stopped = utcMs.has_value();
}

std::optional<qint64> EventEngine::lookAtClock()
{
    const qint64 utc = nowUtc();
    const qint64 steady = m_s.clock->steadyMs();
    std::optional<qint64> unwatchedFrom;
    if (m_sampled) {
        const qint64 passed = std::max<qint64>(0, steady - m_sampleSteady);
        const qint64 expected = m_sampleUtc + passed;
        const qint64 tolerance = kJumpToleranceMs + passed / kSlewAllowance;
        if (utc - expected > tolerance) {
            unwatchedFrom = expected; // slept, or set forward: nobody watched from then on
        } else if (expected - utc > tolerance && m_handled && *m_handled > utc) {
            // Set back: what comes round again is checked against the record before it is performed.
            m_handled = utc;
            keepMark();
        }
    }
    m_sampled = true;
    m_sampleUtc = utc;
    m_sampleSteady = steady;
    return unwatchedFrom;
}

void EventEngine::keepMark()
{
    if (m_s.record && m_handled)
        m_s.record->setWatchedUntil(*m_handled);
}

void EventEngine::stopIfDisabled()
{
    // Switched off without being told (StopWatching): nothing after the watched mark is performed any more; the
    // next catching up lists it.
    if (m_handled)
        m_stopped = true;
}

void EventEngine::CatchUp(std::optional<qint64> unwatchedFrom)
{
    if (m_s.settings->Disable) {
        stopIfDisabled();
        return;
    }
    m_s.table->post();
    const qint64 now = nowUtc();
    std::optional<qint64> from = unwatchedFrom;
    const auto earliest = [&from](qint64 moment) { from = from ? std::min(*from, moment) : moment; };
    if (!m_handled)
        m_handled = from.value_or(now);
    if (std::exchange(m_stopped, false))
        earliest(*m_handled);
    if (const std::optional<qint64> jumped = lookAtClock())
        earliest(*jumped);

    QList<MissedEvent> passed;
    if (!std::exchange(m_interruptedReported, true))
        passed = interruptedRuns();
    if (from) {
        // What fell due while the program still watched is performed, late; what passed after is missed.
        performDue(std::min(*from, now));
        passed += reportMissed(*from, now);
    } else {
        // What is due now is performed; recurring events written into the past meanwhile move on, unperformed.
        performDue(now);
        reportMissed(now, now);
    }
    keepMark();
    if (!passed.isEmpty())
        emit missed(passed);
    arm();
    emit armed();
}

void EventEngine::StopWatching()
{
    if (m_stopped)
        return;
    m_s.table->post();
    const qint64 now = nowUtc();
    if (!m_handled)
        m_handled = now;
    else if (!m_s.settings->Disable)
        performDue(now);
    m_handled = std::max(*m_handled, now);
    keepMark();
    m_stopped = true;
}

void EventEngine::alarmLooked()
{
    if (m_s.settings->Disable || !m_handled || m_stopped)
        return;
    if (const std::optional<qint64> jumped = lookAtClock())
        CatchUp(jumped);
}

void EventEngine::tableChanged()
{
    // A record that is new, or whose moment an edit changed, has its occurrences up to now written into the
    // past: they are neither performed nor missed. Its own floor keeps the engine from taking them as due.
    const QList<EventRecord>& records = m_s.table->storedRecords();
    std::optional<Occurrence> nowMark;
    QHash<quint64, Occurrence> known;
    known.reserve(records.size());
    for (const EventRecord& r : records) {
        const Occurrence written = writtenMoment(r);
        const auto it = m_known.constFind(r.id());
        if (!m_ownChange && (it == m_known.cend() || *it != written)) {
            if (!nowMark)
                nowMark = LocalMoment::dueMark(nowUtc());
            if (written <= *nowMark)
                m_floor.insert(r.id(), *nowMark);
            else
                m_floor.remove(r.id());
        }
        known.insert(r.id(), written);
    }
    m_known = std::move(known);
    m_floor.removeIf([this](const auto& entry) { return !m_known.contains(entry.key()); });
}

QList<MissedEvent> EventEngine::interruptedRuns()
{
    QList<MissedEvent> out;
    if (!m_s.record || m_unfinished.isEmpty())
        return out;
    QHash<QString, int> byUid;
    const QList<EventRecord>& records = m_s.table->storedRecords();
    for (int i = 0; i < records.size(); ++i)
        byUid.insert(records[i].text(EvField::EvUID), i);
    const qint64 now = nowUtc();
    for (const Performance& p : std::exchange(m_unfinished, {})) {
        m_s.record->finish(p.id, PerformanceKind::Interrupted, u"The program ended while it ran"_s, now);
        const auto it = byUid.constFind(p.uid);
        if (p.uid.isEmpty() || it == byUid.cend())
            continue; // the event is gone: nothing left to run
        out.append({movedTo(records[*it], p.due), 1, true});
    }
    return out;
}

QList<MissedEvent> EventEngine::reportMissed(qint64 from, qint64 to)
{
    const Occurrence fromMark = LocalMoment::dueMark(from);
    const Occurrence toMark = LocalMoment::dueMark(to);
    m_handled = to;
    // What the record knows of the span: performed (a crash came before the event file was saved), begun
    // (interrupted) or listed already.
    QHash<QString, QList<Occurrence>> recorded;
    if (m_s.record && fromMark < toMark) {
        for (const Performance& p : m_s.record->dueAfter(from))
            recorded[p.uid].append(p.due);
    }
    QList<MissedEvent> late;
    QList<MissedEvent> missed = moveOnPast(fromMark, toMark, recorded, &late);
    const qint64 now = nowUtc();
    performLate(late);
    if (m_s.record && !missed.isEmpty()) {
        QList<Performance> notes;
        for (const MissedEvent& m : std::as_const(missed)) {
            const Occurrence due = writtenMoment(m.record);
            Performance p = entryFor(m.record, due, LocalMoment::realMs(due), PerformanceKind::Missed);
            p.count = m.count;
            p.startedUtc = now;
            notes.append(p);
        }
        m_s.record->addAll(notes);
    }
    return missed;
}

QList<MissedEvent> EventEngine::MoveOnPastEvents(std::optional<Occurrence> since)
{
    const LocalTime clockNow = m_s.clock->now();
    const Occurrence now{EventFields::dayNumber(clockNow.date), clockNow.msecs};
    return moveOnPast(since.value_or(now), now, {}, nullptr);
}

qint64 EventEngine::lateRuleMs(const EventRecord& r)
{
    return qint64(std::clamp(r.number(EvField::EvLate), 0, EventFields::kMostLateMinutes)) * 60'000;
}

bool EventEngine::lateWithinRule(const EventRecord& r, Occurrence due) const
{
    const qint64 rule = lateRuleMs(r);
    return rule > 0 && LocalMoment::realMs(due) >= nowUtc() - rule;
}

void EventEngine::performLate(const QList<MissedEvent>& late)
{
    // Noted, in one durable step, before the first action starts, as a firing does.
    QList<ArmedEvent> events;
    QList<Performance> entries;
    for (const MissedEvent& m : late) {
        const Occurrence due = writtenMoment(m.record);
        ArmedEvent event = armedFrom(m.record, due);
        event.RecordId = 0; // the record moved on, or went, already
        if (!event.PerformsHere)
            continue;
        Performance p = entryFor(m.record, due, event.DueUtc, PerformanceKind::PerformedLate);
        p.count = m.count;
        entries.append(p);
        events.append(std::move(event));
    }
    const QList<qint64> ids = m_s.record ? m_s.record->beginAll(entries) : QList<qint64>(entries.size(), 0);
    for (qsizetype i = 0; i < events.size(); ++i) {
        if (events[i].Type == EvShutdown)
            m_s.store->finishSaves();
        perform(events[i], ids.value(i), PerformanceKind::PerformedLate);
    }
}

QList<MissedEvent> EventEngine::moveOnPast(Occurrence since, Occurrence now,
                                           const QHash<QString, QList<Occurrence>>& recorded, QList<MissedEvent>* late)
{
    EvTable& table = *m_s.table;
    table.post();
    QList<MissedEvent> missed;
    QList<EvTable::DueChange> moves;
    QList<quint64> finished;
    // In the table's stored order, so the missed list follows it too.
    for (const EventRecord& r : table.storedRecords()) {
        if (!isArmable(r))
            continue;
        const Occurrence due = writtenMoment(r);
        if (due > now)
            continue;
        const QList<Occurrence> known = recorded.value(r.text(EvField::EvUID));
        if (!r.flag(EvField::EvRec)) {
            if (due <= since)
                continue;
            if (known.contains(due)) {
                if (r.flag(EvField::EvDelete) && performedIn(r, due))
                    finished.append(r.id()); // performed before a crash, and not yet removed from the file
            } else if (late && lateWithinRule(r, due)) {
                late->append({r, 1});
                if (r.flag(EvField::EvDelete))
                    finished.append(r.id());
            } else {
                missed.append({r, 1});
            }
            continue;
        }
        const MoveOnResult step = MoveOnPast(r, now, since);
        // Of the occurrences counted (the record's own moment onwards), those the record shows done already.
        const auto doneUpTo = [&](Occurrence last) {
            return std::count_if(known.cbegin(), known.cend(),
                                 [&](Occurrence o) { return o >= due && o > since && o <= last; });
        };
        const qint64 count = step.missed - doneUpTo(step.lastPassed);
        if (count > 0 && late && !known.contains(step.lastPassed) && lateWithinRule(r, step.lastPassed)) {
            // However many passed within the rule, the event is performed once, at its latest occurrence; those
            // that passed before the rule's reach are missed.
            const Occurrence reach = LocalMoment::dueMark(nowUtc() - lateRuleMs(r) - 1);
            const MoveOnResult before = reach < due ? MoveOnResult{} : MoveOnPast(r, reach, since);
            const qint64 older = before.missed - doneUpTo(before.lastPassed);
            if (older > 0)
                missed.append({movedTo(r, before.lastPassed), older});
            late->append({movedTo(r, step.lastPassed), count - std::max<qint64>(older, 0)});
        } else if (count > 0) {
            missed.append({movedTo(r, step.lastPassed), count});
        }
        if (step.fate == MoveOnResult::Fate::Finished && r.flag(EvField::EvDelete))
            finished.append(r.id());
        else if (step.fate != MoveOnResult::Fate::Unchanged && step.at != due)
            moves.append({r.id(), step.at.day, step.at.msecs});
    }
    {
        // All moves at once: the table sorts once, not once per event.
        const OwnChange own(*this);
        table.setDueMoments(moves);
        for (quint64 id : std::as_const(finished)) {
            if (table.locate(id)) {
                table.deleteRecord();
                table.post();
            }
        }
    }
    if (!moves.isEmpty() || !finished.isEmpty())
        saveAfterFiring();
    return missed;
}

bool EventEngine::performedIn(const EventRecord& r, Occurrence due) const
{
    // A one-off whose entry has an outcome of a performance (not begun only, not listed) was done.
    if (!m_s.record)
        return false;
    const std::optional<PerformanceKind> kind = m_s.record->kindOf(r.text(EvField::EvUID), due);
    return kind && *kind != PerformanceKind::Started && *kind != PerformanceKind::Missed &&
           *kind != PerformanceKind::Interrupted;
}
