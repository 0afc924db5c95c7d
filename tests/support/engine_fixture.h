// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"
#include "engine/engine_host.h"
#include "engine/event_action.h"
#include "engine/armed_event.h"
#include "engine/event_engine.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "engine/moment_alarm.h"
#include "engine/performance_record.h"
#include "tests/support/manual_clock.h"
#include "platform/opener.h"
#include "platform/power.h"

#include <QPointer>
#include <QStringList>

#include <memory>

// Fakes that record what the engine asked of the world, in one list, in order.
struct CallLog
{
    QStringList calls;
};

class FakeHost final : public EngineHost
{
public:
    explicit FakeHost(CallLog& log) : m_log(log) {}
    void SaveSettings() override { m_log.calls << QStringLiteral("SaveSettings"); }
    void SaveClockSettings() override { m_log.calls << QStringLiteral("SaveClockSettings"); }
    void PostNotification(const QString& line) override { m_log.calls << QStringLiteral("Post:") + line; }
    // "Sound:<name>", and " at <volume>%" after it below full volume.
    void PlayEventSound(const QString& sound, int volume) override
    {
        m_log.calls << QStringLiteral("Sound:") + sound +
                           (volume == 100 ? QString() : QStringLiteral(" at %1%").arg(volume));
    }
    void RepeatEventSound(const QString& sound, int, int minutes) override
    {
        m_log.calls << QStringLiteral("Repeat:%1 every %2").arg(sound).arg(minutes);
    }

private:
    CallLog& m_log;
};

class FakeOpener final : public Opener
{
public:
    explicit FakeOpener(CallLog& log) : m_log(log) {}
    bool open(const QString& target, const QString& params) override
    {
        m_log.calls << QStringLiteral("Open:") + target + u'|' + params;
        return opens;
    }
    bool hasBrowser() const override { return browser; }
    bool openUrl(const QString& address) override
    {
        m_log.calls << QStringLiteral("Url:") + address;
        return opens;
    }
    bool browser = true;
    bool opens = true; // what open() and openUrl() answer

private:
    CallLog& m_log;
};

class FakePower final : public Power
{
public:
    explicit FakePower(CallLog& log) : m_log(log) {}
    bool request(PowerRequest what) override
    {
        switch (what) {
        case PowerRequest::Shutdown:
            m_log.calls << QStringLiteral("Power:Shutdown");
            break;
        case PowerRequest::Logoff:
            m_log.calls << QStringLiteral("Power:Logoff");
            break;
        case PowerRequest::PowerOff:
            m_log.calls << QStringLiteral("Power:PowerOff");
            break;
        case PowerRequest::Reboot:
            m_log.calls << QStringLiteral("Power:Reboot");
            break;
        }
        return true;
    }

private:
    CallLog& m_log;
};

// A network action that ends only when the test says so.
class FakeAction final : public EventAction
{
public:
    FakeAction(CallLog& log, QString name, QObject* parent = nullptr)
        : EventAction(parent), m_log(log), m_name(std::move(name))
    {
    }
    void start(const ArmedEvent& event) override
    {
        m_log.calls << m_name + u':' + event.Line;
        ++started;
    }
    void end(bool ok = true, const QString& text = QString()) { emit finished(ok, text); }
    int started = 0;

private:
    CallLog& m_log;
    QString m_name;
};

// The engine with a manual clock, fakes for the world, and event files in the test's temporary home.
struct EngineFixture
{
    explicit EngineFixture(QDate today = QDate(2026, 5, 9), int msecs = 15 * 3'600'000);

    // Replaces the table with these records and sets the event count.
    void load(const QList<EventRecord>& records);
    // Moves the clock and lets the alarm check, as its timer would.
    void advanceTo(QDate date, int msecs);
    void advanceTo(int msecs) { advanceTo(clock.today(), msecs); }
    // The names in the table's current order.
    QStringList names() const;
    // The records as saved in nudgel.dat.
    QList<EventRecord> savedRecords() const;
    // The network actions the engine made (fakes that end when told), in the order they were started; an ended
    // one is gone once the event loop has run.
    QList<QPointer<FakeAction>> actions;
    // The outcome the record holds for each entry, oldest first: "name: kind[: text]".
    QStringList recorded() const;
    const EventRecord* find(const QString& name) const;

    CallLog log;
    ManualClock clock;
    Settings settings;
    EvTable table;
    std::unique_ptr<EventStore> store;
    FakeHost host{log};
    FakeOpener opener{log};
    FakePower power{log};
    MomentAlarm alarm{clock};
    std::unique_ptr<PerformanceRecord> record;
    std::unique_ptr<EventEngine> engine;
};

// Hours and minutes as milliseconds since midnight.
constexpr int hm(int h, int m, int s = 0)
{
    return ((h * 60 + m) * 60 + s) * 1000;
}
