// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QDate>
#include <QString>

// The scheduler's copy of an event the alarm is set for: what the firing needs, taken when the alarm was set.
struct ArmedEvent
{
    QDate DueDate;
    int DueTime = 0; // milliseconds since midnight
    QString Name;
    QString Line; // name, " - " and the due time in the user's long time format
    QString CustomSound;
    int Volume = 100;      // the sound's volume, percent of the system's
    int RepeatMinutes = 0; // the sound comes again this often until the notification is seen; 0: once
    int Type = 0;
    int ShutType = 0;
    int Position = 0; // in the table's order when armed
    QString Target;   // the path (Launch/Open) or the address (Open URL)
    QString Params;
    QString MailTo;
    QString MailSubject;
    QString MailBody;
    // The record itself, found again by its identity even when the table was sorted or edited meanwhile.
    quint64 RecordId = 0;
    // The event's lasting identity (EvUID), and the real moment this occurrence falls due (ms since 1970 UTC).
    QString Uid;
    qint64 DueUtc = 0;
    // False for an event that acts only on another machine: it is advanced here as there, but not performed.
    bool PerformsHere = true;
};
