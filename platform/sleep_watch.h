// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QObject>

#include <memory>

// Tells when the machine is about to sleep and when it has woken up again.
class SleepWatch : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void aboutToSleep();
    void resumed();
};

// The watch of the system the program runs on (one that never reports where the system tells nothing).
std::unique_ptr<SleepWatch> createSleepWatch();
