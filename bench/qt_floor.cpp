// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The floor for a Qt 6 tray program, measured beside Nudgel by measure_resident.sh: an icon with a one-item menu
// and nothing else.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("qtfloor"));
    app.setQuitOnLastWindowClosed(false);
    QPixmap pix(22, 22);
    pix.fill(Qt::darkGreen);
    QSystemTrayIcon tray{QIcon(pix)};
    QMenu menu;
    menu.addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    tray.setContextMenu(&menu);
    tray.show();
    return app.exec();
}
