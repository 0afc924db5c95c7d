// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

#include <functional>

// The program's error boxes. Tests replace the box by a recorder, so nothing waits for a click.
namespace ErrorBox {
using Handler = std::function<void(const QString& caption, const QString& text)>;

void show(const QString& caption, const QString& text);
// Replaces the box; an empty handler brings the real box back.
void setHandler(Handler handler);
} // namespace ErrorBox
