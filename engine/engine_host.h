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
    // The event's own sound, or the default sound file when it has none; the program goes on while it plays.
    virtual void PlayEventSound(const QString& customSound) = 0;
};
