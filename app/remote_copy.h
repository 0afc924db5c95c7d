// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>
#include <QVariantList>

#include <cstdio>
#include <functional>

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
    // Failed: the running copy (an older version) does not know the request, or it cannot be passed a pipe
    bool unknownRequest = false;
};

// How long a running copy may take to answer before a second start or a script gives up on it: on a machine busy
// with a build it can take seconds. After kPatienceMs the user is told that it is being waited for.
inline constexpr int kAnswerTimeoutMs = 10'000;
inline constexpr int kPatienceMs = 2000;

// `whileWaiting` is called once when no answer has come after `patienceMs`; the call then goes on waiting.
Reply call(const QString& method, const QVariantList& arguments = {}, int timeoutMs = kAnswerTimeoutMs,
           const std::function<void()>& whileWaiting = {}, int patienceMs = kPatienceMs);

// Asks for an answer written into a pipe (the pipe goes first, then `arguments`) and copies what comes through it to
// `out` as it comes. The call is given up on when nothing has come for `silenceMs`, however long it takes in all.
// Done: `text` is the request's own answer, once everything it wrote has been copied.
Reply callStreaming(const QString& method, const QVariantList& arguments, std::FILE* out,
                    const std::function<void()>& whileWaiting = {}, int silenceMs = kAnswerTimeoutMs,
                    int patienceMs = kPatienceMs);

// What a start or a script says on stderr while it waits for a slow running copy.
void tellWaiting();

} // namespace RemoteCopy
