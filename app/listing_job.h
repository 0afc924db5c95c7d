// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/event_record.h"
#include "platform/clock.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// The events' listing for a script on the bus, made on a thread of its own: a table of a million events takes
// seconds to list, which the program's thread must not spend. It is written into a pipe the script gave, a piece at
// a time as it is made (each piece taken within the bound of every stream), or handed over whole. `done` is called
// on the job's thread, which may answer on the bus from there; the job deletes itself afterwards. Ended early (the
// program ends), it stops writing and waits for its thread.
class ListingJob : public QObject
{
    Q_OBJECT
public:
    struct Listing
    {
        QList<EventRecord> records; // a copy shares the table's, and costs nothing until one of them changes
        LocalTime now;
        QString machine;
        bool json = false;
    };

    ListingJob(Listing listing, QObject* parent);
    ~ListingJob() override;

    // Writes the listing into `fd`, which the job closes; `done` gets why it stopped early, or nothing.
    void startInto(int fd, std::function<void(const QString& failure)> done);
    // `done` gets the whole listing.
    void startWhole(std::function<void(const QString& text)> done);

private:
    void run(std::function<void()> work);

    Listing m_listing;
    QThread* m_thread = nullptr;
    std::atomic<bool> m_cancelled{false};
};
