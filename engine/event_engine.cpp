#include "engine/event_engine.h"

#include "settings/settings.h"
#include "engine/engine_host.h"
#include "engine/event_action.h"
#include "engine/event_origin.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/local_moment.h"
#include "engine/recurrence.h"
#include "engine/time_of_day_alarm.h"
#include "engine/time_text.h"
#include "platform/clock.h"
#include "platform/opener.h"
#include "platform/power.h"
#include "platform/timing_log.h"

#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <optional>
#include <cstdio>
#include <utility>

using namespace Qt::StringLiterals;

EventEngine::EventEngine(const Services& services, QObject* parent) : QObject(parent), m_s(services)
{
    connect(m_s.alarm, &TimeOfDayAlarm::alarm, this, &EventEngine::AlarmClockAlarm);
}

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

void EventEngine::setAction(int eventType, EventAction* action)
{
    const int slot = slotOf(eventType);
    if (slot < 0)
        return;
    if (m_actions[slot])
        disconnect(m_actions[slot], nullptr, this, nullptr);
    m_actions[slot] = action;
    if (action)
        connect(action, &EventAction::finished, this, [this, slot] { actionFinished(slot); });
}

Occurrence EventEngine::writtenMoment(const EventRecord& r)
{
    return {r.day(EvField::EvDate), r.time(EvField::EvTime)};
}

Occurrence EventEngine::realMoment(Occurrence written)
{
    // Only a day on which daylight saving time changes can skip a time of day.
    if (!LocalMoment::offsetChangesOn(EventFields::fromDayNumber(written.day)))
        return written;
    const int msecs = LocalMoment::firstAtOrAfter(EventFields::fromDayNumber(written.day), written.msecs);
    return msecs < 0 ? Occurrence{written.day + 1, 0} : Occurrence{written.day, msecs};
}

