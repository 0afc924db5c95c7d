// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Starting a program detached: its arguments arrive as they were given, nothing is left behind as a zombie,
// and a program that cannot be started says so.
#include "platform/spawn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/wait.h>

using namespace Qt::StringLiterals;

class TestSpawn : public QObject
{
    Q_OBJECT

    static bool noChildLeft()
    {
        siginfo_t info{};
        return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
    }

private slots:
    void argumentsArriveUnchangedAndTheChildIsReaped()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(u"args"_s);
        const QStringList args{u"-c"_s, u"printf '%s|' \"$@\" > \"$0\""_s, out, u"two words"_s, u"*"_s, u"\"q\""_s,
                               u"ä"_s};
        QVERIFY(spawnDetached(u"/bin/sh"_s, args));
        QTRY_VERIFY(QFile::exists(out) && QFile(out).size() > 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), u"two words|*|\"q\"|ä|"_s);
        // Reaped once it ended: no child of ours is left, running or a zombie (looked at without reaping).
        QTRY_VERIFY(noChildLeft());
    }

    void missingProgramFails()
    {
        QVERIFY(!spawnDetached(u"/no/such/program"_s, {}));
        const Spawned spawned = spawnWatched(u"/no/such/program"_s, {}, {}, 60'000, {});
        QVERIFY(!spawned.started());
        QCOMPARE(spawned.problem, QString::fromLocal8Bit(std::strerror(ENOENT)));
    }

    // A watched program's end is told in words; one that outlives the watch is not told at all.
    void endOfAWatchedProgram_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("watchMs");
        QTest::addColumn<bool>("told");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("exit 0") << u"exit 0"_s << 60'000 << true << true << u"exit code 0"_s;
        QTest::newRow("exit 3") << u"exit 3"_s << 60'000 << true << false << u"exit code 3"_s;
        QTest::newRow("killed") << u"kill -9 $$"_s << 60'000 << true << false
                                << u"ended by signal 9 ("_s + QString::fromLocal8Bit(::strsignal(9)) + u')';
        QTest::newRow("beyond the watch") << u"sleep 0.3; exit 3"_s << 0 << false << false << QString();
    }
    void endOfAWatchedProgram()
    {
        QFETCH(QString, script);
        QFETCH(int, watchMs);
        QFETCH(bool, told);
        std::optional<std::pair<bool, QString>> end;
        const Spawned spawned =
            spawnWatched(u"/bin/sh"_s, {u"-c"_s, script}, {}, watchMs, [&end](bool ok, const QString& text) {
                end = {ok, text};
            });
        QVERIFY(spawned.pid > 0);
        QTRY_VERIFY(noChildLeft());
        QCoreApplication::processEvents(); // the end is told from the event loop, once it was reaped
        QCOMPARE(end.has_value(), told);
        if (told) {
            QTEST(end->first, "ok");
            QTEST(end->second, "text");
        }
    }
};

QTEST_GUILESS_MAIN(TestSpawn)
#include "test_spawn.moc"
