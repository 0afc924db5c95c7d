#include "engine/event_engine.h"

#include "settings/settings.h"
#include "engine/engine_host.h"
#include "engine/event_action.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/recurrence.h"
#include "engine/time_of_day_alarm.h"
#include "engine/time_text.h"
#include "platform/clock.h"
#include "platform/opener.h"
#include "platform/power.h"
#include "platform/timing_log.h"

#include <optional>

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

void EventEngine::ArmNextEvent()
{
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
    const qint64 today = EventFields::dayNumber(now.date);

    // The earliest active event strictly in the future, and every other event due at that same moment.
    QList<int> due;
    Occurrence earliest;
    for (int pos = 0; pos < table.recordCount(); ++pos) {
        const EventRecord& r = table.at(pos);
        if (r.number(EvField::EvType) == EvStartupMessage || r.flag(EvField::EvInactive))
            continue;
        const Occurrence when{r.day(EvField::EvDate), r.time(EvField::EvTime)};
        if (when <= Occurrence{today, now.msecs})
            continue;
        if (due.isEmpty() || when < earliest) {
            due = {pos};
            earliest = when;
        } else if (when == earliest) {
            due.append(pos);
        }
    }
    if (due.isEmpty()) {
        m_s.alarm->setEnabled(false);
        return;
    }

    m_due.clear();
    for (int pos : std::as_const(due)) {
        const EventRecord& r = table.at(pos);
        ArmedEvent& a = m_due.emplace_back(m_armed); // fields a type does not use keep their earlier contents
        a.DueDate = r.date(EvField::EvDate);
        a.DueTime = r.time(EvField::EvTime);
        a.Line = r.text(EvField::EvName) + u" - " + longTimeText(a.DueTime);
        a.CustomSound = r.text(EvField::EvCS);
        a.Type = r.number(EvField::EvType);
        a.ShutType = r.number(EvField::EvShutType);
        a.Position = pos;
        a.RecordId = r.id();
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
    }
    m_armed = m_due.first();
    const int secs = m_armed.DueTime / 1000;
    m_s.alarm->setAlarmTime(secs / 3600, secs / 60 % 60, secs % 60);
    m_s.alarm->setEnabled(true);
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

void EventEngine::FinishFiredEvent()
{
    const EventRecord& r = m_s.table->current();
    const bool remove = r.flag(EvField::EvDelete);
    if (!r.flag(EvField::EvRec)) {
        if (remove)
            DeleteCurrentEvent();
        return;
    }
    const Occurrence next = NextOccurrence(r);
    if (r.flag(EvField::EVRecUseFinDate) && next > Occurrence{r.day(EvField::EvRecFinDate), 0}) {
        if (remove)
            DeleteCurrentEvent();
        return;
    }
    AdvanceRecurrence();
}

void EventEngine::finishRecord(quint64 id)
{
    // The record is found by its identity: an open dialog may have sorted or edited the table since the arming.
    if (m_s.table->locate(id))
        FinishFiredEvent();
    m_s.table->post();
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
    // Events due at the same moment are all performed, one after the other, in the table's order.
    const QList<ArmedEvent> due = m_due;
    bool unsaved = false;
    for (const ArmedEvent& event : due)
        unsaved = perform(event);
    if (unsaved)
        saveAfterFiring();
    ArmNextEvent();
}

bool EventEngine::perform(const ArmedEvent& event)
{
    const Settings& settings = *m_s.settings;
    switch (event.Type) {
    case EvNotification:
        if (settings.Sound)
            m_s.host->PlayEventSound(event.CustomSound);
        if (settings.Show)
            m_s.host->PostNotification(event.Line);
        break;
    case EvLaunch:
        if (!event.Target.isEmpty())
            m_s.opener->open(event.Target, event.Params);
        break;
    case EvOpenUrl:
        if (!event.Target.isEmpty() && m_s.opener->hasBrowser())
            m_s.opener->openUrl(event.Target);
        break;
    case EvShutdown:
        // Everything is on disk before the system is asked to go down.
        finishRecord(event.RecordId);
        saveAfterFiring();
        if (const std::optional<PowerRequest> request = powerRequestFor(event.ShutType))
            m_s.power->request(*request);
        return false;
    case EvCheckMail:
    case EvTimeSync:
    case EvMailMessage: {
        const int slot = slotOf(event.Type);
        if (m_actions[slot] && !m_busy[slot]) {
            // The record is finished when the action ends; the program goes on meanwhile.
            m_busy[slot] = true;
            m_waitingRecord[slot] = event.RecordId;
            m_actions[slot]->start(event);
            return true;
        }
        break;
    }
    default:
        break;
    }
    finishRecord(event.RecordId);
    return true;
}

void EventEngine::actionFinished(int slot)
{
    if (!m_busy[slot])
        return;
    m_busy[slot] = false;
    finishRecord(m_waitingRecord[slot]);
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
    bool advanced = false;
    const auto finish = [&] {
        FinishFiredEvent();
        if (table.state() != EvTable::State::Browse)
            advanced = true;
        table.post();
    };
    for (quint64 id : std::as_const(ids)) {
        if (!table.locate(id))
            continue;
        const EventRecord& r = table.current();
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
            finish();
        } else if (now.msecs > end) {
            finish();
        }
    }
    table.post();
    if (advanced)
        m_s.store->SaveEventFile();
}