ArmedEvent EventEngine::armedFrom(const EventRecord& r, int pos) const
{
    ArmedEvent a = m_armed; // fields a type does not use keep their earlier contents
    a.DueDate = r.date(EvField::EvDate);
    a.DueTime = r.time(EvField::EvTime);
    a.Name = r.text(EvField::EvName);
    a.Line = a.Name + u" - " + longTimeText(a.DueTime);
    a.CustomSound = r.text(EvField::EvCS);
    a.Type = r.number(EvField::EvType);
    a.ShutType = r.number(EvField::EvShutType);
    a.Position = pos;
    a.RecordId = r.id();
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

void EventEngine::ArmNextEvent()
{
    const auto tell = qScopeGuard([this] { emit armed(); });
    Settings& settings = *m_s.settings;
    if (settings.Disable)
        return;
    EvTable& table = *m_s.table;
    table.post();
    if (table.isEmpty()) {
        m_s.alarm->setEnabled(false);
        return;
    }
    const LocalTime now = m_s.clock->now();
    const Occurrence current{EventFields::dayNumber(now.date), now.msecs};

    // The earliest active event strictly in the future, and every other event due at that same real moment: times
    // the clock skips when daylight saving time starts fall due when it reaches the end of the gap. A real moment
    // is the first time the clock shows at or after the written one, so it keeps the written order, and a written
    // moment is past exactly when its real one is (the clock never shows a skipped time): the table is walked by
    // the written moments, and the time zone, slow to ask, is asked once.
    QList<int> due;
    Occurrence earliest;
    for (int pos = 0; pos < table.recordCount(); ++pos) {
        const EventRecord& r = table.at(pos);
        if (!isArmable(r))
            continue;
        const Occurrence written = writtenMoment(r);
        if (written <= current)
            continue;
        if (due.isEmpty() || written < earliest) {
            due = {pos};
            earliest = written;
        } else if (written == earliest) {
            due.append(pos);
        }
    }
    if (due.isEmpty()) {
        m_s.alarm->setEnabled(false);
        return;
    }
    const Occurrence real = realMoment(earliest);
    if (real != earliest) {
        // Skipped: everything written from there to the end of the gap falls due with it.
        due.clear();
        for (int pos = 0; pos < table.recordCount(); ++pos) {
            const EventRecord& r = table.at(pos);
            const Occurrence written = writtenMoment(r);
            if (isArmable(r) && written >= earliest && written <= real)
                due.append(pos);
        }
        earliest = real;
    }

    m_due.clear();
    for (int pos : std::as_const(due))
        m_due.append(armedFrom(table.at(pos), pos));
    m_armed = m_due.first();
    m_armedMoment = earliest;
    const int secs = m_armed.DueTime / 1000;
    m_s.alarm->setAlarmTime(secs / 3600, secs / 60 % 60, secs % 60);
    m_s.alarm->setEnabled(true);
}

QList<ArmedEvent> EventEngine::dueNow(const LocalTime& now)
{
    // What was armed, and whatever else fell due between the armed moment and this going-off (the alarm may go off
    // a little after its second), in the order of their moments.
    QList<ArmedEvent> due = m_due;
    QSet<quint64> known;
    for (const ArmedEvent& a : std::as_const(due))
        known.insert(a.RecordId);
    const Occurrence current{EventFields::dayNumber(now.date), now.msecs};
    if (current <= m_armedMoment)
        return due;
    const EvTable& table = *m_s.table;
    QList<std::pair<Occurrence, int>> late;
    for (int pos = 0; pos < table.recordCount(); ++pos) {
        const EventRecord& r = table.at(pos);
        if (!isArmable(r) || known.contains(r.id()))
            continue;
        // Both bounds are moments the clock showed, so the written moment tells as well as the real one (see
        // ArmNextEvent), and only the few late events need the time zone.
        const Occurrence written = writtenMoment(r);
        if (written > m_armedMoment && written <= current)
            late.append({realMoment(written), pos});
    }
    std::stable_sort(late.begin(), late.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [when, pos] : std::as_const(late))
        due.append(armedFrom(table.at(pos), pos));
    return due;
}

void EventEngine::DeleteCurrentEvent()
{
    EvTable& table = *m_s.table;
    if (table.isEmpty())
        return;
    table.deleteRecord();
    table.post();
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

bool EventEngine::finishRecords(const QList<quint64>& ids)
{
    // All records in one step: the table is sorted once and the file saved once, however many fell due together.
    EvTable& table = *m_s.table;
    table.post();
    QList<EventRecord> advanced;
    QList<quint64> removed;
    QSet<quint64> seen;
    quint64 last = 0;
    for (quint64 id : ids) {
        const int pos = table.positionOf(id);
        if (pos < 0 || seen.contains(id))
            continue;
        seen.insert(id);
        last = id;
        const EventRecord& r = table.at(pos);
        Occurrence next;
        switch (fateOf(r, next)) {
        case Fate::Delete:
            removed.append(id);
            break;
        case Fate::Advance: {
            EventRecord moved = r;
            moved.setDay(EvField::EvDate, next.day);
            moved.setTime(EvField::EvTime, next.msecs);
            advanced.append(std::move(moved));
            break;
        }
        case Fate::Leave:
            break;
        }
    }
    if (last == 0)
        return false;
    // The cursor ends on the record finished last, as finishing each in turn would leave it.
    table.applyChanges(advanced, removed, last);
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

void EventEngine::AlarmClockAlarm()
{
    if (m_s.settings->Disable)
        return;
    const LocalTime now = m_s.clock->now();
    if (now.date != m_armed.DueDate)
        return;
    qCDebug(lcTiming, "event due %d ms after midnight fired %d ms late", m_armed.DueTime / 1000 * 1000,
            now.msecs - m_armed.DueTime / 1000 * 1000);
    // Events due at the same moment are all performed, one after the other, and finished and saved together.
    const QList<ArmedEvent> due = dueNow(now);
    bool unsaved = false;
    for (const ArmedEvent& event : due) {
        switch (perform(event)) {
        case Outcome::Finish:
            m_fired.append(event.RecordId);
            unsaved = true;
            break;
        case Outcome::Waiting:
            unsaved = true;
            break;
        case Outcome::Saved:
            unsaved = false;
            break;
        }
    }
    finishRecords(std::exchange(m_fired, {}));
    if (unsaved)
        saveAfterFiring();
    ArmNextEvent();
}

EventEngine::Outcome EventEngine::perform(const ArmedEvent& event)
{
    const Settings& settings = *m_s.settings;
    if (!event.PerformsHere)
        return Outcome::Finish; // another machine acts; this copy only moves on

    switch (event.Type) {
    case EvNotification:
        // The window first: it is on screen before the sound (which may first have to load its plugin) starts.
        if (settings.Show)
            m_s.host->PostEventNotification(event);
        if (settings.Sound)
            m_s.host->PlayEventSound(event.CustomSound);
        break;
    case EvLaunch:
        if (!event.Target.isEmpty() && !m_s.opener->open(event.Target, event.Params))
            tellActionFailed(u"Cannot start: "_s + event.Target);
        break;
    case EvOpenUrl:
        if (!event.Target.isEmpty() && m_s.opener->hasBrowser() && !m_s.opener->openUrl(event.Target))
            tellActionFailed(u"Cannot open: "_s + event.Target);
        break;
    case EvShutdown:
        // Everything is on disk before the system is asked to go down.
        m_fired.append(event.RecordId);
        finishRecords(std::exchange(m_fired, {}));
        saveAfterFiring();
        m_s.store->finishSaves();
        if (const std::optional<PowerRequest> request = powerRequestFor(event.ShutType))
            m_s.power->request(*request);
        return Outcome::Saved;
    case EvCheckMail:
    case EvTimeSync:
    case EvMailMessage: {
        const int slot = slotOf(event.Type);
        if (m_actions[slot] && !m_busy[slot]) {
            // The record is finished when the action ends; the program goes on meanwhile.
            m_busy[slot] = true;
            m_waitingRecord[slot] = event.RecordId;
            m_actions[slot]->start(event);
            return Outcome::Waiting;
        }
        break;
    }
    default:
        break;
    }
    return Outcome::Finish;
}

void EventEngine::tellActionFailed(const QString& line)
{
    // A target that names nothing is told, not passed over: the user relied on it being opened.
    std::fprintf(stderr, "nudgel: %s\n", qPrintable(line));
    m_s.host->PostNotification(line);
}

void EventEngine::actionFinished(int slot)
{
    if (!m_busy[slot])
        return;
    m_busy[slot] = false;
    finishRecords({m_waitingRecord[slot]});
    saveAfterFiring();
    ArmNextEvent();
}

void EventEngine::ProcessStartupMessages()
{
    const Settings& settings = *m_s.settings;
    EvTable& table = *m_s.table;
    table.post();
    if (table.isEmpty())
        return;
    const LocalTime now = m_s.clock->now();
    // Each record present now is visited once, though advancing may move it and deleting removes it.
    QList<quint64> ids;
    ids.reserve(table.recordCount());
    for (int pos = 0; pos < table.recordCount(); ++pos)
        ids.append(table.at(pos).id());

    bool firstSound = true;
    QList<quint64> finished;
    for (quint64 id : std::as_const(ids)) {
        const int pos = table.positionOf(id);
        if (pos < 0)
            continue;
        const EventRecord& r = table.at(pos);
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
                m_s.host->PlayEventSound(QString());
            firstSound = false;
            finished.append(id);
        } else if (now.msecs > end) {
            finished.append(id);
        }
    }
    if (finishRecords(finished))
        m_s.store->SaveEventFile();
}
