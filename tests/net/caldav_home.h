// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/settings.h"
#include "engine/calendar_sync_runner.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "net/caldav_sync.h"

#include <QEventLoop>
#include <QTimer>

#include <functional>
#include <optional>

// One machine's events and settings in a folder of its own, syncing with a calendar collection through the real
// CalDAV client (no plugin loading).
struct CalDavHome : public CalendarSyncFactory
{
    Settings settings;
    EvTable table;
    EventStore store;
    CalendarSyncRunner runner;

    CalDavHome(const QString& folder, const QString& machine, const QString& url)
        : store(table, folder), runner(table, store, settings)
    {
        settings.MachineId = machine;
        settings.CalDavUrl = url;
        table.openEmpty();
        runner.setFactory(this);
        // The bound counts the whole request: a real server on a busy machine may take more than a few seconds.
        runner.setTimeoutMs(60'000);
    }

    CalendarSyncJob* createCalendarSync(QObject* parent) override { return new CalDavSync(parent); }

    CalendarSyncRunner::Outcome sync(const QDateTime& now = QDateTime::currentDateTime(), int waitMs = 120'000)
    {
        std::optional<CalendarSyncRunner::Outcome> outcome;
        QEventLoop loop;
        const QMetaObject::Connection c =
            QObject::connect(&runner, &CalendarSyncRunner::finished, &loop, [&](const CalendarSyncRunner::Outcome& o) {
                outcome = o;
                loop.quit();
            });
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        runner.start(settings.CalDavPas, now);
        if (!outcome)
            loop.exec();
        QObject::disconnect(c);
        return outcome.value_or(CalendarSyncRunner::Outcome{false, QStringLiteral("no end"), {}, 0, 0});
    }

    void add(EventRecord r)
    {
        EvTable::giveLastingIdentity(r);
        table.applyChanges({}, {}, 0, {r});
    }
    const EventRecord* find(const QString& name) const
    {
        for (const EventRecord& r : table.storedRecords()) {
            if (r.text(EvField::EvName) == name)
                return &r;
        }
        return nullptr;
    }
    void change(const QString& name, const std::function<void(EventRecord&)>& edit)
    {
        EventRecord r = *find(name);
        edit(r);
        table.applyChanges({r}, {}, r.id());
    }
    void remove(const QString& name) { table.applyChanges({}, {find(name)->id()}, 0); }
    QStringList names() const
    {
        QStringList n;
        for (const EventRecord& r : table.storedRecords())
            n.append(r.text(EvField::EvName));
        n.sort();
        return n;
    }
};
