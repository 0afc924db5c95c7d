// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/armed_event.h"
#include "engine/missed_event.h"
#include "engine/performance_record.h"
#include "engine/recurrence.h"
#include "platform/wake_timers.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <array>
#include <utility>
#include <functional>
#include <optional>

class Clock;
class EventRecord;
class EngineHost;
class EvTable;
class EventAction;
class EventStore;
class MomentAlarm;
class Opener;
class Power;
struct Settings;

// The scheduler and the firing of events. It arms one alarm for the next due event, performs the event when the
// alarm goes off, moves it on (advance, delete or leave it), saves, and arms the next one. It also runs the
// start-up pass over the startup messages.
//
// Exactly once. The engine keeps the real moment up to which it has dealt with everything due (the watched
// mark). While the program runs, is switched on and the machine is awake, every occurrence whose moment passes
// is performed, late if the program was busy when its second came, never dropped. Occurrences that pass while
// the program does not watch (not running, switched off, asleep, or the wall clock set forward over them) are
// moved on and listed as missed, never performed by themselves, unless the event's lateness rule (EvLate) reaches
// its latest one: then it is performed once, at once, noted as performed late. Each performance is written to the
// performance record before its action starts and gets its outcome when it ends; an occurrence the record knows is
// never performed again by itself (after a crash, or a clock set back), and one begun without an outcome is listed as
// interrupted at the next start. An occurrence written into the past while the program watched (an edit) is
// neither performed nor missed.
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
        MomentAlarm* alarm = nullptr; // the alarm clock the engine arms; its alarm() is connected here
        PerformanceRecord* record = nullptr;
    };

    // Makes the action of one performance of an event that talks to a server (Check mailbox, Time
    // synchronization, Mail message), owned by `parent`; null when it cannot be made.
    using ActionMaker = std::function<EventAction*(int eventType, QObject* parent)>;

    explicit EventEngine(const Services& services, QObject* parent = nullptr);

    void setActionMaker(ActionMaker maker) { m_makeAction = std::move(maker); }

    void ArmNextEvent();
    void DeleteCurrentEvent();
    void FinishFiredEvent();
    void AdvanceRecurrence();
    void AlarmClockAlarm();
    void ProcessStartupMessages();

    // Before the first catching up: the program last watched until this real moment (the end of its previous
    // run), so what fell due since then was missed.
    void setLastWatched(std::optional<qint64> utcMs);
    // Catches up with what passed unwatched: since the last watched moment given above (at start), since the
    // engine stopped watching (switched off, asleep), and over any sleep or forward setting of the wall clock
    // the engine notices itself. What fell due before that was still watched is performed (late); what passed
    // unwatched is moved on, noted in the record and reported through missed(), never performed; recurring
    // events written into the past meanwhile move on silently. At the first catching up, the performances a
    // previous run began and never finished are reported as interrupted. Then arms.
    void CatchUp(std::optional<qint64> unwatchedFrom = std::nullopt);
    // Stops watching (switched off, about to sleep, ending): what is due is performed first, and the watched mark
    // is kept, so the next catching up knows what passed unwatched.
    void StopWatching();
    bool isWatching() const { return !m_stopped; }
    std::optional<qint64> watchedUntil() const { return m_handled; }

    // Moves every active recurring event whose due moment has passed on to its first occurrence after now, and
    // finishes those whose finish date stops them, exactly as firing at every occurrence would; saves once when
    // anything changed. Returns the events due after `since` (a written local moment, the last one the program
    // watched), or none when `since` is not given. Arms nothing and notes nothing.
    QList<MissedEvent> MoveOnPastEvents(std::optional<Occurrence> since);
    // Performs an event's action as its firing would (noted as "run now"), but leaves its record alone.
    void RunNow(const EventRecord& record);
    // Notes in the record that the user dismissed a missed or interrupted occurrence, or snoozed a notification.
    void NoteDismissed(const QList<EventRecord>& records);
    void NoteSnoozed(const QString& name, const EventRecord& snoozed);

    // The event the alarm is set for; the firing performs it and every other event due at the very same moment.
    const ArmedEvent& armedEvent() const { return m_armed; }
    const QList<ArmedEvent>& dueEvents() const { return m_due; }

    // The moments the machine should be awake at: kWakeAheadMs before the next occurrence of every active event
    // performed here that asks to wake the computer (EvWake), each keyed by the event's identity; only moments
    // still to come. None while the engine is switched off: nothing would be performed.
    QList<WakeMoment> wakeMoments() const;
    static constexpr qint64 kWakeAheadMs = 60'000;

    // Actions of that kind are still waiting for their servers. Another one of the kind still starts: each
    // performance has an action of its own.
    bool MailCheckBusy() const { return m_running[kMailCheck] > 0; }
    bool SyncBusy() const { return m_running[kSync] > 0; }
    bool MailSendBusy() const { return m_running[kMailSend] > 0; }

    // At most this many occurrences of one recurring event are performed in one going-off (after a long stall);
    // the rest are listed as missed.
    static constexpr int kMostPerGoingOff = 100;
    // A performance this long after its moment counts as late.
    static constexpr qint64 kLateAfterMs = 60'000;

signals:
    // The record under the cursor was deleted by the engine (an open editor shows the next one, or none).
    void eventDeleted();
    // An arming ended (whatever it found): what comes next may have changed.
    void armed();
    // Occurrences passed unwatched (or were interrupted): the missed list takes them.
    void missed(const QList<MissedEvent>& events);

