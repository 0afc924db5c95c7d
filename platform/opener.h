// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/spawn.h"

#include <QString>

#include <memory>

// Opens what an event names: a program (started with its parameters as separate arguments, never through a
// shell), a document with the program the desktop associates with it, or an address in the default browser.
// Whatever it starts runs in the user's home folder. Each call says whether anything was started, so the
// program can tell the user about a target that names nothing.
class Opener
{
public:
    virtual ~Opener() = default;
    // `params` are split as a shell splits words (quotes, backslashes), without a shell and without expansion.
    // False when nothing was started: the target names no file, program or URL, or the parameters are not
    // well formed (a quote left open).
    virtual bool open(const QString& target, const QString& params) = 0;
    // The same, telling what was started (its process, where known) or why nothing was; when what it started
    // ends within kWatchMs, `ended` is told how.
    virtual Spawned launch(const QString& target, const QString& params, SpawnEnd ended)
    {
        Q_UNUSED(ended)
        return open(target, params) ? Spawned{-1, {}} : Spawned{0, QStringLiteral("nothing there to start")};
    }
    static constexpr int kWatchMs = 60'000;
    virtual bool hasBrowser() const = 0;
    // Only web addresses (http, https; a bare host name is read as https). False for anything else.
    virtual bool openUrl(const QString& address) = 0;
};

// The opener of the operating system the program runs on.
std::unique_ptr<Opener> createOpener();
