// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The Properties dialog over a large table: opening it, a click on a column title, and scrolling the event list
// from top to bottom a page at a time.
#include "bench/bench_events.h"
#include "settings/settings.h"
#include "edit/ev_grid_model.h"
#include "edit/properties_dialog.h"
#include "tests/support/engine_fixture.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {
struct Setup
{
    explicit Setup(int count)
    {
        f.table.setOrder(f.settings.Index);
        f.load(benchEvents(count));
        f.table.moveTo(count / 2);
        services.settings = &f.settings;
        services.table = &f.table;
        services.store = f.store.get();
        services.host = &f.host;
        services.clock = &f.clock;
        services.propertiesOpen = &open;
        services.scrollBarWidth = 16;
    }

    EngineFixture f;
    bool open = true;
    PropertiesServices services;
};

// Shows the dialog and lets it lay itself out and paint once, as opening does.
void showAndPaint(TcfgForm& form)
{
    form.show();
    QCoreApplication::processEvents();
    form.repaint();
}

void BM_OpenProperties(benchmark::State& state)
{
    Setup s(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        TcfgForm form(s.services);
        showAndPaint(form);
    }
    state.SetComplexityN(state.range(0));
}

void BM_SortClick(benchmark::State& state)
{
    Setup s(static_cast<int>(state.range(0)));
    TcfgForm form(s.services);
    showAndPaint(form);
    int column = 0;
    for (auto _ : state) {
        // Alternates between columns so that every click sorts anew.
        form.EvGridTitleBtnClick(column);
        column = (column + 1) % EvGridModel::ColumnCount;
        QCoreApplication::processEvents();
        form.EvGrid->viewport()->repaint();
    }
    state.SetComplexityN(state.range(0));
}

void BM_ScrollAPage(benchmark::State& state)
{
    Setup s(static_cast<int>(state.range(0)));
    TcfgForm form(s.services);
    showAndPaint(form);
    QScrollBar* bar = form.EvGrid->verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
        form.EvGrid->viewport()->repaint();
    }
    state.SetComplexityN(state.range(0));
}
} // namespace

BENCHMARK(BM_OpenProperties)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SortClick)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ScrollAPage)->Arg(10'000)->Unit(benchmark::kMillisecond);
