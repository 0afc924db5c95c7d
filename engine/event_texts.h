#pragma once

#include <QStringList>

class EventRecord;

// The words for event types and shutdown kinds, shared by the editing windows and the engine's own lists.
namespace EventTexts {
// Indexed by EvType: "Notification", "Launch/Open", ...
const QStringList& typeNames();
// Indexed by EvShutType: "Shutdown", "Logoff", "Power off", "Reboot".
const QStringList& shutTypeNames();
// What the event does, in words: its type and, where it has one, what it acts on ("Open URL: https://...").
QString actionText(const EventRecord& record);
} // namespace EventTexts
