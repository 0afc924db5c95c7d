// Arming the next event over growing tables.
#include "bench/bench_events.h"
#include "tests/support/engine_fixture.h"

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
