// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Load and save of the event file, and a full visit of the table in each sort order, for growing tables.
#include "bench/bench_events.h"
#include "engine/event_file.h"
#include "engine/event_table.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
QString benchPath()
{
    static QTemporaryDir dir;
    return dir.path() + u"/nudgel.dat"_s;
}

void BM_SaveEventFile(benchmark::State& state)
{
    const QList<EventRecord> records = benchEvents(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(EventFile::write(benchPath(), records));
    state.SetComplexityN(state.range(0));
}

void BM_LoadEventFile(benchmark::State& state)
{
    EventFile::write(benchPath(), benchEvents(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        EventFile::LoadResult result = EventFile::read(benchPath());
        if (result.records.size() != state.range(0))
            state.SkipWithError("file not read back whole");
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
}

void BM_VisitInEachOrder(benchmark::State& state)
{
    EvTable table;
    table.replaceAll(benchEvents(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        for (const QString& order : EvTable::orderNames()) {
            table.setOrder(order);
            qint64 sum = 0;
            for (table.first(); !table.eof(); table.next())
                sum += table.current().number(EvField::EvTime);
            benchmark::DoNotOptimize(sum);
        }
    }
    state.SetComplexityN(state.range(0));
}

void sizes(benchmark::internal::Benchmark* b)
{
    for (int n : {1'000, 10'000, 100'000})
        b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Complexity();
}
} // namespace

BENCHMARK(BM_SaveEventFile)->Apply(sizes);
BENCHMARK(BM_LoadEventFile)->Apply(sizes);
BENCHMARK(BM_VisitInEachOrder)->Apply(sizes);
