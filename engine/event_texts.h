// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QStringList>

class EventRecord;

// The words for shutdown kinds and for what an event does, shared by the editing windows and the engine's own lists.
namespace EventTexts {
// Indexed by EvShutType: "Shutdown", "Logoff", "Power off", "Reboot", in English (as the performance record keeps
// them); shownShutTypeNames() has them in the user's language, for the windows.
const QStringList& shutTypeNames();
QStringList shownShutTypeNames();
// The event types' names in the user's language, in type order.
QStringList shownTypeNames();
// What the event does, in words: its type and, where it has one, what it acts on ("Open URL: https://..."). In
// English for the performance record; shownActionText() in the user's language, for the windows.
QString actionText(const EventRecord& record);
QString shownActionText(const EventRecord& record);
} // namespace EventTexts
