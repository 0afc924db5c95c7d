// Arming the next event over growing tables.
#include "tests/support/engine_fixture.h"


#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
void BM_ArmNextEvent(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    EngineFixture f(QDate(2026, 5, 9), 12 * 3'600'000);
    QList<EventRecord> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int k = (i * 7919) % count;
        EventRecord r;
        r.setText(EvField::EvName, u"Event %1"_s.arg(k));
        r.setDate(EvField::EvDate, QDate(2026, 5, 9).addDays(k % 400 - 200));
        r.setTime(EvField::EvTime, (k * 61'001LL) % EventFields::kMsPerDay);
        r.setNumber(EvField::EvType, k % 8);
        records.append(r);
    }
    f.table.setOrder(u"ANameIndex"_s);
    f.load(records);
    for (auto _ : state)
        f.engine->ArmNextEvent();
    if (!f.alarm.isEnabled())
        state.SkipWithError("nothing armed");
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_ArmNextEvent)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
