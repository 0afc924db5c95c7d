// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QApplication>

// The application object. A handler that throws does not end the program: the error is shown in a box and
// the program goes on with the next event.
class NudgelApplication : public QApplication
{
    Q_OBJECT
public:
    NudgelApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    static void showException(const std::exception_ptr& error);
};
