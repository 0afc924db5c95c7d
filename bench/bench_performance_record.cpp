// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// What the performance record adds to a firing: the look whether the occurrence was performed already, its entry
// written before the action starts, and its outcome when the action ends. The record holds nothing, or as many
// entries as it keeps (every new entry then also makes an old one go).
#include "engine/event_record.h"
#include "engine/performance_record.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
Performance entryFor(qint64 i)
{
    Performance p;
    p.uid = u"event-%1"_s.arg(i % 50);
    p.name = u"Event %1"_s.arg(i % 50);
    p.type = 1;
    p.action = u"Launch/Open: /usr/bin/true"_s;
    p.due = {EventFields::dayNumber(QDate(2026, 1, 1)) + i / 1440, int(i % 1440) * 60'000};
    p.dueUtc = QDateTime(QDate(2026, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() + i * 60'000;
    p.startedUtc = p.dueUtc + 3;
    p.kind = PerformanceKind::Performed;
    return p;
}

void BM_RecordFiring(benchmark::State& state)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/record"_s;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    PerformanceRecord record(folder + u"/history.db"_s);
    const qint64 before = state.range(0);
    QList<Performance> filling;
    for (qint64 i = 0; i < before; ++i) {
        Performance p = entryFor(i);
        p.endedUtc = p.startedUtc + 50;
        filling << p;
    }
    record.addAll(filling);
    qint64 i = before;
    for (auto _ : state) {
        const Performance p = entryFor(i++);
        if (record.has(p.uid, p.due))
            state.SkipWithError("a new occurrence was found performed");
        const QList<qint64> ids = record.beginAll({p});
        record.finish(ids.first(), PerformanceKind::Performed, QString(), p.startedUtc + 50);
    }
    if (record.count() > PerformanceRecord::kMaxEntries + 100)
        state.SkipWithError("the record grew past its bound");
}
} // namespace

BENCHMARK(BM_RecordFiring)->Arg(0)->Arg(PerformanceRecord::kMaxEntries)->Unit(benchmark::kMillisecond)->UseRealTime();
