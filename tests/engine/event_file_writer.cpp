// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Saves two different tables to one event file, one after the other, until it is killed. The event file test
// kills it at random moments and checks that the file always holds one whole table.
#include "engine/event_file.h"
#include "tests/support/test_support.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    QList<EventRecord> tables[2];
    for (int i = 0; i < count; ++i) {
        tables[0].append(TestSupport::fullRecord(i));
        tables[1].append(TestSupport::fullRecord(i + 1));
    }
    for (int round = 0;; ++round) {
        if (!EventFile::write(path, tables[round % 2]))
            return 1;
        if (round == 0) {
            QFile ready(path + QStringLiteral(".ready"));
            ready.open(QIODevice::WriteOnly);
        }
    }
}
