// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/nudgel_application.h"

#include "app/error_box.h"
#include "app/hidden_focus_filter.h"
#include "edit/date_time_accessible.h"
#include "translations/language.h"

#include <exception>

using namespace Qt::StringLiterals;

NudgelApplication::NudgelApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(u"Nudgel"_s);
    // No display name: the platform would append it to every window's caption ("Calendar — Nudgel!"),
    // which the small tool windows cannot show.
    setApplicationVersion(u"4.1"_s);
    setDesktopFileName(u"nudgel"_s);
    setQuitOnLastWindowClosed(false);
    // Before any window is made: every text is read in the user's language from here on.
    Language::install(*this);
    // What screen readers are told: date and time fields read as text, hidden controls never take the focus.
    DateTimeAccessible::install();
    HiddenFocusFilter::install();
}

bool NudgelApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

void NudgelApplication::showException(const std::exception_ptr& error)
{
    QString text;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = tr("Unknown error");
    }
    ErrorBox::show(u"Nudgel!"_s, text);
}
