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

void EventFileSaver::write(const QString& path, QList<EventRecord> records, bool inBackground)
{
    Slot& slot = m_slots[path];
    if (slot.thread) {
        slot.waiting = std::move(records);
        return;
    }
    if (!inBackground) {
        const bool ok = EventFile::write(path, records);
        emit written(path, ok);
        return;
    }
    start(path, std::move(records));
}

void EventFileSaver::start(const QString& path, QList<EventRecord> records)
{
    auto result = std::make_shared<bool>(false);
    // The records are the thread's own copy: the table goes on changing meanwhile.
    QThread* thread =
        QThread::create([path, result, records = std::move(records)] { *result = EventFile::write(path, records); });
    m_slots[path].thread = thread;
    connect(thread, &QThread::finished, this, [this, path, thread, result] {
        threadDone(path, thread);
        emit written(path, *result);
    });
    thread->start(QThread::LowPriority);
}

void EventFileSaver::threadDone(const QString& path, QThread* thread)
{
    Slot& slot = m_slots[path];
    if (slot.thread != thread)
        return; // already collected by finish()
    slot.thread = nullptr;
    thread->deleteLater();
    if (slot.waiting) {
        QList<EventRecord> next = std::move(*slot.waiting);
        slot.waiting.reset();
        start(path, std::move(next));
    }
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
        }
        if (slot.waiting) {
            const QList<EventRecord> last = std::move(*slot.waiting);
            slot.waiting.reset();
            EventFile::write(p, last);
        }
    }
}

bool EventFileSaver::isBusy(const QString& path) const
{
    const auto it = m_slots.constFind(path);
    return it != m_slots.cend() && it->thread;
}
