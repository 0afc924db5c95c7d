// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The floor for a window shown at a given second: a minimal Qt program with one hidden list window made ready at
// start, shown (and the line added) when the wall clock reaches the second given as its argument (seconds since
// the epoch). measure_resident.sh compares Nudgel's notification window with it.
#include <QApplication>
#include <QDateTime>
#include <QListWidget>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const qint64 dueMs = QByteArray(argv[1]).toLongLong() * 1000;
    QListWidget window;
    window.setWindowTitle(QStringLiteral("Notifications"));
    window.setFixedSize(442, 173);
    window.winId(); // the native window made ahead, not shown
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &window, [&window] {
        window.addItem(QStringLiteral("bench"));
        window.show();
        QGuiApplication::sync();
    });
    timer.start(int(std::max<qint64>(0, dueMs - QDateTime::currentMSecsSinceEpoch())));
    return app.exec();
}
