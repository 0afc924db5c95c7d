// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_engine.h"

#include "settings/settings.h"
#include "engine/engine_host.h"
#include "engine/event_action.h"
#include "engine/event_origin.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/event_texts.h"
#include "engine/local_moment.h"
#include "engine/moment_alarm.h"
#include "engine/recurrence.h"
#include "engine/time_text.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/opener.h"
#include "platform/power.h"
#include "platform/timing_log.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The system request of each kind of shutdown; nothing for a value that names none.
std::optional<PowerRequest> powerRequestFor(int shutType)
{
    switch (shutType) {
    case ShutShutdown:
        return PowerRequest::Shutdown;
    case ShutLogoff:
        return PowerRequest::Logoff;
    case ShutPowerOff:
        return PowerRequest::PowerOff;
    case ShutReboot:
        return PowerRequest::Reboot;
    default:
        return std::nullopt;
    }
}

} // namespace

EventEngine::EventEngine(const Services& services, QObject* parent) : QObject(parent), m_s(services)
{
    connect(m_s.alarm, &MomentAlarm::alarm, this, &EventEngine::AlarmClockAlarm);
    connect(m_s.alarm, &MomentAlarm::looked, this, &EventEngine::alarmLooked);
    // The table as it is now is known; every change from here on is seen as it is made.
    {
        const OwnChange own(*this);
        tableChanged();
    }
    connect(m_s.table, &EvTable::contentsChanged, this, &EventEngine::tableChanged);
    // What a previous run began and never finished; taken now, before this run begins anything.
    if (m_s.record)
        m_unfinished = m_s.record->unfinished();
}

int EventEngine::slotOf(int eventType)
{
    switch (eventType) {
    case EvCheckMail:
        return kMailCheck;
    case EvTimeSync:
        return kSync;
    case EvMailMessage:
        return kMailSend;
    default:
        return -1;
    }
}

Occurrence EventEngine::writtenMoment(const EventRecord& r)
{
    return {r.day(EvField::EvDate), r.time(EvField::EvTime)};
}

qint64 EventEngine::nowUtc() const
{
    return m_s.clock->utcMs();
}

ArmedEvent EventEngine::armedFrom(const EventRecord& r, Occurrence written) const
{
    ArmedEvent a = m_armed; // fields a type does not use keep their earlier contents
    a.DueDate = EventFields::fromDayNumber(written.day);
    a.DueTime = written.msecs;
    a.DueUtc = LocalMoment::realMs(written);
    a.Name = r.text(EvField::EvName);
    a.Line = a.Name + u" - " + longTimeText(a.DueTime);
    a.CustomSound = r.text(EvField::EvCS);
    a.Volume = EventFields::volumeOf(r);
    a.RepeatMinutes = std::clamp(r.number(EvField::EvRepeatMin), 0, EventFields::kMostRepeatMinutes);
    a.Type = r.number(EvField::EvType);
    a.ShutType = r.number(EvField::EvShutType);
    a.Position = m_s.table->positionOf(r.id());
    a.RecordId = r.id();
    a.Uid = r.text(EvField::EvUID);
    a.PerformsHere = EventOrigin::performsHere(r, m_s.settings->MachineId);
    if (a.Type == EvLaunch) {
        a.Target = r.text(EvField::EvPath);
        a.Params = r.text(EvField::EvParam);
    } else if (a.Type == EvOpenUrl) {
        a.Target = r.text(EvField::EvURL);
    } else if (a.Type == EvMailMessage) {
        a.MailTo = r.text(EvField::EvMMAddress);
        a.MailSubject = r.text(EvField::EvMMSubj);
        a.MailBody = r.text(EvField::EvMMBody);
    }
    return a;
}

bool EventEngine::isArmable(const EventRecord& r)
{
    return r.number(EvField::EvType) != EvStartupMessage && !r.flag(EvField::EvInactive);
}

Occurrence EventEngine::floorOf(const EventRecord& r, Occurrence from) const
{
    const auto it = m_floor.constFind(r.id());
    return it != m_floor.cend() && *it > from ? *it : from;
}

