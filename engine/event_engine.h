#pragma once

#include "engine/armed_event.h"
#include "engine/missed_event.h"
#include "engine/recurrence.h"

#include <QList>
#include <QObject>

#include <array>
#include <optional>

class Clock;
class EventRecord;
struct LocalTime;
class EngineHost;
class EvTable;
class EventAction;
class EventStore;
class Opener;
class Power;
class TimeOfDayAlarm;
struct Settings;

// The scheduler and the firing of events. It arms one alarm for the next due event, performs the event when the
// alarm goes off, moves it on (advance, delete or leave it), saves, and arms the next one. It also runs the
// start-up pass over the startup messages.
class EventEngine : public QObject
{
    Q_OBJECT
public:
    struct Services
    {
        Clock* clock = nullptr;
        Settings* settings = nullptr; // Disable, Sound, Show and SoundFile
        EvTable* table = nullptr;
        EventStore* store = nullptr;
        EngineHost* host = nullptr;
        Opener* opener = nullptr;
        Power* power = nullptr;
        TimeOfDayAlarm* alarm = nullptr; // the alarm clock the engine arms; its alarm() is connected here
    };

    explicit EventEngine(const Services& services, QObject* parent = nullptr);

    // The network actions of the types that talk to a server (Check mailbox, Time synchronization, Mail message).
    void setAction(int eventType, EventAction* action);

    void ArmNextEvent();
    void DeleteCurrentEvent();
    void FinishFiredEvent();
    void AdvanceRecurrence();
    void AlarmClockAlarm();
    void ProcessStartupMessages();

    // Moves every active recurring event whose due moment has passed on to its first occurrence after now, and
    // finishes those whose finish date stops them, exactly as firing at every occurrence would; saves once when
    // anything changed. Returns the events due after `since` (the last moment the program was watching), or
    // none when `since` is not given. Arms nothing: the caller arms afterwards.
    QList<MissedEvent> MoveOnPastEvents(std::optional<Occurrence> since);
    // Performs an event's action as its firing would, but leaves its record alone.
    void RunNow(const EventRecord& record);

    // The event the alarm is set for; the firing performs it and every other event due at the very same moment.
    const ArmedEvent& armedEvent() const { return m_armed; }
    const QList<ArmedEvent>& dueEvents() const { return m_due; }

    // An action of that kind is still waiting for its server; another of the same kind is not started.
    bool MailCheckBusy() const { return m_busy[kMailCheck]; }
    bool SyncBusy() const { return m_busy[kSync]; }
    bool MailSendBusy() const { return m_busy[kMailSend]; }

signals:
    // The record under the cursor was deleted by the engine (an open editor shows the next one, or none).
    void eventDeleted();
    // An arming ended (whatever it found): what comes next may have changed.
    void armed();

private:
    enum ActionSlot
    {
        kMailCheck,
        kSync,
        kMailSend,
        kSlotCount
    };
    static int slotOf(int eventType);

    enum class Outcome
    {
        Finish,  // performed: its record is to be finished
        Waiting, // a network action runs; its record is finished when it ends
        Saved,   // finished and saved already (a shutdown saves before it asks)
    };
    enum class Fate
    {
        Leave,
        Advance,
        Delete
    };
    // What finishing does to a fired record; `next` is set for an advance.
    static Fate fateOf(const EventRecord& r, Occurrence& next);
    static bool isArmable(const EventRecord& r);
    // An event's date and time as written.
    static Occurrence writtenMoment(const EventRecord& r);
    // The real moment a written one falls due: itself, or for a time the clock skips that day, the end of the gap
    // (the first moment the clock shows after it).
    static Occurrence realMoment(Occurrence written);
    ArmedEvent armedFrom(const EventRecord& r, int pos) const;
    QList<ArmedEvent> dueNow(const LocalTime& now);

    Outcome perform(const ArmedEvent& event);
    // Finishes the records of these identities (advance, delete or leave) in one step; true when any changed.
    bool finishRecords(const QList<quint64>& ids);
    void tellActionFailed(const QString& line);
    void saveAfterFiring();
    void actionFinished(int slot);

    Services m_s;
    ArmedEvent m_armed;
    Occurrence m_armedMoment;
    QList<ArmedEvent> m_due;
    QList<quint64> m_fired; // performed in this going-off, not yet finished
    std::array<EventAction*, kSlotCount> m_actions{};
    std::array<bool, kSlotCount> m_busy{};
    std::array<quint64, kSlotCount> m_waitingRecord{};
};
