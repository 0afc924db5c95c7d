// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// A start's reading and writing of a settings file that holds many keys the program does not know (a newer
// version's, another tool's): the time must grow in step with the file, not with its square.
#include "settings/json_settings_store.h"
#include "settings/settings.h"
#include "settings/settings_io.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
QString settingsPath()
{
    static QTemporaryDir dir;
    return dir.path() + u"/settings.json"_s;
}

// `unknown` keys besides a few known ones, as a compact file.
QByteArray settingsWith(int unknown)
{
    QByteArray text = R"({"Server": "mail.example", "Port": 995)";
    text.reserve(unknown * 24);
    for (int i = 0; i < unknown; ++i)
        text += ", \"Later" + QByteArray::number(i) + "\": [" + QByteArray::number(i % 7) + "]";
    return text + '}';
}

void write(const QByteArray& bytes)
{
    QFile file(settingsPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// What a start does with the settings: load them, then save them once.
void BM_StartWithUnknownSettings(benchmark::State& state)
{
    const QByteArray original = settingsWith(static_cast<int>(state.range(0)));
    state.counters["file_MB"] = static_cast<double>(original.size()) / (1024 * 1024);
    for (auto _ : state) {
        state.PauseTiming();
        write(original);
        state.ResumeTiming();
        JsonSettingsStore store(settingsPath());
        Settings settings;
        if (!SettingsIo::LoadSettings(settings, store, nullptr) || settings.Port != 995)
            state.SkipWithError("settings not read");
        SettingsIo::SaveSettings(settings, 0, store, nullptr);
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

// Up to 150,000 keys the file stays under 4 MB and every key is kept; 500,000 make a file over 4 MB, of which only
// the known values are kept (the whole file is put beside it once).
BENCHMARK(BM_StartWithUnknownSettings)
    ->Arg(25'000)
    ->Arg(50'000)
    ->Arg(100'000)
    ->Arg(150'000)
    ->Arg(500'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
