// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

#include <functional>

class Clock;

// Tells the user that the settings (or the events) could not be saved, as a line for the notification window at
// most once an hour: a full disk fails every save until someone makes room. (The store itself logs it
// each time.)
class SaveFailureNotice
{
public:
    // Shows the line; false when it could not be shown yet (the window is not there), so it is tried again.
    using Post = std::function<bool(const QString& line)>;

    // `what` begins the line ("Cannot save settings: ").
    SaveFailureNotice(const Clock& clock, Post post, QString what = QStringLiteral("Cannot save settings: "));

    void report(const QString& reason);

private:
    const Clock& m_clock;
    Post m_post;
    QString m_what;
    qint64 m_lastPostMs = 0;
    bool m_posted = false;
};
