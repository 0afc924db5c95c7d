// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "chimes/chime_plan.h"

#include <QObject>

class Clock;
class SoundPlayer;
class TimeOfDayAlarm;
struct Settings;

// The quarter, half and full hour signals and the talking clock. One alarm is always armed for the nearest
// enabled signal; when it goes off the signal is given and the next one armed. The signals sound whether the
// desktop clock is shown or not, and whether the event engine is switched on or off.
class Chimes : public QObject
{
    Q_OBJECT
public:
    Chimes(const Clock& clock, const Settings& settings, SoundPlayer& player, TimeOfDayAlarm& alarm,
           QObject* parent = nullptr);

    // Arms the alarm for the next signal (or switches it off when no signal is on).
    void nudCheckDing();
    // The armed signal has come: give it and arm the next.
    void DingClockAlarm();
    // Speaks the time: "The time is", the hour (0-23), and 15, 30 or 45 minutes when given.
    void SayTime(int hour, int minute);
    // Plays the hourly sound file once for every hour of a 12-hour dial, each strike after the one before.
    void StrikeHour(int hour);

    DingKind dingKind() const { return m_kind; }

private:
    const Clock& m_clock;
    const Settings& m_settings;
    SoundPlayer& m_player;
    TimeOfDayAlarm& m_alarm;
    DingKind m_kind = DingKind::Quarter;
};
