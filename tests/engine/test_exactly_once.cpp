// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Exactly once, checked against a small reference in virtual time. Each seed makes a random set of events (every
// period shape, finish dates, one-offs with and without "Delete on completion", all eight types with their actions
// faked, network actions that wait) and lives through a simulated year in one of three time zones, with random
// interruptions: the program killed (dropped without an orderly exit and started again from its files), ended,
// suspended with and without notice, the clock stepped forward and back, switched off and on, the Properties
// dialog closed with OK or Cancel after edits, the program busy for a while. The reference enumerates every
// occurrence on its own and knows, from the interruptions, whether the program watched when it fell due. For
// every occurrence: performed exactly once if it fell due while watched; otherwise listed as missed and never
// performed by itself; never both; a performance a kill interrupted is listed as interrupted and never begun
// again.
//
// NUDGEL_MODEL_SEEDS=n runs n seeds (a few by default) from NUDGEL_MODEL_FIRST_SEED (1 unless set), so a long run
// can be split over seed ranges; NUDGEL_MODEL_SEED=s runs that one seed; a failing seed is printed with its zone
// and the first things that went wrong.
#include "engine/event_engine.h"
#include "engine/event_file.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/local_moment.h"
#include "engine/moment_alarm.h"
#include "engine/performance_record.h"
#include "settings/settings.h"
#include "tests/support/engine_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <QTimeZone>

#include <cstdio>
#include <ctime>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
constexpr qint64 kSecond = 1000;
constexpr qint64 kMinute = 60 * kSecond;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
// The record of performances is made large enough to hold the whole year (a busy seed performs well over the
// program's own bound), so every occurrence's entry can be checked at the end.
constexpr int kRecordSize = 1'000'000;

// ---- the reference: occurrences worked out on their own ----

QDateTime localAt(qint64 utc)
{
    return QDateTime::fromMSecsSinceEpoch(utc);
}

// The first real moment at which the local clock shows `written` or a later reading: the first of two passes of
// a repeated hour, the end of a skipped one.
qint64 referenceReal(QDate date, int msecs)
{
    const QDateTime asUtc(date, QTime::fromMSecsSinceStartOfDay(msecs), QTimeZone::utc());
    const qint64 wall = asUtc.toMSecsSinceEpoch();
    qint64 best = -1;
    for (const int offset : {date.startOfDay().offsetFromUtc(), date.endOfDay().offsetFromUtc()}) {
        const qint64 candidate = wall - qint64(offset) * kSecond;
        const QDateTime local = localAt(candidate);
        if (local.date() == date && local.time().msecsSinceStartOfDay() == msecs && (best < 0 || candidate < best))
            best = candidate;
    }
    if (best >= 0)
        return best;
    // Never shown: the first moment whose reading is later, found by halving across the gap.
    qint64 low = wall - 15 * kHour;
    qint64 high = wall + 15 * kHour;
    const QDateTime target(date, QTime::fromMSecsSinceStartOfDay(msecs), QTimeZone::utc());
    const auto after = [&](qint64 t) {
        const QDateTime l = localAt(t);
        return QDateTime(l.date(), l.time(), QTimeZone::utc()) >= target;
    };
    while (high - low > 1) {
        const qint64 mid = low + (high - low) / 2;
        (after(mid) ? high : low) = mid;
    }
    return high;
}

struct RefOccurrence
{
    QDate date;
    int msecs = 0;
    qint64 real = 0;
    friend bool operator<(const RefOccurrence& a, const RefOccurrence& b)
    {
        return std::tie(a.date, a.msecs) < std::tie(b.date, b.msecs);
    }
};

// One version of an event, as the reference sees it: its schedule, and the next occurrence still to pass.
struct RefVersion
{
    QString uid;
    int type = 0;
    bool recurring = false;
    int months = 0, days = 0, hours = 0, minutes = 0;
    bool useFin = false;
    QDate fin;
    RefOccurrence pending;
    bool done = false;

