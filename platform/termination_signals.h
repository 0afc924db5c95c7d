// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the operating system's polite requests to end (SIGTERM, SIGINT, SIGHUP) into a Qt signal delivered on
// the user-interface thread, so the program can end as orderly as through its own Exit command.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // A request came in (possibly before anything was connected to terminateRequested).
    bool requested() const { return m_requested; }

signals:
    void terminateRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
    bool m_requested = false;
};
