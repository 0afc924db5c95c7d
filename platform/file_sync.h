// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

// Replaces `target` by `source` in one step: readers see either the old or the new file, never a mix.
// The source's contents are flushed to the disk first, so a power cut after the rename keeps the new file.
bool replaceFileAtomically(const QString& source, const QString& target);