    void start(QDate date, int msecs, qint64 after)
    {
        pending = {date, msecs, referenceReal(date, msecs)};
        done = false;
        while (!done && pending.real <= after)
            step();
    }
    // The next occurrence, as the calendar gives it: months first (the day kept within the month), then the
    // fixed part in wall-clock time; a step past the finish date's midnight ends the series.
    void step()
    {
        if (!recurring) {
            done = true;
            return;
        }
        const QDate moved = pending.date.addMonths(months); // keeps the day within the month
        const qint64 fixed = (qint64(days) * 24 * 60 + qint64(hours) * 60 + minutes) * kMinute;
        if (months == 0 && fixed == 0) {
            done = true;
            return;
        }
        const qint64 total = pending.msecs + fixed;
        const QDate date = moved.addDays(total / kDay);
        const int msecs = static_cast<int>(total % kDay);
        if (useFin && QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs), QTimeZone::utc()) >
                          QDateTime(fin, QTime(0, 0), QTimeZone::utc())) {
            done = true;
            return;
        }
        pending = {date, msecs, referenceReal(date, msecs)};
    }
};

enum class Expect
{
    Performed,
    Listed,
};

// ---- fakes that count what the program did ----

struct Counts
{
    QHash<QString, int> performedByUid; // actions carried out, by the event's identity
};

class CountingHost final : public EngineHost
{
public:
    explicit CountingHost(Counts& c) : m_c(c) {}
    void SaveSettings() override {}
    void SaveClockSettings() override {}
    void PostNotification(const QString&) override {}
    void PostEventNotification(const ArmedEvent& event) override { ++m_c.performedByUid[event.Uid]; }
    void PlayEventSound(const QString&, int) override {}

private:
    Counts& m_c;
};

class CountingOpener final : public Opener
{
public:
    explicit CountingOpener(Counts& c) : m_c(c) {}
    bool open(const QString& target, const QString&) override { return count(target); }
    bool hasBrowser() const override { return true; }
    bool openUrl(const QString& address) override { return count(address.section(u'/', -1)); }

private:
    bool count(const QString& uid)
    {
        ++m_c.performedByUid[uid];
        return true;
    }
    Counts& m_c;
};

// Counts the requests of the one shutdown event a world has.
class CountingPower final : public Power
{
public:
    explicit CountingPower(Counts& c) : m_c(c) {}
    bool request(PowerRequest) override
    {
        ++m_c.performedByUid[uid];
        return true;
    }
    QString uid;

private:
    Counts& m_c;
};

// A network action that waits for its server until the world ends it.
class WaitingAction final : public EventAction
{
public:
    WaitingAction(Counts& c, QObject* parent) : EventAction(parent), m_c(c) {}
    void start(const ArmedEvent& event) override { ++m_c.performedByUid[event.Uid]; }
    void end() { emit finished(true, QString()); }
    qint64 endsAt = 0;

private:
    Counts& m_c;
};

// ---- one seeded year ----

class World
{
public:
    World(quint32 seed, const QString& folder) : m_rng(seed), m_folder(folder) {}

    QStringList run();

private:
    struct Running
    {
        EvTable table;
        std::unique_ptr<EventStore> store;
        std::unique_ptr<PerformanceRecord> record;
        std::unique_ptr<MomentAlarm> alarm;
        std::unique_ptr<EventEngine> engine;
        QList<QPointer<WaitingAction>> actions;
    };

