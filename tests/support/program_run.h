// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "app/program.h"
#include "settings/json_settings_store.h"
#include "tests/support/fake_dial_up_links.h"
#include "tests/support/fake_system_clock_setter.h"
#include "tests/engine/ui/fake_sound_output.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/fake_wake_timers.h"

#include <QDir>
#include <QStandardPaths>

#include <memory>

// The whole program's surroundings in a test: a manual clock, fakes for everything that would act on this
// machine (opener, power, sound, clock setter, dial-up links, wake timers), and settings and events in the test's home.
struct ProgramRun
{
    ProgramRun(QDate today, int msecs) : clock(today, msecs)
    {
        env.clock = &clock;
        env.settingsStore = &store;
        env.eventFolder = folder;
        env.opener = &opener;
        env.power = &power;
        env.soundOutput = &sound;
        env.clockSetter = &setter;
        env.dialUpLinks = &links;
        env.wakeTimers = &wakeTimers;
        reset();
    }

    // Empty settings and data folders, as on a first start.
    void reset()
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QFile::remove(settingsPath);
        log.calls.clear();
        wakeTimers.kept.clear();
    }

    // A program on these surroundings, started as the real one starts.
    std::unique_ptr<Program> start() { return std::make_unique<Program>(env); }

    ManualClock clock;
    CallLog log;
    FakeOpener opener{log};
    FakePower power{log};
    FakeSoundOutput sound;
    FakeSystemClockSetter setter;
    FakeDialUpLinks links;
    FakeWakeTimers wakeTimers;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nudgel";
    const QString settingsPath =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/nudgel/settings.json";
    JsonSettingsStore store{settingsPath};
    AppEnvironment env;
};
