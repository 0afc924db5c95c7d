// Export of the whole table to an iCalendar file, and its import, for growing tables.
#include "bench/bench_events.h"
#include "engine/ical_calendar.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
ICalendar::Context context()
{
    return {u"bench-machine"_s, QDateTime(QDate(2026, 5, 9), QTime(12, 0)), u"Europe/Berlin"_s};
}

QList<EventRecord> withUids(QList<EventRecord> records)
{
    for (int i = 0; i < records.size(); ++i)
        records[i].setText(EvField::EvUID, u"bench-%1"_s.arg(i));
    return records;
}

void BM_ExportCalendar(benchmark::State& state)
{
    const QList<EventRecord> records = withUids(benchEvents(static_cast<int>(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(ICalendar::exportCalendar(records, context()));
    state.SetComplexityN(state.range(0));
}

void BM_ImportCalendar(benchmark::State& state)
{
    const QByteArray data =
        ICalendar::exportCalendar(withUids(benchEvents(static_cast<int>(state.range(0)))), context());
    for (auto _ : state) {
        const ICalendar::ImportResult result = ICalendar::importCalendar(data, context());
        if (result.records.size() != state.range(0))
            state.SkipWithError("calendar not read back whole");
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_ExportCalendar)->RangeMultiplier(10)->Range(100, 10'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ImportCalendar)->RangeMultiplier(10)->Range(100, 10'000)->Unit(benchmark::kMillisecond)->Complexity();
