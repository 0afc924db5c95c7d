// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The main controller's side of catching up: what passed unwatched, the list of missed events, the moment the
// program last watched, sleep and resume, and the tray's line about what comes next.
#include "app/main_controller.h"

#include "app/tray_icon.h"
#include "engine/event_engine.h"
#include "engine/missed_events.h"
#include "engine/recurrence.h"
#include "engine/moment_alarm.h"
#include "engine/performance_record.h"
#include "engine/time_text.h"
#include "engine/ui/missed_events_window.h"
#include "engine/ui/notification_window.h"
#include "platform/clock.h"
#include "platform/sleep_watch.h"
#include "platform/wall_clock_watch.h"
#include "settings/settings_io.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
const QString kLastSeenFormat = u"yyyy-MM-ddTHH:mm:ss.zzz"_s;
} // namespace

void TnudForm::setUpMissedEvents()
{
    const QString path = QFileInfo(m_events.eventFilePath()).absoluteDir().filePath(u"missed.json"_s);
    m_missed = new MissedEvents(*m_engine, *EvTable, path, this);
    m_missed->load();
    // What a missed event was is kept; so is what the user did with it.
    connect(m_missed, &MissedEvents::dismissed, m_engine, &EventEngine::NoteDismissed);
    connect(m_engine, &EventEngine::missed, this, [this](const QList<MissedEvent>& missed) {
        if (!m_settings.ShowMissed)
            return;
        m_missed->add(missed);
        showMissedEvents();
    });
    m_engine->setLastWatched(lastWatched());

    if (!m_env.sleepWatch) {
        m_ownSleepWatch = createSleepWatch();
        m_env.sleepWatch = m_ownSleepWatch.get();
    }
    connect(m_env.sleepWatch, &SleepWatch::aboutToSleep, this, &TnudForm::stopWatching);
    // What fell due during the sleep is a missed event, not a late firing: catch up at once, which also plans
    // the alarm anew.
    connect(m_env.sleepWatch, &SleepWatch::resumed, this, &TnudForm::CatchUp);
    connect(AlarmClock->wallClockWatch(), &WallClockWatch::clockChanged, this, [this] {
        CatchUp();
        updateNextTip();
    });
    connect(this, &TnudForm::engineEnabled, this, &TnudForm::CatchUp);
    connect(m_engine, &EventEngine::armed, this, &TnudForm::updateNextTip);
    connect(m_engine, &EventEngine::armed, this, &TnudForm::prepareForNextEvent);

    m_midnight = new QTimer(this);
    m_midnight->setObjectName(u"nextTipMidnight"_s);
    m_midnight->setSingleShot(true);
    connect(m_midnight, &QTimer::timeout, this, &TnudForm::updateNextTip);

    m_prepareAhead = new QTimer(this);
    m_prepareAhead->setObjectName(u"prepareAhead"_s);
    m_prepareAhead->setSingleShot(true);
    connect(m_prepareAhead, &QTimer::timeout, this, &TnudForm::prepareForNextEvent);
}

std::optional<qint64> TnudForm::lastWatched() const
{
    if (const std::optional<qint64> kept = m_record->watchedUntil())
        return kept;
    const QDateTime stamp = QDateTime::fromString(m_settings.LastSeen, kLastSeenFormat);
    if (stamp.date().isValid() && stamp.time().isValid())
        return stamp.toMSecsSinceEpoch();
    // Never written (a first start of this version, or a crash before the first save): the event file was
    // last written while the program watched.
    const QFileInfo file(m_events.eventFilePath());
    if (!file.exists())
        return std::nullopt;
    return file.lastModified().toMSecsSinceEpoch();
}

void TnudForm::stampLastSeen()
{
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_env.clock->utcMs());
    m_settings.LastSeen = now.toString(kLastSeenFormat);
    SettingsIo::SaveLastSeen(m_settings, *m_env.settingsStore);
}

void TnudForm::stopWatching()
{
    if (m_settings.Disable)
        return; // a switched-off engine watches nothing: the gap is caught up when it is switched on
    m_engine->StopWatching();
    stampLastSeen();
}

void TnudForm::CatchUp()
{
    if (m_settings.Disable || m_editingOpen)
        return;
    m_engine->CatchUp();
    stampLastSeen();
}

void TnudForm::showMissedEvents()
{
    if (!m_settings.ShowMissed || m_missed->isEmpty())
        return;
    if (!m_missedWindow)
        m_missedWindow = new MissedEventsWindow(*m_missed, this);
    // A window of its own (not a child drawn inside the clock): the parent only ties its lifetime to ours.
    m_missedWindow->setWindowFlag(Qt::Window);
    m_missedWindow->show();
    m_missedWindow->raise();
}

void TnudForm::updateNextTip()
{
    if (!NudTrayIcon)
        return;
    const LocalTime now = m_env.clock->now();
    QString line;
    if (!m_settings.Disable) {
        const ArmedEvent& next = m_engine->armedEvent();
        line = AlarmClock->isEnabled() && !m_engine->dueEvents().isEmpty()
                   ? nextEventText(next.Name, next.DueDate, next.DueTime, now.date)
                   : nextEventText(QString(), QDate(), 0, now.date);
    }
    NudTrayIcon->setNextLine(line);
    // "today" and "tomorrow" turn at midnight; nothing else wakes the program for this line.
    const QDateTime from(now.date, QTime::fromMSecsSinceStartOfDay(now.msecs));
    const qint64 toMidnight = from.msecsTo(QDateTime(now.date.addDays(1), QTime(0, 0)));
    m_midnight->start(static_cast<int>(std::clamp<qint64>(toMidnight, 1, 25LL * 3'600'000)) + 100);
}

MissedEventsWindow* TnudForm::missedEventsWindow() const
{
    return m_missedWindow;
}

void TnudForm::prepareForNextEvent()
{
    constexpr qint64 kAhead = 3'600'000; // an hour
    m_prepareAhead->stop();
    if (!m_notifForm || m_settings.Disable || !AlarmClock->isEnabled() || m_engine->dueEvents().isEmpty())
        return;
    const ArmedEvent& next = m_engine->armedEvent();
    const LocalTime now = m_env.clock->now();
    const QDateTime from(now.date, QTime::fromMSecsSinceStartOfDay(now.msecs));
    const qint64 until = from.msecsTo(QDateTime(next.DueDate, QTime::fromMSecsSinceStartOfDay(next.DueTime)));
    if (until <= kAhead)
        m_notifForm->prepare();
    else // asked again then; a day at most, so a long wait never overflows the timer
        m_prepareAhead->start(static_cast<int>(std::min<qint64>(until - kAhead, 24 * kAhead)));
}
