// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The running program's own thread while a large calendar comes in as the bus brings it (the request dispatcher,
// the program's commands, the main controller): the longest time the thread is held, from the request until the
// answer and a second beyond it. The file is read and parsed on a thread of its own; the merge into the table, the
// arming and the hand-over of the save run on the program's thread.
#include "app/main_controller.h"
#include "app/program_commands.h"
#include "app/request_dispatcher.h"
#include "bench/bench_events.h"
#include "engine/calendar_import.h"
#include "engine/ical_calendar.h"
#include "settings/json_settings_store.h"
#include "tests/support/manual_clock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {
// The times between two ticks of a timer that asks for one every millisecond; the longest is how long the thread
// was held at most. On a busy machine the wall time between two ticks also holds the time other programs ran, so
// the thread's own CPU time between two ticks is kept too: about what the wall time is on an idle machine.
class StallWatch
{
public:
    StallWatch()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_since.restart());
            const qint64 cpu = threadCpuUs();
            m_longestCpuUs = std::max(m_longestCpuUs, cpu - m_cpuUs);
            m_cpuUs = cpu;
        });
        m_since.start();
        m_cpuUs = threadCpuUs();
        m_timer.start();
    }
    qint64 longestMs() const { return m_longest; }
    double longestCpuMs() const { return static_cast<double>(m_longestCpuUs) / 1000.0; }

private:
    static qint64 threadCpuUs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64{t.tv_sec} * 1'000'000 + t.tv_nsec / 1000;
    }

    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
    qint64 m_cpuUs = 0;
    qint64 m_longestCpuUs = 0;
};

QByteArray calendarOf(int count)
{
    QList<EventRecord> records = benchEvents(count);
    for (int i = 0; i < records.size(); ++i)
        records[i].setText(EvField::EvUID, u"bench-%1"_s.arg(i));
    const ICalendar::Context context{
        u"bench-machine"_s, QDateTime(QDate(2026, 5, 9), QTime(12, 0), QTimeZone("Europe/Berlin")), u"Europe/Berlin"_s};
    return ICalendar::exportCalendar(records, context);
}

void BM_BusImportLongestStall(benchmark::State& state)
{
    QTemporaryDir home;
    // Nothing of the program may land outside the bench's own folder.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.path()));
    const QString calendar = home.filePath(u"in.ics"_s);
    {
        QFile file(calendar);
        if (!file.open(QIODevice::WriteOnly) || file.write(calendarOf(static_cast<int>(state.range(0)))) < 0)
            return state.SkipWithError("cannot write the calendar");
    }
    ManualClock clock(QDate(2026, 5, 9), 12 * 3'600'000);
    qint64 longest = 0;
    double longestCpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        JsonSettingsStore store(home.filePath(u"settings-%1.json"_s.arg(state.iterations())));
        AppEnvironment env;
        env.clock = &clock;
        env.settingsStore = &store;
        env.eventFolder = home.filePath(u"events-%1"_s.arg(state.iterations()));
        TnudForm form(env);
        ProgramCommands commands(form);
        RequestDispatcher dispatcher;
        dispatcher.setTarget(&commands);
        state.ResumeTiming();

        StallWatch watch;
        std::optional<CalendarImport::Outcome> answer;
        dispatcher.importCalendar(calendar, [&answer](const CalendarImport::Outcome& o) { answer = o; });
        // processEvents with a time limit never waits (it spins, and the spinning would count as the thread's
        // time); the watch's timer wakes this wait every millisecond.
        while (!answer)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // What runs after the answer (the save on its thread, its end) counts too, not in the time.
        state.PauseTiming();
        const QDeadlineTimer after(1000);
        while (!after.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longest = std::max(longest, watch.longestMs());
        longestCpu = std::max(longestCpu, watch.longestCpuMs());
        if (!answer->ok || !answer->text.startsWith(u"%1 events added"_s.arg(state.range(0))))
            state.SkipWithError(qPrintable(answer->text.left(200)));
        state.ResumeTiming();
    }
    state.counters["longest_stall_ms"] = static_cast<double>(longest);
    state.counters["longest_stall_cpu_ms"] = longestCpu;
}
} // namespace

BENCHMARK(BM_BusImportLongestStall)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
