#pragma once

#include <QObject>

struct ArmedEvent;

// An event action that ends some time after it starts (it talks to a server). The firing starts it and finishes
// the event's record when the action says it has ended; the program goes on meanwhile.
class EventAction : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts the action for the event. Must end with exactly one finished(), also on any failure.
    virtual void start(const ArmedEvent& event) = 0;

signals:
    void finished();
};
