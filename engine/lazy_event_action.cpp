#include "engine/lazy_event_action.h"

#include <utility>

LazyEventAction::LazyEventAction(Maker maker, QObject* parent) : EventAction(parent), m_maker(std::move(maker))
{
}

void LazyEventAction::start(const ArmedEvent& event)
{
    if (m_maker) {
        m_action = std::exchange(m_maker, nullptr)(this);
        if (m_action)
            connect(m_action, &EventAction::finished, this, &EventAction::finished);
    }
    if (m_action) {
        m_action->start(event);
        return;
    }
    // From the event loop, as an action that talks to a server ends.
    QMetaObject::invokeMethod(this, &EventAction::finished, Qt::QueuedConnection);
}
