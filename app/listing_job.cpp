// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/listing_job.h"

#include "engine/calendar_import.h"
#include "engine/event_listing.h"
#include "platform/user_path.h"

#include <QThread>

#include <utility>

using namespace Qt::StringLiterals;

ListingJob::ListingJob(Listing listing, QObject* parent) : QObject(parent), m_listing(std::move(listing))
{
}

ListingJob::~ListingJob()
{
    // The flag is set first, so that a write blocked in writeToStream sees it and gives up. The
    // thread is then awaited before it is deleted, because its work uses this object.
    m_cancelled = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void ListingJob::run(std::function<void()> work)
{
    m_thread = QThread::create(std::move(work));
    // The thread's end queues the job's deletion on the job's own thread. The destructor then
    // finds the thread already finished.
    connect(m_thread, &QThread::finished, this, &QObject::deleteLater);
    m_thread->start(QThread::LowPriority);
}

void ListingJob::startInto(int fd, std::function<void(const QString& failure)> done)
{
    // Runs on the job's thread. Each piece goes to the pipe as soon as writeList makes it, and the
    // callback returns true only while the writes succeed.
    run([this, fd, done = std::move(done)] {
        QString failure;
        EventListing::writeList(m_listing.records, m_listing.now, m_listing.machine, m_listing.json,
                                [&](const QByteArray& piece) {
                                    // Each piece may wait at most the stream timeout, and the
                                    // cancel check lets the destructor end a blocked write.
                                    failure = UserPath::writeToStream(fd, piece, CalendarImport::kStreamTimeoutMs,
                                                                      [this] { return m_cancelled.load(); });
                                    return failure.isEmpty();
                                });
        // The pipe is closed before done runs, whether the writing failed or not.
        UserPath::closeStream(fd);
        done(failure);
    });
}

void ListingJob::startWhole(std::function<void(const QString& text)> done)
{
    run([this, done = std::move(done)] {
        const Listing& l = m_listing;
        // Builds the whole listing in memory, as JSON or as text depending on the json flag.
        done(l.json ? EventListing::listJson(l.records, l.now, l.machine)
                    : EventListing::listText(l.records, l.now, l.machine));
    });
}
