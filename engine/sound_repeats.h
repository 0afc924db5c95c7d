// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QList>
#include <QObject>
#include <QString>

class Clock;
class QTimer;

// Notification sounds that come back until the user has seen them: each notification line whose event asks for it
// rings again every so many minutes while the notification window has not been acknowledged (closed, snoozed, or a
// line clicked), at most kMostRepeats times.
//
// Nothing is polled: one single-shot timer runs to the soonest repeat due, and none runs while nothing waits, so an
// idle program still has no periodic wake-ups. Time is the clock's steady count; a repeat the program comes to late
// (busy, or the machine slept) rings once, and the next one is counted from then.
class SoundRepeats : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMostRepeats = 60;

    explicit SoundRepeats(const Clock& clock, QObject* parent = nullptr);
    ~SoundRepeats() override;

    // A notification's line went into the window and its sound played now: it comes again every `minutes` minutes
    // (0 or less: never), with the same sound at the same volume.
    void add(const QString& customSound, int volume, int minutes);
    // The window was acknowledged: nothing waiting comes again. Lines that arrive later repeat afresh.
    void acknowledge();

    // Repeats still to come, over all lines.
    int remaining() const;
    // How long until the next repeat falls due, in ms (0 when one is due now); -1 when nothing waits, and then no
    // timer runs.
    qint64 msUntilNext() const;
    bool isTimerActive() const;

    // Rings what is due now and plans the next: what the timer runs. Tests call it after moving a clock of their own.
    void ringDue();

signals:
    // A repeat falls due: the event's own sound (empty: the default sound file) at its volume, in percent.
    void ring(const QString& customSound, int volume);

private:
    struct Waiting
    {
        QString customSound;
        int volume = 100;
        qint64 everyMs = 0;
        qint64 dueMs = 0; // on the clock's steady count
        int left = 0;
    };
    void plan();

    const Clock& m_clock;
    QList<Waiting> m_waiting;
    QTimer* m_timer = nullptr;
};
