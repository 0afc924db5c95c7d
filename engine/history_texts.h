// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/performance_record.h"

#include <QList>
#include <QString>

// The performance record in words, as the History window, `nudgel --history` and the exported file tell it.
namespace HistoryTexts {
// The real moment an entry is listed at: when its action began, or, for an occurrence that was not performed
// (missed, dismissed), when it fell due.
qint64 whenMs(const Performance& entry);
// That moment in local time, as scripts read it: "2026-12-16 08:00:03".
QString whenIso(const Performance& entry);
// That moment in the user's short date and long time format.
QString whenLocal(const Performance& entry);
// How an outcome is worded: in English as stored (for scripts and files), or in the user's language (windows).
enum class Wording
{
    Stored,
    Shown,
};
// What happened, in words: "exit code 3", "failed: 550 recipient unknown", "missed (3 times)", "running".
QString outcomeText(const Performance& entry, Wording wording = Wording::Stored);
// One line per entry, newest first as given: when, the event's name, its action, what happened, tab-separated.
QString listText(const QList<Performance>& entries);
// One JSON array, an object per entry.
QString listJson(const QList<Performance>& entries);
// A CSV file (RFC 4180: a header row, fields quoted where they must be, CRLF line ends).
QString csv(const QList<Performance>& entries);
} // namespace HistoryTexts