std::optional<Occurrence> EventEngine::firstAfter(const EventRecord& r, Occurrence from)
{
    const Occurrence written = writtenMoment(r);
    if (written > from)
        return written;
    if (!r.flag(EvField::EvRec))
        return std::nullopt;
    // A recurring event still written at or before the mark (an edit, or a clock set back): its occurrences up
    // to the mark are passed over.
    const MoveOnResult step = MoveOnPast(r, from, from);
    if (step.fate == MoveOnResult::Fate::Moved)
        return step.at;
    return std::nullopt;
}

// ---- arming ----

void EventEngine::ArmNextEvent()
{
    if (m_s.settings->Disable) {
        stopIfDisabled();
        emit armed();
        return;
    }
    m_s.table->post();
    const std::optional<qint64> jumped = lookAtClock();
    if (!m_handled && !jumped) {
        m_handled = nowUtc(); // the first look: nothing was due before it
    } else if (m_stopped || jumped) {
        CatchUp(jumped);
        return;
    }
    arm();
    emit armed();
}

void EventEngine::arm()
{
    EvTable& table = *m_s.table;
    const QList<EventRecord>& records = table.storedRecords();
    const Occurrence from = LocalMoment::dueMark(*m_handled);

    // The earliest active event after the watched mark, and every other event due at that same real moment:
    // times the clock skips when daylight saving time starts fall due when it reaches the end of the gap. A
    // written moment's real one keeps the written order, so the table is walked by the written moments, and the
    // time zone, slow to ask, is asked for the earliest only.
    QList<std::pair<int, Occurrence>> due;
    Occurrence earliest;
    for (int i = 0; i < records.size(); ++i) {
        const EventRecord& r = records[i];
        if (!isArmable(r))
            continue;
        const std::optional<Occurrence> first = firstAfter(r, floorOf(r, from));
        if (!first)
            continue;
        if (due.isEmpty() || *first < earliest) {
            due = {{i, *first}};
            earliest = *first;
        } else if (*first == earliest) {
            due.append({i, *first});
        }
    }
    m_due.clear();
    if (due.isEmpty()) {
        m_s.alarm->setEnabled(false);
        return;
    }
    const Occurrence reading = LocalMoment::dueReading(earliest);
    if (reading != earliest) {
        // Skipped: everything written from there to the end of the gap falls due with it.
        due.clear();
        for (int i = 0; i < records.size(); ++i) {
            const EventRecord& r = records[i];
            const std::optional<Occurrence> first = isArmable(r) ? firstAfter(r, floorOf(r, from)) : std::nullopt;
            if (first && *first >= earliest && *first <= reading)
                due.append({i, *first});
        }
    }
    for (const auto& [index, written] : std::as_const(due))
        m_due.append(armedFrom(records[index], written));
    m_armed = m_due.first();
    // A moment already passed (the program was busy) goes off at once.
    m_s.alarm->setMoment(LocalMoment::realMs(earliest));
    m_s.alarm->setEnabled(true);
}

QList<WakeMoment> EventEngine::wakeMoments() const
{
    QList<WakeMoment> wanted;
    if (m_s.settings->Disable)
        return wanted;
    const qint64 now = nowUtc();
    const Occurrence from = LocalMoment::dueMark(m_handled.value_or(now));
    for (const EventRecord& r : m_s.table->storedRecords()) {
        if (!isArmable(r) || !r.flag(EvField::EvWake) || !EventOrigin::performsHere(r, m_s.settings->MachineId))
            continue;
        const std::optional<Occurrence> first = firstAfter(r, floorOf(r, from));
        if (!first)
            continue;
        const qint64 wake = LocalMoment::realMs(*first) - kWakeAheadMs;
        const QString uid = r.text(EvField::EvUID);
        if (wake > now)
            wanted.append({uid.isEmpty() ? u"r"_s + QString::number(r.id()) : uid, wake});
    }
    return wanted;
}

// ---- firing ----

void EventEngine::AlarmClockAlarm()
{
    if (m_s.settings->Disable) {
        stopIfDisabled();
        return;
    }
    m_s.table->post();
    const std::optional<qint64> jumped = lookAtClock();
    if (!m_handled || m_stopped || jumped) {
        CatchUp(jumped);
        return;
    }
    const qint64 now = nowUtc();
    qCDebug(lcTiming, "event due at %lld fired %lld ms late", m_s.alarm->moment(), now - m_s.alarm->moment());
    performDue(now);
    arm();
    emit armed();
}

