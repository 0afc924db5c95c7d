#pragma once

#include <QString>
#include <QVariantList>

// The client side of the running copy's bus interface, used by a second start and by the script commands.
namespace RemoteCopy {

enum class Outcome
{
    Done,       // the running copy took the request; `text` holds its answer
    NoBus,      // there is no session bus to ask on
    NotRunning, // nobody owns the program's name on the bus
    NoAnswer,   // the owner did not answer in time
    Failed,     // any other error; `text` holds it
};

struct Reply
{
    Outcome outcome = Outcome::Failed;
    QString text;
};

// How long a running copy may take to answer before a second start gives up on it.
inline constexpr int kAnswerTimeoutMs = 2000;

Reply call(const QString& method, const QVariantList& arguments = {}, int timeoutMs = kAnswerTimeoutMs);

} // namespace RemoteCopy
