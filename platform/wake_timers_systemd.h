// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "platform/wake_timers.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>

class QDBusMessage;

// Wake timers as transient systemd timer units (WakeSystem=true) that start nothing but `true`. They go to the
// user's own service manager where it may wake the machine (systemd 257 and later), otherwise to the system's,
// which asks polkit (the user may be asked for an administrator's password). One call at a time, and only when
// the wanted timers change.
//
// A timer's unit name carries the user's number, a checked form of the event's key and the moment, so a moved
// event gets a new unit (placed before the old one goes) and the names of other users' timers never match ours.
class SystemdWakeTimers final : public WakeTimers
{
    Q_OBJECT
public:
    SystemdWakeTimers(QDBusConnection userBus, QDBusConnection systemBus, QString stateFile, QObject* parent = nullptr);

    void keep(const QList<WakeMoment>& wanted) override;

    // The unit name of a timer (without ".timer"): nudgel-wake-<user>-<key>-<seconds since 1970>. A key that is
    // not a plain identity (letters, digits and dashes, at most 64) is replaced by a digest of itself.
    static QString unitName(uint user, const QString& key, qint64 utcMs);
    // The prefix of every unit name of this user's timers.
    static QString unitPrefix(uint user);
    // The moment as systemd's calendar form, in UTC.
    static QString calendarOf(qint64 utcMs);
    // Whether a manager of this version (its Version property) may place a timer that wakes the machine for a user.
    static bool userManagerMayWake(const QString& version);

    // Every call has ended, and nothing is left to do until the wanted timers change.
    bool idle() const { return !m_busy && !m_nextQueued; }

signals:
    // The background work has ended (tests wait for it).
    void settled();

private:
    enum Manager
    {
        User,
        System
    };
    struct Wanted
    {
        QString unit; // without ".timer"
        qint64 utcMs = 0;
    };
    QDBusConnection& busOf(Manager m) { return m == User ? m_userBus : m_systemBus; }
    void scheduleNext();
    // Makes the next call the state asks for, if any.
    void next();
    void call(Manager m, const QDBusMessage& message, std::function<void(const QDBusMessage&)> then);
    void askVersion();
    void sweep(Manager m);
    void start(const Wanted& w, Manager m);
    void stop(const QString& unit, Manager m);
    void notePlaced();

    QDBusConnection m_userBus;
    QDBusConnection m_systemBus;
    QString m_stateFile;
    uint m_user;
    QList<Wanted> m_wanted;
    QHash<QString, Manager> m_placed; // timer units this program placed or found, and where
    QSet<QString> m_failed;           // wanted units both managers refused (not asked again this run)
    bool m_versionKnown = false;
    bool m_userRefuses = false;
    bool m_systemRefuses = false;
    int m_swept = 0; // managers looked at for timers left behind
    bool m_busy = false;
    bool m_nextQueued = false;
};
