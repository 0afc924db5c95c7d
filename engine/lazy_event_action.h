#pragma once

#include "engine/event_action.h"

#include <functional>

// An event action made when it is first started (its code may live in a plugin that is loaded then). Every
// start goes to the action made; when none could be made, the action ends at once, silently.
class LazyEventAction final : public EventAction
{
    Q_OBJECT
public:
    using Maker = std::function<EventAction*(QObject* parent)>;

    explicit LazyEventAction(Maker maker, QObject* parent = nullptr);
    void start(const ArmedEvent& event) override;

private:
    Maker m_maker;
    EventAction* m_action = nullptr;
};
