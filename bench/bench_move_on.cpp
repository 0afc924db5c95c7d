// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Moving on recurring events that were missed for a year, and listing what was missed.
#include "engine/recurrence.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/test_support.h"

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
const QDate kToday(2026, 5, 9);

// `count` recurring events each due a year ago, with periods of every shape: minutes, hours, days, and months
// (with a day that has to be clamped).
QList<EventRecord> yearOldEvents(int count)
{
    const QList<QList<int>> periods = {{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0, 1, 30}, {0, 1, 0, 0}, {0, 7, 0, 0},
                                       {1, 0, 0, 0}, {3, 0, 0, 0}, {0, 2, 5, 15}, {12, 0, 0, 0}};
    QList<EventRecord> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QList<int>& p = periods[i % periods.size()];
        EventRecord r = TestSupport::simpleRecord(u"Event %1"_s.arg(i), kToday.addYears(-1).addDays(i % 28 + 3),
                                                  (i * 7919) % 86'400'000);
        r.setFlag(EvField::EvRec, true);
        r.setNumber(EvField::EvRecMonths, p[0]);
        r.setNumber(EvField::EvRecDays, p[1]);
        r.setNumber(EvField::EvRecHours, p[2]);
        r.setNumber(EvField::EvRecMinutes, p[3]);
        out.append(r);
    }
    return out;
}

const Occurrence kNow{EventFields::dayNumber(kToday), 12 * 3'600'000};
const Occurrence kYearAgo{EventFields::dayNumber(kToday.addYears(-1)), 0};

// The computation alone: every record moved on, and its entry in the missed list made.
void BM_MoveOnPast(benchmark::State& state)
{
    const QList<EventRecord> records = yearOldEvents(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QList<MissedEvent> missed;
        missed.reserve(records.size());
        for (const EventRecord& r : records) {
            const MoveOnResult result = MoveOnPast(r, kNow, kYearAgo);
            MissedEvent& m = missed.emplace_back(MissedEvent{r, result.missed});
            m.record.setDay(EvField::EvDate, result.lastPassed.day);
            m.record.setTime(EvField::EvTime, result.lastPassed.msecs);
        }
        benchmark::DoNotOptimize(missed.data());
    }
    state.SetComplexityN(state.range(0));
}

// The engine's whole pass over its table: moving on, the missed list, and the one save of the event file.
void BM_MoveOnPastEvents(benchmark::State& state)
{
    const QList<EventRecord> records = yearOldEvents(static_cast<int>(state.range(0)));
    EngineFixture f(kToday, kNow.msecs);
    for (auto _ : state) {
        state.PauseTiming();
        f.load(records);
        state.ResumeTiming();
        const QList<MissedEvent> missed = f.engine->MoveOnPastEvents(kYearAgo);
        if (missed.size() != records.size())
            state.SkipWithError("not every event was listed");
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_MoveOnPast)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_MoveOnPastEvents)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
