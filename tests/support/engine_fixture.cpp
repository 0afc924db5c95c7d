// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/engine_fixture.h"

#include "engine/event_file.h"

#include <QDir>
#include <QStandardPaths>

// Removes the data folder before building the store and record, so each fixture starts with no
// events or history from an earlier test. The engine gets raw pointers to members. It is declared
// last, so it is destroyed before any of them.
EngineFixture::EngineFixture(QDate today, int msecs) : clock(today, msecs)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/nudgel");
    QDir(folder).removeRecursively();
    store = std::make_unique<EventStore>(table, folder);
    record = std::make_unique<PerformanceRecord>(folder + QStringLiteral("/history.db"));
    EventEngine::Services s;
    s.clock = &clock;
    s.settings = &settings;
    s.table = &table;
    s.store = store.get();
    s.host = &host;
    s.opener = &opener;
    s.power = &power;
    s.alarm = &alarm;
    s.record = record.get();
    engine = std::make_unique<EventEngine>(s);
    // EvCheckMail gives "Check", EvTimeSync gives "Sync", and any other type gives "Mail". Each
    // action is kept through a QPointer, so one the engine has deleted reads as null.
    engine->setActionMaker([this](int type, QObject* parent) {
        const QString name = type == EvCheckMail  ? QStringLiteral("Check")
                             : type == EvTimeSync ? QStringLiteral("Sync")
                                                  : QStringLiteral("Mail");
        auto* action = new FakeAction(log, name, parent);
        actions.append(action);
        return action;
    });
}

QStringList EngineFixture::recorded() const
{
    QStringList out;
    // latest() lists newest first, and the reverse makes it oldest first. An entry with empty text
    // gets no trailing ": ", e.g. "Backup: kind".
    QList<Performance> entries = record->latest(PerformanceRecord::kMaxEntries);
    std::reverse(entries.begin(), entries.end());
    for (const Performance& p : std::as_const(entries)) {
        out << p.name + QStringLiteral(": ") + PerformanceRecord::kindName(p.kind) +
                   (p.text.isEmpty() ? QString() : QStringLiteral(": ") + p.text);
    }
    return out;
}

void EngineFixture::load(const QList<EventRecord>& records)
{
    table.replaceAll(records);
}

void EngineFixture::advanceTo(QDate date, int msecs)
{
    clock.set(date, msecs);
    // The alarm acts only when checked, so the clock is moved first and the check then sees the
    // new time.
    alarm.check();
}

QStringList EngineFixture::names() const
{
    QStringList out;
    for (int i = 0; i < table.recordCount(); ++i)
        out << table.at(i).text(EvField::EvName);
    return out;
}

QList<EventRecord> EngineFixture::savedRecords() const
{
    // Finishes pending saves first, so the file read back holds every change made so far.
    store->finishSaves();
    return EventFile::read(store->eventFilePath()).records;
}

// Returns the first record with that name, or null when none has it.
const EventRecord* EngineFixture::find(const QString& name) const
{
    for (int i = 0; i < table.recordCount(); ++i) {
        if (table.at(i).text(EvField::EvName) == name)
            return &table.at(i);
    }
    return nullptr;
}
