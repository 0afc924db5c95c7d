// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Arming the next event over growing tables.
#include "bench/bench_events.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
void BM_ArmNextEvent(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    EngineFixture f(QDate(2026, 5, 9), 12 * 3'600'000);
    f.table.setOrder(u"ANameIndex"_s);
    f.load(benchEvents(count));
    for (auto _ : state)
        f.engine->ArmNextEvent();
    if (!f.alarm.isEnabled())
        state.SkipWithError("nothing armed");
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_ArmNextEvent)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();

namespace {
// One going-off with `due` events due in the same second among `total`, half deleted on completion and half moved
// on: the time the user-interface thread is busy (the file is written in the background), and with the write.
void fireManyDue(benchmark::State& state, bool waitForTheFile)
{
    const int total = static_cast<int>(state.range(0));
    const int dueCount = static_cast<int>(state.range(1));
    const QDate today(2026, 5, 9);
    QList<EventRecord> records = benchEvents(total - dueCount);
    for (int i = 0; i < dueCount; ++i) {
        EventRecord r = TestSupport::simpleRecord(u"Due %1"_s.arg(i), today, 13 * 3'600'000);
        r.setFlag(EvField::EvDelete, true);
        r.setFlag(EvField::EvRec, i % 2 == 0);
        r.setNumber(EvField::EvRecDays, 1);
        records.append(r);
    }
    for (auto _ : state) {
        state.PauseTiming();
        EngineFixture f(today, 12 * 3'600'000);
        f.settings.Show = false;
        f.settings.Sound = false;
        f.table.setOrder(u"ANameIndex"_s);
        f.load(records);
        f.engine->ArmNextEvent();
        state.ResumeTiming();
        f.advanceTo(13 * 3'600'000);
        if (waitForTheFile)
            f.store->finishSaves();
        state.PauseTiming();
        if (f.table.recordCount() != total - dueCount / 2)
            state.SkipWithError("not all due events were finished");
        f.store->finishSaves();
        state.ResumeTiming();
    }
}

void BM_FireManyDue(benchmark::State& state)
{
    fireManyDue(state, false);
}

void BM_FireManyDueAndWrite(benchmark::State& state)
{
    fireManyDue(state, true);
}
} // namespace

BENCHMARK(BM_FireManyDue)->Args({50'000, 20})->Args({50'000, 20'000})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FireManyDueAndWrite)
    ->Args({50'000, 20})
    ->Args({50'000, 20'000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