private:
    enum ActionSlot
    {
        kMailCheck,
        kSync,
        kMailSend,
        kSlotCount
    };
    static int slotOf(int eventType);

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
    ArmedEvent armedFrom(const EventRecord& r, Occurrence written) const;

    // One occurrence that fell due, and what its record becomes once the going-off is done.
    struct Due
    {
        quint64 id = 0;
        int stored = 0; // position in the stored order
        Occurrence written;
        Occurrence reading; // when the clock reaches it: itself, or the end of a skipped hour
    };
    struct Change
    {
        QList<EventRecord> advanced;
        QList<quint64> removed;
        quint64 last = 0;
    };
    // The occurrences written in (from, to] of every armable record, in the order they fall due (then the stored
    // order); `change` gets what finishing them does, `surplus` the occurrences beyond kMostPerGoingOff.
    QList<Due> dueBetween(Occurrence from, Occurrence to, Change& change, QList<MissedEvent>& surplus) const;
    // The first occurrence of a record after the mark `from` (its own moment, or one a recurrence reaches).
    static std::optional<Occurrence> firstAfter(const EventRecord& r, Occurrence from);

    qint64 nowUtc() const;
    // Compares the wall clock with the steady clock since the last look: the start of a span the engine did not
    // watch (the machine slept, or the clock was set forward), if there was one. A clock set back lowers the
    // watched mark: what comes again is checked against the record.
    std::optional<qint64> lookAtClock();
    // The engine finds itself switched off: it has stopped watching.
    void stopIfDisabled();
    // Performs what fell due up to `upTo` (a real moment) since the watched mark, and moves the mark there.
    void performDue(qint64 upTo);
    // Moves on what passed in (from, to] (real moments), notes the missed occurrences and gives them; the mark
    // moves to `to`.
    QList<MissedEvent> reportMissed(qint64 from, qint64 to);
    // Moves every recurring event due at or before the mark `now` on, and gives the occurrences after the mark
    // `since` that `recorded` (by identity) does not know; one-offs the record shows performed and deleted on
    // completion go.
    // With `late` given, an event whose lateness rule reaches its latest passed occurrence goes there instead (once,
    // at that occurrence, counting those within the rule); its occurrences before the rule's reach are still missed.
    QList<MissedEvent> moveOnPast(Occurrence since, Occurrence now, const QHash<QString, QList<Occurrence>>& recorded,
                                  QList<MissedEvent>* late);
    // The event's lateness rule: how late an occurrence that passed unwatched may still be performed (0: never).
    static qint64 lateRuleMs(const EventRecord& r);
    bool lateWithinRule(const EventRecord& r, Occurrence due) const;
    // Performs what passed unwatched within its lateness rule, noted as performed late; the records moved on
    // already.
    void performLate(const QList<MissedEvent>& late);
    // The record shows this one-off occurrence performed (its action ran, whatever its outcome).
    bool performedIn(const EventRecord& r, Occurrence due) const;
    QList<MissedEvent> interruptedRuns();
    // Sees a change of the table: a record that is new or was moved by an edit gets a floor at now.
    void tableChanged();
    // The mark from which a record's occurrences count: the watched mark, or the record's floor when later.
    Occurrence floorOf(const EventRecord& r, Occurrence from) const;
    // The alarm looked at the clock without going off: a jump is noticed within its longest plan.
    void alarmLooked();
    // The engine's own changes of the table (advancing, deleting, moving on) are no edits.
    struct OwnChange
    {
        explicit OwnChange(EventEngine& e) : engine(e), was(std::exchange(e.m_ownChange, true)) {}
        ~OwnChange() { engine.m_ownChange = was; }
        EventEngine& engine;
        bool was;
    };
    void arm();
    void keepMark();

    // Starts the action of one occurrence whose entry `entry` is begun; the outcome is written when it ends.
    void perform(const ArmedEvent& event, qint64 entry, PerformanceKind kind);
    void startAction(const ArmedEvent& event, qint64 entry, PerformanceKind kind);
    void endEntry(qint64 entry, PerformanceKind kind, bool ok, const QString& text);
    Performance entryFor(const EventRecord& r, Occurrence written, qint64 dueUtc, PerformanceKind kind) const;
    // Finishes the records (advance, delete or leave) in one step; true when any changed.
    bool applyChange(const Change& change);
    void reportFailure(const ArmedEvent& event, const QString& what);
    void launch(const ArmedEvent& event, qint64 entry, PerformanceKind kind);
    // What a notification did, in words, with these settings.
    static QString notificationOutcome(const Settings& settings);
    void saveAfterFiring();

    Services m_s;
    ActionMaker m_makeAction;
    ArmedEvent m_armed;
    QList<ArmedEvent> m_due;
    std::optional<qint64> m_handled; // the watched mark
    bool m_stopped = false;
    bool m_interruptedReported = false;
    QList<Performance> m_unfinished; // begun by an earlier run and never finished
    bool m_sampled = false;
    qint64 m_sampleUtc = 0;
    qint64 m_sampleSteady = 0;
    std::array<int, kSlotCount> m_running{};
    QHash<quint64, Occurrence> m_known; // each record's moment as last seen
    QHash<quint64, Occurrence> m_floor; // records written into the past: their occurrences count after this
    bool m_ownChange = false;
};
