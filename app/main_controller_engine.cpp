// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The main controller's side of the event engine: it owns the alarm clock, the engine and what the engine acts on.
#include "app/main_controller.h"
#include "app/keyring_gate.h"

#include "chimes/chimes.h"
#include "desk/clock_face.h"
#include "desk/window_system.h"
#include "engine/calendar_import_job.h"
#include "engine/event_engine.h"
#include "engine/moment_alarm.h"
#include "engine/performance_record.h"
#include "engine/snooze.h"
#include "engine/sound_repeats.h"
#include "engine/time_of_day_alarm.h"
#include "engine/wake_plan.h"
#include "engine/ui/notification_window.h"
#include "engine/ui/sound_player.h"
#include "net/network_action_factory.h"
#include "platform/plugin_loader.h"
#include "platform/desktop_notifier.h"
#include "platform/dial_up_links.h"
#include "platform/opener.h"
#include "platform/power.h"
#include "platform/system_clock_setter.h"
#include "platform/wake_timers.h"

#include <QDateTime>
#include <QTimer>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {
// The keys of the desktop notification's actions: "Snooze", and "Show" (also a click on the notification itself,
// the "default" action) for the notification window.
const QString kSnoozeAction = u"snooze"_s;
const QString kShowAction = u"show"_s;
const QString kDefaultAction = u"default"_s;
} // namespace

void TnudForm::setUpEngine()
{
    if (!m_env.opener) {
        m_ownOpener = createOpener();
        m_env.opener = m_ownOpener.get();
    }
    if (!m_env.power) {
        m_ownPower = createPower();
        m_env.power = m_ownPower.get();
    }
    if (!m_env.clockSetter) {
        m_ownClockSetter = createSystemClockSetter();
        m_env.clockSetter = m_ownClockSetter.get();
    }
    if (!m_env.dialUpLinks) {
        m_ownDialUpLinks = createDialUpLinks();
        m_env.dialUpLinks = m_ownDialUpLinks.get();
    }
    m_soundPlayer = new SoundPlayer(m_env.soundOutput, this);
    AlarmClock = new MomentAlarm(*m_env.clock, this);
    m_record = std::make_unique<PerformanceRecord>(
        QFileInfo(m_events.eventFilePath()).absoluteDir().filePath(u"history.db"_s));
    EventEngine::Services services;
    services.clock = m_env.clock;
    services.settings = &m_settings;
    services.table = EvTable;
    services.store = &m_events;
    services.host = this;
    services.opener = m_env.opener;
    services.power = m_env.power;
    services.alarm = AlarmClock;
    services.record = m_record.get();
    m_engine = new EventEngine(services, this);
    // Events that wake the computer keep a timer of the system's at their next moment; the note beside the event
    // file tells a later run to look for timers left behind.
    if (!m_env.wakeTimers) {
        m_ownWakeTimers =
            createWakeTimers(QFileInfo(m_events.eventFilePath()).absoluteDir().filePath(u"wake-timers"_s));
        m_env.wakeTimers = m_ownWakeTimers.get();
    }
    new WakePlan(*m_engine, *m_env.wakeTimers, this);
    // The network clients are a plugin, loaded with the first event that talks to a server.
    m_engine->setActionMaker([this](int type, QObject* parent) { return makeNetworkAction(type, parent); });
    // An event file another program held at start is read once it is free: its events count from then on.
    connect(&m_events, &EventStore::eventFileLoaded, this, [this] {
        ProcessStartupMessages();
        CatchUp();
    });

    // The chimes ride on the desktop clock's own alarm; they sound whether its face is shown or not.
    auto* dingAlarm = new TimeOfDayAlarm(*m_env.clock, this);
    DingClock->setAlarm(dingAlarm);
    m_chimes = new Chimes(*m_env.clock, m_settings, *m_soundPlayer, *dingAlarm, this);
    m_desktopNotifier = new DesktopNotifier(QDBusConnection::sessionBus(), u"Nudgel!"_s, u"nudgel"_s, this);
    // "Snooze" in the desktop's notification: the choice last made in the notification window. "Show": the
    // notification window, brought forward with the leave the notification service handed over.
    connect(m_desktopNotifier, &DesktopNotifier::actionChosen, this,
            [this](const QVariant& tag, const QString& key, const QString& activationToken) {
                const QStringList event = tag.toStringList();
                if (key == kSnoozeAction && event.size() == 2)
                    SnoozeEvent(event[0], event[1], m_settings.SnoozeMinutes);
                else if ((key == kShowAction || key == kDefaultAction) && m_notifForm)
                    WindowSystem::bringForward(*m_notifForm, activationToken);
            });
    setUpMissedEvents();
}

