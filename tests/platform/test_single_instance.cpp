// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/single_instance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <utime.h>

using namespace Qt::StringLiterals;

namespace {
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed QVERIFY here returns only from this helper, and the calling test goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Lock files are judged partly by their age: these are made to look a minute old.
void age(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct utimbuf times
    {
    };
    // Both times are set to one minute ago.
    times.actime = times.modtime = time(nullptr) - 60;
    QCOMPARE(::utime(name.constData(), &times), 0);
}

qint64 endedProcess()
{
    QProcess p;
    p.start(u"true"_s, {});
    p.waitForFinished();
    // The id of a process that has already ended; if QProcess gives no id, a large fixed number is
    // used instead.
    return p.processId() ? p.processId() : 999'999;
}
} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondLockFailsWhileTheFirstIsHeld()
    {
        QTemporaryDir dir;
        auto first = SingleInstance::atPath(dir.filePath(u"L.lock"_s));
        auto second = SingleInstance::atPath(dir.filePath(u"L.lock"_s));
        // Both instances use one path in one process: the second must fail while the first holds
        // the lock.
        QVERIFY(first->tryAcquire());
        QVERIFY(!second->tryAcquire());
        // This very process holds it: a running copy, never taken over.
        const SingleInstance::Holder holder = second->holder();
        QVERIFY(holder.runningCopy);
        QCOMPARE(holder.pid, QCoreApplication::applicationPid());
        QVERIFY(!second->takeOver());
    }

    void staleOrForeignLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x01\xff garbage\n\n\n");
        // The pid of this very process, but recorded for another host, so it cannot be judged as
        // running here.
        QTest::newRow("other machine") << QByteArray::number(QCoreApplication::applicationPid()) +
                                              "\nnudgel\nelsewhere.example\n";
        QTest::newRow("ended copy") << QByteArray::number(endedProcess()) + "\nnudgel\n" + host + "\n";
        // Pid 1 is a running process, but the test expects it not to count as a running copy of
        // this program.
        QTest::newRow("another program") << "1\nnudgel\n" + host + "\n";
    }
    void staleOrForeignLockIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"L.lock"_s);
        writeFile(path, content);
        age(path);
        auto instance = SingleInstance::atPath(path);
        // The lock file's own rules already see some of them as stale; the rest are judged here.
        if (!instance->tryAcquire()) {
            const SingleInstance::Holder holder = instance->holder();
            QVERIFY2(!holder.runningCopy, qPrintable(holder.reason));
            QVERIFY(!holder.reason.isEmpty());
            QVERIFY(instance->takeOver());
        }
        // Now it is ours: another start finds a running copy.
        QVERIFY(SingleInstance::atPath(path)->holder().runningCopy);
    }

    void lockThatCannotBeRemovedIsNotTaken()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"L.lock"_s);
        // The lock path is a folder that is not empty, so it can be neither locked nor removed;
        // takeOver must fail and leave the folder.
        QVERIFY(QDir().mkpath(path + u"/inside"_s));
        auto instance = SingleInstance::atPath(path);
        QVERIFY(!instance->tryAcquire());
        QVERIFY(!instance->holder().runningCopy);
        QVERIFY(!instance->takeOver());
        QVERIFY(QFileInfo::exists(path + u"/inside"_s));
    }

    void freshEmptyLockIsACopyStarting()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"L.lock"_s);
        // Unlike the aged rows, this empty file is new, so it counts as a copy that is still
        // starting.
        writeFile(path, QByteArray());
        auto instance = SingleInstance::atPath(path);
        QVERIFY(instance->holder().runningCopy);
        QVERIFY(!instance->takeOver());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
