#include "tests/support/engine_fixture.h"

#include "engine/event_file.h"

#include <QDir>
#include <QStandardPaths>

EngineFixture::EngineFixture(QDate today, int msecs) : clock(today, msecs)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/nudgel");
    QDir(folder).removeRecursively();
    store = std::make_unique<EventStore>(table, folder);
    EventEngine::Services s;
    s.clock = &clock;
    s.settings = &settings;
    s.table = &table;
    s.store = store.get();
    s.host = &host;
    s.opener = &opener;
    s.power = &power;
    s.alarm = &alarm;
    engine = std::make_unique<EventEngine>(s);
}

void EngineFixture::load(const QList<EventRecord>& records)
{
    table.replaceAll(records);
}

void EngineFixture::advanceTo(QDate date, int msecs)
{
    clock.set(date, msecs);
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
    store->finishSaves();
    return EventFile::read(store->eventFilePath()).records;
}

const EventRecord* EngineFixture::find(const QString& name) const
{
    for (int i = 0; i < table.recordCount(); ++i) {
        if (table.at(i).text(EvField::EvName) == name)
            return &table.at(i);
    }
    return nullptr;
}
