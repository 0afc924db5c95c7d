// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The calendar sync against a local Radicale (started around this program by tests/peers/run-with-peers.sh):
// a sync that finds nothing changed among 1 000 events, and one that finds one changed event.
#include "tests/net/caldav_home.h"
#include "tests/support/test_support.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
constexpr int kEvents = 1000;

// One home with kEvents events, all on the server.
CalDavHome* home()
{
    static QTemporaryDir dir;
    static CalDavHome* h = [] {
        auto* made = new CalDavHome(dir.path(), u"bench"_s, qEnvironmentVariable("RADICALE_URL"));
        made->settings.CalDavUser = qEnvironmentVariable("RADICALE_USER");
        made->settings.CalDavPas = qEnvironmentVariable("RADICALE_PASSWORD");
        made->settings.CAFile = qEnvironmentVariable("RADICALE_CA");
        QList<EventRecord> records;
        for (int i = 0; i < kEvents; ++i) {
            EventRecord r = TestSupport::simpleRecord(u"Event %1"_s.arg(i), QDate(2030, 1, 1).addDays(i % 365),
                                                      (i % 1440) * 60'000);
            EvTable::giveLastingIdentity(r);
            records.append(r);
        }
        made->table.applyChanges({}, {}, 0, records);
        const CalendarSyncRunner::Outcome first = made->sync(QDateTime::currentDateTime(), 900'000);
        if (!first.ok)
            qFatal("first sync failed: %s", qPrintable(first.message));
        return made;
    }();
    return h;
}

bool serverThere(benchmark::State& state)
{
    if (qEnvironmentVariableIsEmpty("RADICALE_URL")) {
        state.SkipWithError("no Radicale: run through tests/peers/run-with-peers.sh radicale");
        return false;
    }
    return true;
}
} // namespace

static void BM_CalDavSyncNoChange(benchmark::State& state)
{
    if (!serverThere(state))
        return;
    CalDavHome* h = home();
    int requests = 0;
    for (auto _ : state) {
        const CalendarSyncRunner::Outcome o = h->sync();
        if (!o.ok || o.localChanges != 0)
            state.SkipWithError(qPrintable(o.message));
        requests = o.requests;
    }
    state.counters["events"] = kEvents;
    state.counters["requests"] = requests;
}
BENCHMARK(BM_CalDavSyncNoChange)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

static void BM_CalDavSyncOneChanged(benchmark::State& state)
{
    if (!serverThere(state))
        return;
    CalDavHome* h = home();
    int requests = 0;
    int sent = 0;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        h->change(u"Event 500"_s, [&](EventRecord& r) { r.setText(EvField::EvCS, u"/sounds/%1.wav"_s.arg(++round)); });
        state.ResumeTiming();
        const CalendarSyncRunner::Outcome o = h->sync();
        if (!o.ok)
            state.SkipWithError(qPrintable(o.message));
        requests = o.requests;
        sent = o.sent;
    }
    state.counters["events"] = kEvents;
    state.counters["requests"] = requests;
    state.counters["sent"] = sent;
}
BENCHMARK(BM_CalDavSyncOneChanged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
