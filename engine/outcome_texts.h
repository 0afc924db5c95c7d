// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "engine/performance_record.h"

#include <QString>

// The performance record's outcomes in the user's language, for the windows. The record itself, `--history` and
// the exported file keep them in English, as other programs read them; here they are translated as they are shown.
namespace OutcomeTexts {
// The kind of an outcome in words: "performed", "missed", "running" (an action that began and has not ended).
QString kindText(PerformanceKind kind);
// A stored outcome text in the user's language when the program wrote it ("shown", "exit code 3", "refused: the
// system said no", "started (process 12), exit code 3"); a text it does not know (a server's answer, a file name)
// is shown as stored.
QString detailText(const QString& stored);
// "performed late: shown", "missed (3 times)": a kind and a detail, an outcome and its count.
QString joined(const QString& kind, const QString& detail);
QString times(const QString& outcome, int count);
} // namespace OutcomeTexts
