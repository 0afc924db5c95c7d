// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Systems without POSIX signals: the program ends through its own Exit command and the session's end only.
#include "platform/termination_signals.h"

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
}

TerminationSignals::~TerminationSignals() = default;