QList<EventEngine::Due> EventEngine::dueBetween(Occurrence from, Occurrence to, Change& change,
                                                QList<MissedEvent>& surplus) const
{
    QList<Due> due;
    const QList<EventRecord>& records = m_s.table->storedRecords();
    for (int i = 0; i < records.size(); ++i) {
        const EventRecord& r = records[i];
        if (!isArmable(r))
            continue;
        const std::optional<Occurrence> first = firstAfter(r, floorOf(r, from));
        if (!first || *first > to)
            continue;
        change.last = r.id();
        if (!r.flag(EvField::EvRec)) {
            due.append({r.id(), i, *first, LocalMoment::dueReading(*first)});
            if (r.flag(EvField::EvDelete))
                change.removed.append(r.id());
            continue;
        }
        // Every occurrence up to `to`, as firing at each would advance the record, up to the bound.
        const RecurrencePeriod period = RecurrencePeriod::of(r);
        const bool useFin = r.flag(EvField::EVRecUseFinDate);
        const Occurrence fin{r.day(EvField::EvRecFinDate), 0};
        Occurrence current = *first;
        std::optional<Occurrence> next;
        bool finished = false;
        for (int count = 0;; ++count) {
            if (count == kMostPerGoingOff) {
                // A long stall: the rest in one computed step, listed as missed.
                const MoveOnResult rest = MoveOnPast(movedTo(r, current), to, from);
                surplus.append({movedTo(r, rest.lastPassed), rest.passed});
                if (rest.fate == MoveOnResult::Fate::Moved)
                    next = rest.at;
                finished = rest.fate == MoveOnResult::Fate::Finished;
                current = rest.fate == MoveOnResult::Fate::Finished ? rest.at : current;
                break;
            }
            due.append({r.id(), i, current, LocalMoment::dueReading(current)});
            const Occurrence step = NextOccurrence(current, period);
            if (useFin && step > fin) {
                finished = true; // the finish date refuses the step
                break;
            }
            if (step <= current)
                break; // a period that never moves on: the record is rewritten in place
            if (step > to) {
                next = step;
                break;
            }
            current = step;
        }
        if (finished && r.flag(EvField::EvDelete))
            change.removed.append(r.id());
        else if (next)
            change.advanced.append(movedTo(r, *next));
        else if (current != writtenMoment(r))
            change.advanced.append(movedTo(r, current));
    }
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return std::tie(a.reading, a.stored, a.written) < std::tie(b.reading, b.stored, b.written);
    });
    return due;
}

void EventEngine::performDue(qint64 upTo)
{
    if (!m_handled)
        m_handled = upTo;
    if (upTo <= *m_handled)
        return;
    const Occurrence from = LocalMoment::dueMark(*m_handled);
    const Occurrence to = LocalMoment::dueMark(upTo);
    // Moved before anything is performed: a going-off that comes meanwhile (a nested event loop) does not
    // perform these again.
    m_handled = upTo;
    if (to <= from)
        return; // the second pass of a repeated hour: all of it fell due in the first
    Change change;
    QList<MissedEvent> surplus;
    const QList<Due> due = dueBetween(from, to, change, surplus);
    if (due.isEmpty())
        return;

    // Every performance is noted, in one durable step, before the first action starts.
    const qint64 now = nowUtc();
    struct Planned
    {
        ArmedEvent event;
        PerformanceKind kind;
    };
    QList<Planned> planned;
    QList<Performance> entries;
    const EvTable& table = *m_s.table;
    for (const Due& d : due) {
        const EventRecord& r = table.at(table.positionOf(d.id));
        ArmedEvent event = armedFrom(r, d.written);
        if (!event.PerformsHere)
            continue; // another machine acts; this copy only moves on
        if (m_s.record && m_s.record->has(event.Uid, d.written))
            continue; // done already (the clock was set back over it): never twice
        const PerformanceKind kind =
            now - event.DueUtc >= kLateAfterMs ? PerformanceKind::PerformedLate : PerformanceKind::Performed;
        entries.append(entryFor(r, d.written, event.DueUtc, kind));
        planned.append({std::move(event), kind});
    }
    const QList<qint64> ids = m_s.record ? m_s.record->beginAll(entries) : QList<qint64>(entries.size(), 0);

    bool finishedRecords = false;
    const auto finishRecords = [&] {
        if (std::exchange(finishedRecords, true))
            return;
        applyChange(change);
        saveAfterFiring();
    };
    for (qsizetype i = 0; i < planned.size(); ++i) {
        if (planned[i].event.Type == EvShutdown) {
            // Everything is on disk before the system is asked to go down.
            finishRecords();
            m_s.store->finishSaves();
        }
        perform(planned[i].event, ids.value(i), planned[i].kind);
    }
    finishRecords();
    if (!surplus.isEmpty()) {
        if (m_s.record) {
            QList<Performance> notes;
            for (const MissedEvent& m : std::as_const(surplus)) {
                Performance p = entryFor(m.record, writtenMoment(m.record),
                                         LocalMoment::realMs(writtenMoment(m.record)), PerformanceKind::Missed);
                p.count = m.count;
                p.startedUtc = now;
                notes.append(p);
            }
            m_s.record->addAll(notes);
        }
        emit missed(surplus);
    }
}