EventAction* TnudForm::makeNetworkAction(int eventType, QObject* parent)
{
    auto* factory = Plugins::find<NetworkActionFactory>(u"network"_s);
    if (!factory)
        return nullptr;
    NetworkActionContext context;
    context.settings = &m_settings;
    context.host = this;
    context.dialUpLinks = m_env.dialUpLinks;
    context.clockSetter = m_env.clockSetter;
    context.clock = m_env.clock;
    EventAction* action = factory->createNetworkAction(eventType, context, parent);
    if (!action || eventType == EvTimeSync || m_passwordFetched)
        return action;
    // The keyring is asked before the action starts, not inside the firing; a keyring that does not give the
    // password fails this performance and is asked again by the next one.
    return new KeyringGate(
        *m_env.vault, action,
        [this](const QString& password) {
            if (m_settings.Pas.isEmpty())
                m_settings.Pas = password;
            m_passwordFetched = true;
        },
        KeyringGate::kWaitMs, parent);
}

void TnudForm::nudCheckDing()
{
    m_chimes->nudCheckDing();
}

void TnudForm::ArmNextEvent()
{
    m_engine->ArmNextEvent();
}

void TnudForm::ProcessStartupMessages()
{
    m_engine->ProcessStartupMessages();
}

bool TnudForm::notificationWindowMayStayCovered() const
{
    // A window that is not open yet comes up in front; one that is open comes forward only where the program may
    // raise its own windows.
    return m_notifForm && m_notifForm->isVisible() && !WindowSystem::raisesWindows();
}

void TnudForm::notifyCovered(const QString& summary, const QString& line, const QStringList& moreActions,
                             const QStringList& tag)
{
    // Critical: it stays on the screen until the user answers it, so the line is not lost behind other windows.
    m_desktopNotifier->notify(summary, line,
                              QStringList{kDefaultAction, tr("Show"), kShowAction, tr("Show")} + moreActions, tag,
                              DesktopNotifier::Urgency::Critical);
}

void TnudForm::PostNotification(const QString& line)
{
    const bool covered = notificationWindowMayStayCovered();
    if (m_notifForm)
        m_notifForm->PostNotification(line);
    if (covered)
        notifyCovered(u"Nudgel!"_s, line, {}, {});
}

void TnudForm::PlayEventSound(const QString& customSound, int volume)
{
    ::PlayEventSound(*m_soundPlayer, customSound, m_settings.SoundFile, volume);
}

void TnudForm::RepeatEventSound(const QString& customSound, int volume, int minutes)
{
    // Without the window there is no line waiting to be seen.
    if (m_soundRepeats)
        m_soundRepeats->add(customSound, volume, minutes);
}

void TnudForm::ReportFailure(const QString& eventName, const QString& what)
{
    const QString line = tr("Report: %1: %2").arg(eventName, what);
    const bool covered = notificationWindowMayStayCovered();
    if (m_notifForm)
        m_notifForm->PostNotification(line);
    else
        m_earlyLines.append(line);
    // One desktop notification: the covered window's own, or the one the user asked for with every line.
    if (covered)
        notifyCovered(u"Nudgel!"_s, line, {}, {});
    else if (m_settings.DesktopNotify)
        m_desktopNotifier->notify(u"Nudgel!"_s, line, {}, {});
}

