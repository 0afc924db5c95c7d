// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/error_box.h"

#include <QMessageBox>

namespace ErrorBox {
namespace {
// Function-local static: made on the first call and shared by show and setHandler for the rest of
// the run.
Handler& handler()
{
    static Handler h;
    return h;
}
} // namespace

void show(const QString& caption, const QString& text)
{
    if (handler()) {
        handler()(caption, text);
        return;
    }
    // With no handler set, a modal box without a parent that waits for its OK.
    QMessageBox::critical(nullptr, caption, text);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}
} // namespace ErrorBox
