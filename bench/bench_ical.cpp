// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Export of the whole table to an iCalendar file, and its import, for growing tables; the import of files of other
// programs (repeating events of every common shape), and of rules made to take long.
#include "bench/bench_events.h"
#include "engine/ical_calendar.h"

#include <QDateTime>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
ICalendar::Context context()
{
    return {u"bench-machine"_s, QDateTime(QDate(2026, 5, 9), QTime(12, 0), QTimeZone("Europe/Berlin")),
            u"Europe/Berlin"_s};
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

QByteArray calendar(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Other//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// Events as calendar programs write them: one-offs, daily since 2010, weekly on two days, monthly on the second
// Tuesday, yearly; each with an alarm.
QByteArray foreignEvents(int count)
{
    const char* const shapes[] = {"", "RRULE:FREQ=DAILY\r\n", "RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n",
                                  "RRULE:FREQ=MONTHLY;BYDAY=2TU\r\n", "RRULE:FREQ=YEARLY;COUNT=30\r\n"};
    QByteArray events;
    for (int i = 0; i < count; ++i) {
        events += "BEGIN:VEVENT\r\nUID:foreign-" + QByteArray::number(i) +
                  "\r\nDTSTAMP:20260101T000000Z\r\n"
                  "SUMMARY:Event " +
                  QByteArray::number(i) +
                  "\r\nDTSTART:" + QDate(2010, 1, 1).addDays(i % 6000).toString(u"yyyyMMdd").toLatin1() +
                  "T090000\r\n" + shapes[i % 5] +
                  "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
                  "END:VEVENT\r\n";
    }
    return calendar(events);
}

void BM_ImportForeignCalendar(benchmark::State& state)
{
    const QByteArray data = foreignEvents(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ICalendar::ImportResult result = ICalendar::importCalendar(data, context());
        if (result.records.size() != state.range(0))
            state.SkipWithError(qPrintable(u"calendar not read whole: "_s + result.error));
        benchmark::DoNotOptimize(result);
    }
    state.SetComplexityN(state.range(0));
}

// 100 events of one rule made to take long; the time per event is the figure.
const char* const kHardRules[] = {
    "DTSTART:00010101T000000Z\r\nRRULE:FREQ=SECONDLY",
    "DTSTART:00010101T000000Z\r\nRRULE:FREQ=SECONDLY;COUNT=100000000",
    "DTSTART:00010101T000000Z\r\nRRULE:FREQ=MINUTELY;BYSECOND=0,30;UNTIL=99991231T000000Z",
    "DTSTART:00010101T000000Z\r\nRRULE:FREQ=WEEKLY;BYMONTH=2;COUNT=1000000",
    "DTSTART:00010101T000000\r\nRRULE:FREQ=DAILY;BYDAY=MO;UNTIL=99991231T000000",
    "DTSTART:00010101T000000\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30",
    "DTSTART:00010101T000000\r\nRRULE:FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=30",
    "DTSTART:00010101T000000\r\nRRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30",
    "DTSTART:20010101T000000\r\nRRULE:FREQ=YEARLY;BYMONTH=4;BYMONTHDAY=31",
    "DTSTART:20010101T000000\r\nRRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=7",
    "DTSTART:20010101T000000\r\nRRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;COUNT=1000000",
    "DTSTART:00010101T000000\r\nRRULE:FREQ=MONTHLY;BYDAY=-1FR;COUNT=1000000",
};

void BM_ImportHardRule(benchmark::State& state)
{
    const QByteArray rule = kHardRules[state.range(0)];
    QByteArray events;
    for (int i = 0; i < 100; ++i)
        events += "BEGIN:VEVENT\r\nUID:hard-" + QByteArray::number(i) + "\r\n" + rule + "\r\nEND:VEVENT\r\n";
    const QByteArray data = calendar(events);
    state.SetLabel(rule.mid(rule.indexOf("RRULE:") + 6).constData());
    for (auto _ : state) {
        const ICalendar::ImportResult result = ICalendar::importCalendar(data, context());
        if (result.records.size() != 100)
            state.SkipWithError(qPrintable(u"calendar not read whole: "_s + result.error));
        benchmark::DoNotOptimize(result);
    }
}
} // namespace

BENCHMARK(BM_ExportCalendar)->RangeMultiplier(10)->Range(100, 10'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ImportCalendar)->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ImportForeignCalendar)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_ImportHardRule)->DenseRange(0, 11)->Unit(benchmark::kMillisecond);