void TnudForm::PostEventNotification(const ArmedEvent& event)
{
    const bool covered = notificationWindowMayStayCovered();
    if (m_notifForm)
        m_notifForm->PostNotification(event.Line, event.Name, event.CustomSound);
    // A reminder the window cannot bring to the front reaches the user this way even with the desktop's
    // notifications switched off.
    if (covered)
        notifyCovered(event.Name, event.Line, {kSnoozeAction, tr("Snooze")}, {event.Name, event.CustomSound});
    else if (m_settings.DesktopNotify)
        m_desktopNotifier->notify(event.Name, event.Line, {kSnoozeAction, tr("Snooze")},
                                  QStringList{event.Name, event.CustomSound});
}

void TnudForm::attachNotificationWindow(TnudNotifForm* window)
{
    m_notifForm = window;
    window->setSnoozeMinutes(m_settings.SnoozeMinutes);
    connect(window, &TnudNotifForm::snoozeRequested, this, &TnudForm::SnoozeEvent);
    m_soundRepeats = new SoundRepeats(*m_env.clock, this);
    connect(m_soundRepeats, &SoundRepeats::ring, this, &TnudForm::PlayEventSound);
    connect(window, &TnudNotifForm::acknowledged, m_soundRepeats, &SoundRepeats::acknowledge);
    for (const QString& line : std::exchange(m_earlyLines, {}))
        window->PostNotification(line);
}

void TnudForm::SnoozeEvent(const QString& name, const QString& customSound, int minutes)
{
    m_settings.SnoozeMinutes = minutes;
    // A snooze (from the window or a desktop notification) is the user's answer: the sounds stop coming back.
    if (m_soundRepeats)
        m_soundRepeats->acknowledge();
    EvTable->post();
    EvTable->append();
    EventRecord& added = EvTable->buffer();
    EventRecord snoozed = snoozedEvent(name, customSound, m_env.clock->now(), minutes);
    snoozed.setId(added.id());
    added = snoozed;
    EvTable->post();
    m_engine->NoteSnoozed(name, EvTable->at(EvTable->positionOf(snoozed.id())));
    SaveSettings();
    SaveEventFile();
    ArmNextEvent();
}

void TnudForm::importCalendar(const QString& path, std::function<void(const CalendarImport::Outcome&)> done)
{
    if (m_importJob)
        return done({false, tr("Nudgel is importing another calendar: try again when it is done.")});
    const LocalTime now = m_env.clock->now();
    m_importJob = new CalendarImportJob(
        path, {m_settings.MachineId, QDateTime(now.date, QTime::fromMSecsSinceStartOfDay(now.msecs)), {}}, this);
    connect(m_importJob, &CalendarImportJob::finished, this,
            [this, done = std::move(done)](const ICalendar::ImportResult& result) {
                std::optional<CalendarImport::PreparedMerge> prepared = m_importJob->takePrepared();
                m_importJob->deleteLater();
                m_importJob.clear();
                // A dialog opened meanwhile edits the table: its Cancel would take the import back.
                if (m_editingOpen && result.ok())
                    return done({false, tr("Nudgel has a window open: close it, then import again.")});
                const CalendarImport::Outcome outcome = CalendarImport::merge(result, *EvTable, std::move(prepared));
                if (!outcome.ok)
                    return done(outcome);
                SaveSettings();
                // Arming looks at every event: for a large import it is a slice of its own, so that the program's
                // thread is never held for the swap and the arming together.
                QTimer::singleShot(0, this, [this, done, text = outcome.text] {
                    ArmNextEvent();
                    // The caller hears of success only once the events are on disk; a save that fails is told to
                    // the caller and shown here.
                    m_events.SaveEventFile([done, text](bool ok, const QString& failure) {
                        if (ok)
                            return done({true, text});
                        done({false, text + u'\n' +
                                         tr("But the events cannot be saved (%1): they are kept until Nudgel "
                                            "ends. Make room, then import again.")
                                             .arg(failure)});
                    });
                });
            });
    // The merged table is made ready on the job's thread too: a large import holds this thread only for a swap.
    m_importJob->start(EvTable);
}