    int pick(int from, int to) { return static_cast<int>(m_rng.bounded(from, to + 1)); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    qint64 now() const { return m_clock.utcMs(); }

    EventRecord makeEvent(int index, qint64 earliest, RefVersion& ref);
    void start();
    void drop(bool orderly);
    // The reference's clock moves on to the current moment; what passes is due while watched or not.
    void pass(bool watched);
    void step(qint64 to);
    void endActions();
    void openDialog(bool ok);
    void note(const QString& what) { m_story << QString::number((now() - m_yearStart) / kMinute) + u"m " + what; }
    void check(QStringList& problems);

    QRandomGenerator m_rng;
    QString m_folder;
    ManualClock m_clock;
    Settings m_settings;
    Counts m_counts;
    CountingHost m_host{m_counts};
    CountingOpener m_opener{m_counts};
    CountingPower m_power{m_counts};
    std::unique_ptr<Running> m_run;
    qint64 m_yearStart = 0;
    qint64 m_lastEdit = 0;
    bool m_watching = true;
    std::vector<RefVersion> m_versions;
    // The reference's verdict on every occurrence, by identity and written moment.
    std::map<std::pair<QString, RefOccurrence>, Expect> m_expected;
    // What the program reported: missed occurrences by identity (one-offs by moment), interrupted ones.
    QHash<QString, qint64> m_listedCount;
    QSet<QString> m_listedOneOffs;
    QSet<QString> m_interrupted;
    QStringList m_story;
};

EventRecord World::makeEvent(int index, qint64 earliest, RefVersion& ref)
{
    EventRecord r;
    const QString uid = u"event-%1-%2"_s.arg(index).arg(m_rng.generate());
    ref.uid = uid;
    // Every type; at most one shutdown, whose requests the power fake counts.
    int type = pick(0, 7);
    if (type == EvShutdown && !m_power.uid.isEmpty())
        type = EvNotification;
    if (type == EvShutdown)
        m_power.uid = uid;
    ref.type = type;
    r.setText(EvField::EvUID, uid);
    r.setText(EvField::EvName, u"E%1"_s.arg(index));
    r.setNumber(EvField::EvType, type);
    r.setText(EvField::EvPath, uid);
    r.setText(EvField::EvURL, u"https://example.org/"_s + uid);
    r.setNumber(EvField::EvShutType, ShutPowerOff);
    r.setFlag(EvField::EvDelete, chance(40));
    // Times of day around the hours daylight saving time skips and repeats come often.
    const QDateTime from = localAt(earliest + pick(1, 40 * 24) * kHour);
    static const QList<int> kTimes = {2 * 3600'000 + 30 * 60'000, 2 * 3600'000, 3 * 3600'000, 3 * 3600'000 - 1000,
                                      1 * 3600'000 + 30 * 60'000};
    const int msecs = chance(30) ? kTimes[pick(0, int(kTimes.size()) - 1)] : pick(0, 86'399) * 1000;
    QDate date = from.date();
    if (QDateTime(date, QTime::fromMSecsSinceStartOfDay(msecs)).toMSecsSinceEpoch() <= earliest)
        date = date.addDays(1);
    r.setDate(EvField::EvDate, date);
    r.setTime(EvField::EvTime, msecs);
    ref.recurring = chance(65);
    r.setFlag(EvField::EvRec, ref.recurring);
    if (ref.recurring) {
        switch (pick(0, 6)) {
        case 0: // minutes, for a few days
            ref.minutes = pick(5, 59);
            ref.useFin = true;
            break;
        case 1: // hours, for a couple of weeks
            ref.hours = pick(1, 12);
            ref.minutes = chance(50) ? pick(1, 59) : 0;
            ref.useFin = true;
            break;
        case 2:
            ref.days = 1;
            break;
        case 3:
            ref.days = pick(2, 9);
            ref.hours = chance(30) ? pick(1, 23) : 0;
            break;
        case 4:
            ref.months = pick(1, 3);
            break;
        case 5:
            ref.months = 1;
            ref.days = pick(1, 5);
            break;
        default: // every count 0: once, then rewritten in place
            break;
        }
        if (ref.useFin || chance(30)) {
            ref.useFin = true;
            ref.fin = date.addDays(ref.months == 0 && ref.days == 0 ? pick(0, ref.hours > 0 ? 14 : 3) : pick(0, 120));
        }
    }
    r.setNumber(EvField::EvRecMonths, ref.months);
    r.setNumber(EvField::EvRecDays, ref.days);
    r.setNumber(EvField::EvRecHours, ref.hours);
    r.setNumber(EvField::EvRecMinutes, ref.minutes);
    r.setFlag(EvField::EVRecUseFinDate, ref.useFin);
    if (ref.useFin)
        r.setDate(EvField::EvRecFinDate, ref.fin);
    const bool inactive = chance(5);
    r.setFlag(EvField::EvInactive, inactive);
    ref.start(date, msecs, now());
    ref.done = ref.done || inactive || type == EvStartupMessage;
    return r;
}

void World::start()
{
    m_run = std::make_unique<Running>();
    Running& r = *m_run;
    r.store = std::make_unique<EventStore>(r.table, m_folder);
    r.store->LoadEventFile();
    r.record = std::make_unique<PerformanceRecord>(m_folder + u"/history.db"_s, kRecordSize);
    r.alarm = std::make_unique<MomentAlarm>(m_clock);
    EventEngine::Services s;
    s.clock = &m_clock;
    s.settings = &m_settings;
    s.table = &r.table;
    s.store = r.store.get();
    s.host = &m_host;
    s.opener = &m_opener;
    s.power = &m_power;
    s.alarm = r.alarm.get();
    s.record = r.record.get();
    r.engine = std::make_unique<EventEngine>(s);
    r.engine->setActionMaker([this](int, QObject* parent) {
        auto* action = new WaitingAction(m_counts, parent);
        // Most servers answer within seconds; some take minutes, longer than a short period.
        action->endsAt = now() + (chance(85) ? pick(1, 20) * kSecond : pick(2, 6) * kMinute);
        m_run->actions.append(action);
        return action;
    });
    QObject::connect(r.engine.get(), &EventEngine::missed, r.engine.get(), [this](const QList<MissedEvent>& missed) {
        for (const MissedEvent& m : missed) {
            const QString uid = m.record.text(EvField::EvUID);
            const QString at = uid + u'@' + m.record.date(EvField::EvDate).toString(Qt::ISODate) + u'T' +
                               QString::number(m.record.time(EvField::EvTime));
            if (m.interrupted) {
                if (m_interrupted.contains(at))
                    m_story << u"!! interrupted listed twice: "_s + at;
                m_interrupted.insert(at);
                continue;
            }
            m_listedCount[uid] += m.count;
            note(u"listed "_s + at + u" x"_s + QString::number(m.count));
            if (!m.record.flag(EvField::EvRec)) {
                if (m_listedOneOffs.contains(at))
                    m_story << u"!! one-off listed twice: "_s + at;
                m_listedOneOffs.insert(at);
            }
        }
    });
    r.engine->setLastWatched(r.record->watchedUntil());
    r.engine->CatchUp();
}

void World::drop(bool orderly)
{
    endActions();
    m_run->alarm->check();
    if (orderly)
        m_run->engine->StopWatching();
    // Without an orderly end nothing more is written: what is on disk is what the program had written.
    m_run.reset();
}

void World::pass(bool watched)
{
    const qint64 to = now();
    for (RefVersion& v : m_versions) {
        while (!v.done && v.pending.real <= to) {
            const auto key = std::make_pair(v.uid, v.pending);
            if (!m_expected.contains(key))
                m_expected[key] = watched ? Expect::Performed : Expect::Listed;
            v.step();
        }
    }
}

void World::endActions()
{
    for (const QPointer<WaitingAction>& action : std::as_const(m_run->actions)) {
        if (action && action->endsAt <= now() && action->endsAt > 0) {
            action->endsAt = 0;
            action->end();
        }
    }
    m_run->actions.removeIf([](const QPointer<WaitingAction>& a) { return !a || a->endsAt == 0; });
    QCoreApplication::processEvents();
}

// Time passes, watched as far as the program is concerned, up to `to`; the alarm's timer and the servers
// answer on the way, a little late at times (a busy machine).
void World::step(qint64 to)
{
    while (now() < to) {
        qint64 next = std::min(to, now() + MomentAlarm::kLongestPlanMs);
        if (m_run->alarm->isEnabled() && m_run->alarm->moment() > now())
            next = std::min(next, m_run->alarm->moment() + (chance(80) ? pick(0, 1500) : pick(2, 90) * kSecond));
        for (const QPointer<WaitingAction>& action : std::as_const(m_run->actions)) {
            if (action && action->endsAt > now())
                next = std::min(next, action->endsAt);
        }
        m_clock.setUtc(std::max(next, now() + 1));
        pass(m_watching);
        endActions();
        m_run->alarm->check();
    }
}

void World::openDialog(bool ok)
{
    EventStore& store = *m_run->store;
    EvTable& table = m_run->table;
    store.SaveEventBackup();
    const qint64 openedAt = now();
    const qint64 closesAt = openedAt + pick(1, 300) * kSecond;
    // Edits whose effects come only after the dialog closes (so Cancel, which puts the backup back, undoes
    // nothing that happened meanwhile); a moved or deleted event and an event written into the past only with OK.
    const int edits = pick(1, 3);
    for (int i = 0; i < edits; ++i) {
        const int what = pick(0, ok ? 3 : 1);
        if (what == 0 || what == 3) {
            // A new event: in the future, or (OK only) written into the past.
            RefVersion ref;
            const qint64 at = what == 0 ? closesAt + kMinute : openedAt - pick(1, 36 * 60) * kMinute;
            EventRecord r = makeEvent(int(m_versions.size()), at - 40 * kHour, ref);
            const QDateTime when = localAt(at);
            r.setDate(EvField::EvDate, when.date());
            r.setTime(EvField::EvTime, when.time().msecsSinceStartOfDay() / 1000 * 1000);
            ref.start(when.date(), r.time(EvField::EvTime), what == 0 ? closesAt : openedAt);
            ref.done = ref.done || r.flag(EvField::EvInactive) || ref.type == EvStartupMessage;
            table.append();
            r.setId(table.buffer().id());
            table.buffer() = r;
            table.post();
            if (ok)
                m_versions.push_back(ref);
            note(u"dialog adds "_s + ref.uid + u" at "_s + when.toString(Qt::ISODate) +
                 (what == 3 ? u" in the past"_s : QString()));
        } else if (what == 1 && !table.isEmpty()) {
            table.moveTo(pick(0, table.recordCount() - 1));
            table.edit();
            table.buffer().setText(EvField::EvName, table.current().text(EvField::EvName) + u"'"_s);
            table.post();
        } else if (what == 2 && !table.isEmpty()) {
            // Moved to after the dialog, or deleted: the old schedule ends now.
            table.moveTo(pick(0, table.recordCount() - 1));
            const QString uid = table.current().text(EvField::EvUID);
            // Its latest version, ended or not: a series past its finish date still fires once at a new moment.
            auto it =
                std::find_if(m_versions.rbegin(), m_versions.rend(), [&](const RefVersion& v) { return v.uid == uid; });
            if (chance(50)) {
                table.deleteRecord();
                table.post();
                if (it != m_versions.rend())
                    it->done = true;
                note(u"dialog deletes "_s + uid);
            } else {
                const QDateTime when = localAt(closesAt + pick(1, 3000) * kMinute);
                table.edit();
                table.buffer().setDate(EvField::EvDate, when.date());
                table.buffer().setTime(EvField::EvTime, when.time().msecsSinceStartOfDay() / 1000 * 1000);
                const EventRecord moved = table.buffer();
                table.post();
                if (it != m_versions.rend()) {
                    RefVersion next = *it;
                    it->done = true;
                    next.start(moved.date(EvField::EvDate), moved.time(EvField::EvTime), closesAt);
                    next.done = next.done || moved.flag(EvField::EvInactive) || next.type == EvStartupMessage;
                    m_versions.push_back(next);
                }
                note(u"dialog moves "_s + uid + u" to "_s + when.toString(Qt::ISODate));
            }
        }
    }
    step(closesAt);
    if (ok) {
        store.releaseBackup();
        store.SaveEventFile();
    } else {
        store.LoadEventBackup();
    }
    m_lastEdit = now();
    m_run->engine->ArmNextEvent();
    m_run->engine->CatchUp();
}

QStringList World::run()
{
    const QDateTime yearStart(QDate(2027, 1, 1), QTime(0, 0));
    m_yearStart = yearStart.toMSecsSinceEpoch();
    m_clock.setUtc(m_yearStart);
    m_lastEdit = m_yearStart;
    QDir(m_folder).removeRecursively();
    QDir().mkpath(m_folder);

    QList<EventRecord> records;
    const int count = pick(6, 14);
    for (int i = 0; i < count; ++i) {
        RefVersion ref;
        records.append(makeEvent(i, m_yearStart, ref));
        m_versions.push_back(ref);
    }
    if (!EventFile::write(m_folder + u"/nudgel.dat"_s, records))
        return {u"the event file cannot be written"_s};
    start();

    const qint64 yearEnd = QDateTime(QDate(2028, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
    while (now() < yearEnd) {
        step(std::min(yearEnd, now() + pick(1, 20 * 24) * kHour));
        if (now() >= yearEnd)
            break;
        const qint64 away = chance(50) ? pick(5, 180) * kMinute : pick(3, 72) * kHour;
        switch (pick(0, 10)) {
        case 0: // killed: no orderly end, started again later
            note(u"killed"_s);
            drop(false);
            m_clock.advance(away);
            pass(false);
            start();
            break;
        case 1:
            note(u"ended"_s);
            drop(true);
            m_clock.advance(away);
            pass(false);
            start();
            break;
        case 2: // suspended, with the system's notice before and after
            note(u"suspended"_s);
            m_run->alarm->check();
            m_run->engine->StopWatching();
            m_clock.sleep(away);
            pass(false);
            m_run->engine->CatchUp();
            break;
        case 3: // suspended without a notice: the next look at the clock tells
            note(u"slept unnoticed"_s);
            m_run->alarm->check();
            m_clock.sleep(away);
            pass(false);
            m_run->alarm->check();
            break;
        case 4: { // the clock set forward, noticed at once or at the next look
            note(u"clock set forward"_s);
            m_run->alarm->check();
            m_clock.jump(now() + away);
            pass(false);
            chance(50) ? m_run->engine->CatchUp() : m_run->alarm->check();
            break;
        }
        case 5: { // the clock set back, never before the last edit
            m_run->alarm->check();
            const qint64 back = std::min<qint64>(away, now() - m_lastEdit);
            if (back < 5 * kMinute)
                break;
            note(u"clock set back"_s);
            m_clock.jump(now() - back);
            chance(50) ? m_run->engine->CatchUp() : m_run->alarm->check();
            break;
        }
        case 6: // switched off for a while, perhaps across a kill
            note(u"switched off"_s);
            m_run->alarm->check();
            m_run->engine->StopWatching();
            m_settings.Disable = true;
            m_watching = false;
            step(now() + away);
            if (chance(30)) {
                drop(false);
                start();
            }
            m_settings.Disable = false;
            m_watching = true;
            m_run->engine->CatchUp();
            note(u"switched on"_s);
            break;
        case 7:
        case 8:
            if (const bool ok = chance(60); true) {
                note(ok ? u"dialog, OK"_s : u"dialog, Cancel"_s);
                openDialog(ok);
            }
            break;
        default: // busy: the program does not get to run for a while
            note(u"busy"_s);
            m_clock.advance(pick(1, 240) * kSecond);
            pass(true);
            endActions();
            m_run->alarm->check();
            break;
        }
    }
    drop(true);
    start(); // what a last start lists of interrupted performances
    QStringList problems;
    check(problems);
    drop(true);
    if (!problems.isEmpty() && qEnvironmentVariableIsSet("NUDGEL_MODEL_STORY")) {
        for (const RefVersion& v : m_versions)
            problems << u"  version %1 rec %2 %3m%4d%5h%6min fin %7"_s.arg(v.uid)
                            .arg(v.recurring)
                            .arg(v.months)
                            .arg(v.days)
                            .arg(v.hours)
                            .arg(v.minutes)
                            .arg(v.useFin ? v.fin.toString(Qt::ISODate) : QString());
        problems += m_story;
    }
    return problems;
}

void World::check(QStringList& problems)
{
    const auto fail = [&](const QString& text) {
        if (problems.size() < 40)
            problems << text;
    };
    for (const QString& line : std::as_const(m_story)) {
        if (line.startsWith(u"!!"))
            fail(line);
    }
    PerformanceRecord& record = *m_run->record;
    // What the record holds of each occurrence: begun by the program itself, or listed as missed.
    std::map<std::pair<QString, RefOccurrence>, int> begun;
    QSet<QString> seenUids;
    for (const Performance& p : record.latest(kRecordSize)) {
        const RefOccurrence o{EventFields::fromDayNumber(p.due.day), p.due.msecs, 0};
        switch (p.kind) {
        case PerformanceKind::Started:
        case PerformanceKind::Performed:
        case PerformanceKind::PerformedLate:
        case PerformanceKind::Failed:
        case PerformanceKind::Interrupted:
            ++begun[{p.uid, o}];
            break;
        default:
            break;
        }
    }
    QHash<QString, qint64> performedExpected;
    QHash<QString, qint64> listedExpected;
    for (const auto& [key, expect] : m_expected) {
        const QString at =
            key.first + u'@' + key.second.date.toString(Qt::ISODate) + u'T' + QString::number(key.second.msecs);
        const int times = begun.count(key) ? begun.at(key) : 0;
        if (expect == Expect::Performed) {
            ++performedExpected[key.first];
            if (times != 1)
                fail(u"due while watched, begun %1 times: %2"_s.arg(times).arg(at));
        } else {
            ++listedExpected[key.first];
            if (times != 0)
                fail(u"due unwatched, yet performed: %1"_s.arg(at));
        }
    }
    for (const auto& [key, times] : begun) {
        if (!m_expected.contains(key))
            fail(u"performed, not an occurrence the reference knows: %1@%2T%3"_s.arg(
                key.first, key.second.date.toString(Qt::ISODate), QString::number(key.second.msecs)));
    }
    QSet<QString> uids;
    for (const RefVersion& v : m_versions)
        uids.insert(v.uid);
    for (const QString& uid : std::as_const(uids)) {
        if (m_counts.performedByUid.value(uid) != performedExpected.value(uid))
            fail(u"%1: %2 actions carried out, %3 occurrences due while watched"_s.arg(uid)
                     .arg(m_counts.performedByUid.value(uid))
                     .arg(performedExpected.value(uid)));
        if (m_listedCount.value(uid) != listedExpected.value(uid)) {
            fail(u"%1: %2 listed as missed, %3 passed unwatched"_s.arg(uid)
                     .arg(m_listedCount.value(uid))
                     .arg(listedExpected.value(uid)));
            for (const auto& [key, expect] : m_expected) {
                if (key.first == uid && expect == Expect::Listed)
                    fail(u"    passed unwatched: "_s + key.second.date.toString(Qt::ISODate) + u'T' +
                         QString::number(key.second.msecs));
            }
        }
    }
    // Every performance a kill cut short is listed as interrupted.
    for (const Performance& p : record.latest(kRecordSize)) {
        if (p.kind != PerformanceKind::Interrupted)
            continue;
        const QString at = p.uid + u'@' + EventFields::fromDayNumber(p.due.day).toString(Qt::ISODate) + u'T' +
                           QString::number(p.due.msecs);
        if (!m_interrupted.contains(at) && uids.contains(p.uid))
            fail(u"interrupted, not listed: "_s + at);
    }
}
} // namespace

class TestExactlyOnce : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        qputenv("TZ", "UTC");
        ::tzset();
    }

    void everyOccurrenceOnce()
    {
        QList<quint32> seeds;
        if (const QByteArray one = qgetenv("NUDGEL_MODEL_SEED"); !one.isEmpty()) {
            seeds << one.toUInt();
        } else {
            const int count = qEnvironmentVariableIsSet("NUDGEL_MODEL_SEEDS")
                                  ? qEnvironmentVariableIntValue("NUDGEL_MODEL_SEEDS")
                                  : 6;
            const int first = qEnvironmentVariableIsSet("NUDGEL_MODEL_FIRST_SEED")
                                  ? qEnvironmentVariableIntValue("NUDGEL_MODEL_FIRST_SEED")
                                  : 1;
            for (int s = first; s < first + count; ++s)
                seeds << quint32(s);
        }
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/model"_s;
        static const QList<QByteArray> kZones = {"UTC", "Europe/Berlin", "America/New_York"};
        for (quint32 seed : std::as_const(seeds)) {
            const QByteArray zone = kZones[seed % kZones.size()];
            qputenv("TZ", zone);
            ::tzset();
            const QStringList problems = World(seed, folder).run();
            if (!problems.isEmpty())
                std::fprintf(stderr, "%s\n", qPrintable(problems.join(u'\n')));
            QVERIFY2(problems.isEmpty(), qPrintable(u"seed %1 (%2):\n  "_s.arg(seed).arg(QString::fromLatin1(zone)) +
                                                    problems.join(u"\n  "_s)));
        }
    }
};

QTEST_GUILESS_MAIN(TestExactlyOnce)
#include "test_exactly_once.moc"
