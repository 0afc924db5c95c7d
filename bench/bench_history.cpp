// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The History window over a full performance record: opening it (built, laid out and painted once), and a change
// of its filter. Rows are read as the list scrolls, so opening should not grow with the record.
#include "app/history_window.h"
#include "engine/performance_record.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
struct Record
{
    explicit Record(int count) : record(dir.filePath(u"history.db"_s), count)
    {
        QList<Performance> entries;
        for (int i = 0; i < count; ++i) {
            Performance p;
            p.uid = u"event-"_s + QString::number(i % 40);
            p.name = u"Event "_s + QString::number(i % 40);
            p.action = u"Launch: /usr/local/bin/backup --all"_s;
            p.kind = i % 10 == 0 ? PerformanceKind::Failed : PerformanceKind::Performed;
            p.text = i % 10 == 0 ? u"exit code 3"_s : u"started (process 4242), exit code 0"_s;
            p.startedUtc = 1'765'000'000'000 + qint64(i) * 60'000;
            p.dueUtc = p.startedUtc;
            entries.append(p);
        }
        record.addAll(entries);
    }
    QTemporaryDir dir;
    PerformanceRecord record;
};

void showAndPaint(HistoryWindow& window)
{
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
}

void BM_OpenHistory(benchmark::State& state)
{
    Record r(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        HistoryWindow window(r.record);
        showAndPaint(window);
    }
    state.SetComplexityN(state.range(0));
}

void BM_HistoryFailuresOnly(benchmark::State& state)
{
    Record r(static_cast<int>(state.range(0)));
    HistoryWindow window(r.record);
    showAndPaint(window);
    for (auto _ : state) {
        window.HistFailuresCheckBox->toggle();
        window.repaint();
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_OpenHistory)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_HistoryFailuresOnly)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond)->Complexity();