Performance EventEngine::entryFor(const EventRecord& r, Occurrence written, qint64 dueUtc, PerformanceKind kind) const
{
    Performance p;
    p.uid = r.text(EvField::EvUID);
    p.name = r.text(EvField::EvName);
    p.type = r.number(EvField::EvType);
    p.action = EventTexts::actionText(r);
    p.due = written;
    p.dueUtc = dueUtc;
    p.startedUtc = nowUtc();
    p.kind = kind;
    return p;
}

void EventEngine::perform(const ArmedEvent& event, qint64 entry, PerformanceKind kind)
{
    const Settings& settings = *m_s.settings;
    switch (event.Type) {
    case EvNotification:
        // The window first: it is on screen before the sound (which may first have to load its plugin) starts.
        if (settings.Show)
            m_s.host->PostEventNotification(event);
        if (settings.Sound)
            m_s.host->PlayEventSound(event.CustomSound, event.Volume);
        // It comes again only while its line waits in the window to be seen.
        if (settings.Show && settings.Sound && event.RepeatMinutes > 0)
            m_s.host->RepeatEventSound(event.CustomSound, event.Volume, event.RepeatMinutes);
        endEntry(entry, kind, true, notificationOutcome(settings));
        return;
    case EvLaunch:
        launch(event, entry, kind);
        return;
    case EvOpenUrl: {
        if (event.Target.isEmpty()) {
            endEntry(entry, kind, true, u"nothing to open"_s);
            return;
        }
        const QString refusal = !m_s.opener->hasBrowser()            ? u"no web browser is installed"_s
                                : !m_s.opener->openUrl(event.Target) ? u"refused"_s
                                                                     : QString();
        if (!refusal.isEmpty())
            reportFailure(event, u"Cannot open: "_s + event.Target + u": "_s + refusal);
        endEntry(entry, kind, refusal.isEmpty(),
                 refusal.isEmpty() ? u"opened"_s : u"Cannot open: "_s + event.Target + u": "_s + refusal);
        return;
    }
    case EvShutdown: {
        const std::optional<PowerRequest> request = powerRequestFor(event.ShutType);
        // Noted first: the program may not outlive the request.
        endEntry(entry, kind, request.has_value(), request ? u"requested"_s : u"no such kind of shutdown"_s);
        if (!request)
            return;
        const QPointer<EventEngine> self(this);
        const auto refused = [self, event, entry, kind](const QString& reason) {
            if (!self)
                return;
            self->endEntry(entry, kind, false, u"refused: "_s + reason);
            self->reportFailure(event, u"the system refused it: "_s + reason);
        };
        if (!m_s.power->requestOrTell(*request, refused))
            refused(u"this system offers no way to ask for it"_s);
        return;
    }
    case EvCheckMail:
    case EvTimeSync:
    case EvMailMessage:
        startAction(event, entry, kind);
        return;
    default:
        endEntry(entry, kind, true, QString());
        return;
    }
}

