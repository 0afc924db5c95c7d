// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QObject>
#include <QString>

struct ArmedEvent;

// The action of one performance of an event that ends some time after it starts (it talks to a server). The
// firing starts it and goes on; the performance record gets its outcome when it ends, and the action goes then.
class EventAction : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts the action for the event. Must end with exactly one finished(), also on any failure, and never
    // before start() has returned.
    virtual void start(const ArmedEvent& event) = 0;

signals:
    // `ok` false when the action failed; `text` says what happened, in words.
    void finished(bool ok, const QString& text);
};
