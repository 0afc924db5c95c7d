// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/armed_event.h"

#include <QString>

// What the engine needs from the program around it: saving the settings, and what the user sees and hears.
class EngineHost
{
public:
    virtual ~EngineHost() = default;
    virtual void SaveSettings() = 0;
    virtual void SaveClockSettings() = 0;
    // A line in the notification window.
    virtual void PostNotification(const QString& line) = 0;
    // The line of a notification event, which the user may snooze.
    virtual void PostEventNotification(const ArmedEvent& event) { PostNotification(event.Line); }
    // A performance failed: one line in the notification window, "Report: <event>: <what failed>", and where the
    // user has them, one desktop notification; never the event's sound.
    virtual void ReportFailure(const QString& eventName, const QString& what)
    {
        PostNotification(QStringLiteral("Report: ") + eventName + QStringLiteral(": ") + what);
    }
    // The event's own sound, or the default sound file when it has none, at `volume` percent of the system's volume;
    // the program goes on while it plays.
    virtual void PlayEventSound(const QString& customSound, int volume) = 0;
    // That sound, just played with a notification's line, comes again every `minutes` minutes until the notification
    // window is acknowledged (closed, snoozed or a line clicked).
    virtual void RepeatEventSound(const QString& customSound, int volume, int minutes)
    {
        Q_UNUSED(customSound)
        Q_UNUSED(volume)
        Q_UNUSED(minutes)
    }
};