void EventEngine::startAction(const ArmedEvent& event, qint64 entry, PerformanceKind kind)
{
    const int slot = slotOf(event.Type);
    EventAction* action = m_makeAction ? m_makeAction(event.Type, this) : nullptr;
    if (!action) {
        endEntry(entry, kind, false, u"The program's network part cannot be loaded"_s);
        return;
    }
    // Each performance has an action of its own, which goes once it has ended: later firings never wait for it,
    // and nothing it still receives can reach an action that is gone. Its end is taken from the event loop, so the
    // action goes only after whatever signal of its own announced the end has returned.
    ++m_running[slot];
    connect(
        action, &EventAction::finished, this,
        [this, action, slot, entry, kind, event](bool ok, const QString& text) {
            --m_running[slot];
            endEntry(entry, kind, ok, text);
            if (!ok)
                reportFailure(event, text);
            action->deleteLater();
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    action->start(event);
}

void EventEngine::endEntry(qint64 entry, PerformanceKind kind, bool ok, const QString& text)
{
    if (m_s.record && entry > 0)
        m_s.record->finish(entry, ok ? kind : PerformanceKind::Failed, text, nowUtc());
}

void EventEngine::reportFailure(const ArmedEvent& event, const QString& what)
{
    // Told once, in the notification window and on the desktop, never with the event's sound: a failure the user
    // does not see is a mail lost or a backup not made without anyone knowing.
    qCWarning(lcEngine, "%s: %s", qUtf8Printable(event.Name), qUtf8Printable(what));
    m_s.host->ReportFailure(event.Name, what);
}

QString EventEngine::notificationOutcome(const Settings& settings)
{
    if (!settings.Show)
        return settings.Sound ? u"sound played (the notification window is off)"_s
                              : u"nothing shown (the notification window and the sound are off)"_s;
    return settings.DesktopNotify ? u"shown, also sent to the desktop"_s : u"shown"_s;
}

void EventEngine::launch(const ArmedEvent& event, qint64 entry, PerformanceKind kind)
{
    if (event.Target.isEmpty()) {
        endEntry(entry, kind, true, u"nothing to start"_s);
        return;
    }
    // The start is noted at once; a program that ends within a minute has its end noted too, and a failing end
    // (an exit code other than 0, a signal) is reported.
    const auto started = std::make_shared<QString>();
    const QPointer<EventEngine> self(this);
    const Spawned spawned = m_s.opener->launch(event.Target, event.Params,
                                               [self, event, entry, kind, started](bool ok, const QString& how) {
                                                   if (!self)
                                                       return;
                                                   self->endEntry(entry, kind, ok, *started + u", "_s + how);
                                                   if (!ok)
                                                       self->reportFailure(event, event.Target + u": "_s + how);
                                               });
    if (!spawned.started()) {
        const QString text = u"Cannot start: "_s + event.Target + u": "_s + spawned.problem;
        reportFailure(event, text);
        endEntry(entry, kind, false, text);
        return;
    }
    *started = spawned.pid > 0 ? u"started (process "_s + QString::number(spawned.pid) + u')' : u"started"_s;
    endEntry(entry, kind, true, *started);
}

bool EventEngine::applyChange(const Change& change)
{
    // All records in one step: the table is sorted once, however many fell due together.
    if (change.last == 0)
        return false;
    EvTable& table = *m_s.table;
    table.post();
    // Records removed by an edit meanwhile are left out.
    QList<EventRecord> advanced;
    for (const EventRecord& r : change.advanced) {
        if (table.positionOf(r.id()) >= 0) {
            // Only the date and time change: an edit of other fields meanwhile stays.
            advanced.append(movedTo(table.at(table.positionOf(r.id())), writtenMoment(r)));
        }
    }
    QList<quint64> removed;
    for (quint64 id : change.removed) {
        if (table.positionOf(id) >= 0)
            removed.append(id);
    }
    // The cursor ends on the record finished last, as finishing each in turn would leave it.
    {
        const OwnChange own(*this);
        table.applyChanges(advanced, removed, change.last);
    }
    m_s.store->followInBackup(advanced, removed);
    if (!removed.isEmpty())
        emit eventDeleted();
    return !advanced.isEmpty() || !removed.isEmpty();
}

void EventEngine::saveAfterFiring()
{
    m_s.table->post();
    m_s.host->SaveSettings();
    m_s.store->SaveEventFile();
    m_s.host->SaveClockSettings();
}

// ---- by the user ----

void EventEngine::RunNow(const EventRecord& record)
{
    const Occurrence written = writtenMoment(record);
    ArmedEvent event = armedFrom(record, written);
    event.RecordId = 0; // no record to finish: it moved on, or stays as it is
    if (!event.PerformsHere)
        return;
    if (event.Type == EvShutdown) {
        saveAfterFiring();
        m_s.store->finishSaves();
    }
    const qint64 entry =
        m_s.record ? m_s.record->begin(entryFor(record, written, event.DueUtc, PerformanceKind::RunNow)) : 0;
    perform(event, entry, PerformanceKind::RunNow);
}

void EventEngine::NoteDismissed(const QList<EventRecord>& records)
{
    if (!m_s.record)
        return;
    QList<Performance> notes;
    for (const EventRecord& r : records) {
        const Occurrence written = writtenMoment(r);
        notes.append(entryFor(r, written, LocalMoment::realMs(written), PerformanceKind::Dismissed));
    }
    m_s.record->addAll(notes);
}

void EventEngine::NoteSnoozed(const QString& name, const EventRecord& snoozed)
{
    if (!m_s.record)
        return;
    const Occurrence written = writtenMoment(snoozed);
    Performance p = entryFor(snoozed, written, LocalMoment::realMs(written), PerformanceKind::Snoozed);
    p.name = name;
    p.text = u"Until "_s + occurrenceText(snoozed.date(EvField::EvDate), written.msecs);
    m_s.record->add(p);
}

// ---- single steps on the current event, and the start-up pass ----

void EventEngine::DeleteCurrentEvent()
{
    EvTable& table = *m_s.table;
    if (table.isEmpty())
        return;
    {
        const OwnChange own(*this);
        table.deleteRecord();
        table.post();
    }
    m_s.store->SaveEventFile();
    emit eventDeleted();
}

void EventEngine::AdvanceRecurrence()
{
    EvTable& table = *m_s.table;
    const Occurrence next = NextOccurrence(table.current());
    EventRecord& r = table.buffer();
    r.setDay(EvField::EvDate, next.day);
    r.setTime(EvField::EvTime, next.msecs);
}

EventEngine::Fate EventEngine::fateOf(const EventRecord& r, Occurrence& next)
{
    const bool remove = r.flag(EvField::EvDelete);
    if (!r.flag(EvField::EvRec))
        return remove ? Fate::Delete : Fate::Leave;
    next = NextOccurrence(r);
    if (r.flag(EvField::EVRecUseFinDate) && next > Occurrence{r.day(EvField::EvRecFinDate), 0})
        return remove ? Fate::Delete : Fate::Leave;
    return Fate::Advance;
}

void EventEngine::FinishFiredEvent()
{
    Occurrence next;
    switch (fateOf(m_s.table->current(), next)) {
    case Fate::Delete:
        DeleteCurrentEvent();
        break;
    case Fate::Advance:
        AdvanceRecurrence();
        break;
    case Fate::Leave:
        break;
    }
}

void EventEngine::ProcessStartupMessages()
{
    const Settings& settings = *m_s.settings;
    EvTable& table = *m_s.table;
    table.post();
    if (table.isEmpty())
        return;
    const LocalTime now = m_s.clock->now();
    bool firstSound = true;
    Change change;
    for (const EventRecord& r : table.storedRecords()) {
        if (r.number(EvField::EvType) != EvStartupMessage || r.date(EvField::EvDate) != now.date ||
            r.flag(EvField::EvInactive))
            continue;
        const int begin = r.time(EvField::EvIntBTime);
        const int end = r.time(EvField::EvIntETime);
        const bool shown = !r.flag(EvField::EvInterval) || (begin <= now.msecs && now.msecs <= end);
        if (shown) {
            if (settings.Show)
                m_s.host->PostNotification(r.text(EvField::EvName));
            if (settings.Sound && firstSound)
                m_s.host->PlayEventSound(QString(), EventFields::kFullVolume);
            firstSound = false;
        } else if (now.msecs <= end) {
            continue;
        }
        // Finished as a firing finishes a record: one step.
        change.last = r.id();
        Occurrence next;
        switch (fateOf(r, next)) {
        case Fate::Delete:
            change.removed.append(r.id());
            break;
        case Fate::Advance:
            change.advanced.append(movedTo(r, next));
            break;
        case Fate::Leave:
            break;
        }
    }
    if (applyChange(change))
        m_s.store->SaveEventFile();
}
