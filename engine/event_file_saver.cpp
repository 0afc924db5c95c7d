// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_file_saver.h"

#include "engine/event_file.h"

#include <QThread>

#include <memory>

EventFileSaver::EventFileSaver(QObject* parent) : QObject(parent)
{
}

EventFileSaver::~EventFileSaver()
{
    m_destroying = true;
    finish();
}

void EventFileSaver::write(const QString& path, QList<EventRecord> records, bool inBackground, Done done)
{
    Slot& slot = m_slots[path];
    if (slot.thread) {
        slot.waiting = std::move(records);
        if (done)
            slot.waitingDone.append(std::move(done));
        return;
    }
    if (!inBackground) {
        QString failure;
        const bool ok = EventFile::write(path, records, EventFile::kBusyWaitMs, &failure);
        if (done)
            done(ok, failure);
        emit written(path, ok, failure);
        return;
    }
    start(path, std::move(records), done ? QList<Done>{std::move(done)} : QList<Done>{});
}

void EventFileSaver::start(const QString& path, QList<EventRecord> records, QList<Done> done)
{
    auto result = std::make_shared<Outcome>();
    // The records are the thread's own copy: the table goes on changing meanwhile.
    QThread* thread = QThread::create([path, result, records = std::move(records)] {
        result->ok = EventFile::write(path, records, EventFile::kBusyWaitMs, &result->failure);
    });
    Slot& slot = m_slots[path];
    slot.thread = thread;
    slot.outcome = result;
    slot.running = std::move(done);
    // The report comes even when finish() collected the thread first (and told those waiting for it).
    connect(thread, &QThread::finished, this, [this, path, thread, result] {
        threadDone(path, thread);
        emit written(path, result->ok, result->failure);
    });
    thread->start(QThread::LowPriority);
}

void EventFileSaver::threadDone(const QString& path, QThread* thread)
{
    Slot& slot = m_slots[path];
    if (slot.thread != thread)
        return; // already collected by finish(), which told those waiting for it
    slot.thread = nullptr;
    thread->deleteLater();
    const Outcome outcome = *std::exchange(slot.outcome, {});
    const QList<Done> done = std::exchange(slot.running, {});
    if (slot.waiting) {
        QList<EventRecord> next = std::move(*slot.waiting);
        slot.waiting.reset();
        start(path, std::move(next), std::exchange(slot.waitingDone, {}));
    }
    for (const Done& d : done)
        d(outcome.ok, outcome.failure);
}

void EventFileSaver::finish(const QString& path)
{
    const QStringList paths = path.isEmpty() ? m_slots.keys() : QStringList{path};
    for (const QString& p : paths) {
        Slot& slot = m_slots[p];
        if (QThread* thread = slot.thread) {
            thread->wait();
            slot.thread = nullptr;
            // A queued report of this thread may still be on its way and compares the pointer, so the object
            // lives until the event loop runs again; at the end nothing is on its way any more.
            if (m_destroying)
                delete thread;
            else
                thread->deleteLater();
            const Outcome outcome = *std::exchange(slot.outcome, {});
            const QList<Done> done = std::exchange(slot.running, {});
            for (const Done& d : done)
                d(outcome.ok, outcome.failure);
        }
        if (slot.waiting) {
            const QList<EventRecord> last = std::move(*slot.waiting);
            slot.waiting.reset();
            QString failure;
            const bool ok = EventFile::write(p, last, EventFile::kBusyWaitMs, &failure);
            const QList<Done> done = std::exchange(slot.waitingDone, {});
            for (const Done& d : done)
                d(ok, failure);
        }
    }
}

bool EventFileSaver::isBusy(const QString& path) const
{
    const auto it = m_slots.constFind(path);
    return it != m_slots.cend() && it->thread;
}
