// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "chimes/chimes.h"

#include "settings/settings.h"
#include "engine/time_of_day_alarm.h"
#include "engine/ui/sound_player.h"
#include "platform/clock.h"
#include "platform/timing_log.h"
#include "resources/sounds/voice_recordings.h"

#include <QTime>

using namespace Qt::StringLiterals;

Chimes::Chimes(const Clock& clock, const Settings& settings, SoundPlayer& player, TimeOfDayAlarm& alarm,
               QObject* parent)
    : QObject(parent), m_clock(clock), m_settings(settings), m_player(player), m_alarm(alarm)
{
    initVoiceRecordings();
    connect(&m_alarm, &TimeOfDayAlarm::alarm, this, &Chimes::DingClockAlarm);
}

void Chimes::nudCheckDing()
{
    const int msecs = m_clock.timeOfDay();
    const ChimePlan plan = planNextChime(m_settings, msecs / 3'600'000, msecs / 60'000 % 60);
    m_alarm.setEnabled(plan.enabled);
    if (!plan.enabled)
        return;
    m_alarm.setAlarmTime(plan.hour, plan.minute, 0);
    m_kind = plan.kind;
}

void Chimes::DingClockAlarm()
{
    const QTime at = m_alarm.alarmTime();
    const int hour = at.hour();
    const int minute = at.minute();
    switch (m_kind) {
    case DingKind::Quarter:
        if (m_settings.Sound15)
            m_player.playFile(m_settings.File15);
        else
            SayTime(hour, minute);
        break;
    case DingKind::Half:
        if (m_settings.Sound30)
            m_player.playFile(m_settings.File30);
        else
            SayTime(hour, minute);
        break;
    case DingKind::Hour:
        if (!m_settings.Sound1h)
            SayTime(hour, 0);
        else if (m_settings.Repeat)
            StrikeHour(hour);
        else
            m_player.playFile(m_settings.File1h);
        break;
    }
    qCDebug(lcTiming, "chime at %02d:%02d started %d ms late", hour, minute,
            m_clock.timeOfDay() - at.msecsSinceStartOfDay());
    nudCheckDing();
}

void Chimes::SayTime(int hour, int minute)
{
    m_player.playRecordingAndWait(u"NUDWTIS"_s);
    m_player.playRecordingAndWait(u"NUDW"_s + QString::number(hour));
    // The last word plays on while the program goes on, after the words before it.
    if (minute != 0)
        m_player.playQueued(SoundPlayer::Mode::RecordingAndGoOn, u"NUDW"_s + QString::number(minute) + u'M');
}

void Chimes::StrikeHour(int hour)
{
    const int strikes = hour > 12 ? hour - 12 : (hour == 0 ? 12 : hour);
    for (int i = 0; i < strikes; ++i)
        m_player.playFileAndWait(m_settings.File1h);
}
