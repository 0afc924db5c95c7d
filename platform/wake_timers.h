// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

// One moment the machine should be awake at: `key` names the event it is for (its lasting identity, taken as
// outside input: the timers never let it shape anything but a checked part of a name), `utcMs` the real moment.
struct WakeMoment
{
    QString key;
    qint64 utcMs = 0;

    bool operator==(const WakeMoment&) const = default;
};

// Timers kept by the operating system that wake the machine from suspend. They run nothing: the program, resumed,
// does what is due as usual.
class WakeTimers : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Keeps exactly these timers, each at its moment; every other timer this program placed goes, including those
    // an earlier run left. Returns at once; the system is asked in the background.
    virtual void keep(const QList<WakeMoment>& wanted) = 0;
    // Empty while timers can be placed; otherwise why they cannot, in words for the user.
    QString refusal() const { return m_refusal; }

signals:
    void refusalChanged(const QString& refusal);

protected:
    void setRefusal(const QString& why)
    {
        if (why == m_refusal)
            return;
        m_refusal = why;
        emit refusalChanged(m_refusal);
    }

private:
    QString m_refusal;
};

// The wake timers of the system the program runs on. `stateFile` notes that timers were placed, so that a later
// run looks for those left behind (and only then asks the system at start).
std::unique_ptr<WakeTimers> createWakeTimers(const QString& stateFile);
