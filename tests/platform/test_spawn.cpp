// Starting a program detached: its arguments arrive as they were given, nothing is left behind as a zombie,
// and a program that cannot be started says so.
#include "platform/spawn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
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

    void missingProgramFails() { QVERIFY(!spawnDetached(u"/no/such/program"_s, {})); }
};

QTEST_GUILESS_MAIN(TestSpawn)
#include "test_spawn.moc"
