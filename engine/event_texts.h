// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QStringList>

class EventRecord;

// The words for shutdown kinds and for what an event does, shared by the editing windows and the engine's own lists.
namespace EventTexts {
// Indexed by EvShutType: "Shutdown", "Logoff", "Power off", "Reboot".
const QStringList& shutTypeNames();
// What the event does, in words: its type and, where it has one, what it acts on ("Open URL: https://...").
QString actionText(const EventRecord& record);
} // namespace EventTexts
