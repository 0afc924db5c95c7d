#pragma once

#include <QString>

#include <functional>

class Clock;

// Tells the user that the settings could not be saved, as a line for the notification window at most once an
// hour: a full disk fails every save until someone makes room. (The store itself says so on stderr each time.)
class SaveFailureNotice
{
public:
    // Shows the line; false when it could not be shown yet (the window is not there), so it is tried again.
    using Post = std::function<bool(const QString& line)>;

    SaveFailureNotice(const Clock& clock, Post post);

    void report(const QString& reason);

private:
    const Clock& m_clock;
    Post m_post;
    qint64 m_lastPostMs = 0;
    bool m_posted = false;
};
