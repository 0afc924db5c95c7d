// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Starts the real program (headless) to check what only a whole process shows: one copy at a time, the
// exit code, and an orderly end on a termination signal.
#include "engine/event_file.h"
#include "settings/json_settings_store.h"
#include "settings/settings_io.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace TestSupport;

class TestProgramLifetime : public QObject
{
    Q_OBJECT

    QString m_binary = qEnvironmentVariable("NUDGEL_BINARY");
    QString m_settingsPath;

    // Starts a copy and waits until it has started up: it notes the moment it began watching its events.
    bool startFirst(QProcess& process, const QStringList& args = {})
    {
        const QString before = readJson(m_settingsPath).value(u"LastSeen").toString();
        process.start(m_binary, args);
        if (!process.waitForStarted(5000))
            return false;
        return QTest::qWaitFor(
            [&] {
                const QString seen = readJson(m_settingsPath).value(u"LastSeen").toString();
                return !seen.isEmpty() && seen != before;
            },
            10000);
    }

    static void stop(QProcess& process, int signal)
    {
        ::kill(static_cast<pid_t>(process.processId()), signal);
        process.waitForFinished(10000);
    }

private slots:
    void initTestCase() { QVERIFY2(QFileInfo(m_binary).isExecutable(), qPrintable(m_binary)); }

    void init()
    {
        m_settingsPath =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/nudgel/settings.json"_s;
        QFile::remove(m_settingsPath);
    }

    void secondCopyEndsAtOnceAndChangesNothing()
    {
        QProcess first;
        QVERIFY(startFirst(first));
        const QByteArray before = readBytes(m_settingsPath);
        const QDateTime modified = QFileInfo(m_settingsPath).lastModified();

        QProcess second;
        second.start(m_binary, {});
        QVERIFY(second.waitForFinished(5000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(readBytes(m_settingsPath), before);
        QCOMPARE(QFileInfo(m_settingsPath).lastModified(), modified);
        QCOMPARE(first.state(), QProcess::Running);
        stop(first, SIGTERM);
    }

    void lockOfACrashedCopyDoesNotBlock()
    {
        QProcess crashed;
        QVERIFY(startFirst(crashed));
        stop(crashed, SIGKILL);
        // The next copy shows that it runs by writing the settings anew.
        QFile::remove(m_settingsPath);
        QProcess next;
        QVERIFY(startFirst(next));
        QTest::qWait(300); // room for an end that must not come
        QCOMPARE(next.state(), QProcess::Running);
        stop(next, SIGTERM);
        QCOMPARE(next.exitCode(), 0);
    }

    void theMissedListSurvivesAKillAndARestart()
    {
        // The real clock: the program was last watching an hour ago, and a call fell due half an hour ago.
        const QDateTime now = QDateTime::currentDateTime();
        Settings settings;
        settings.LastSeen = now.addSecs(-3600).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s);
        JsonSettingsStore store(m_settingsPath);
        QVERIFY(SettingsIo::LoadSettings(settings, store, nullptr));
        const QDateTime due = now.addSecs(-1800);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nudgel"_s;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        QVERIFY(EventFile::write(folder + u"/nudgel.dat"_s,
                                 {simpleRecord(u"Call"_s, due.date(), due.time().msecsSinceStartOfDay())}));
        const QString list = folder + u"/missed.json"_s;

        QProcess first;
        first.start(m_binary, {});
        QVERIFY(first.waitForStarted(5000));
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(list); }, 10000));
        stop(first, SIGKILL);
        QVERIFY(readBytes(list).contains("\"Call\""));

        // Started again, it shows the list it had, and keeps it until the user deals with it.
        QProcess second;
        QVERIFY(startFirst(second));
        const QString lastSeen = settings.LastSeen;
        QVERIFY(
            QTest::qWaitFor([&] { return readJson(m_settingsPath).value(u"LastSeen").toString() != lastSeen; }, 10000));
        stop(second, SIGTERM);
        QVERIFY(readBytes(list).contains("\"Call\""));
    }

    void terminationEndsLikeExit_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("args");
        QTest::newRow("SIGTERM") << SIGTERM << QStringList();
        QTest::newRow("SIGINT, with a window command") << SIGINT << QStringList{u"--show-clock"_s};
        QTest::newRow("SIGHUP") << SIGHUP << QStringList();
    }
    void terminationEndsLikeExit()
    {
        QFETCH(int, signal);
        QFETCH(QStringList, args);
        QProcess process;
        QVERIFY(startFirst(process, args));
        // The end writes the clock settings: a value changed behind the program's back is written over.
        QJsonObject json = readJson(m_settingsPath);
        json.insert(u"ClockColor"_s, 777);
        json.insert(u"ClockLeft"_s, 777);
        writeJson(m_settingsPath, json);
        stop(process, signal);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject written = readJson(m_settingsPath);
        QCOMPARE(written.value(u"ClockColor").toInt(), 65280);
        // A clock that was shown has its own place (its first place on this screen), which replaces the value
        // written meanwhile; one that never was has none to write.
        const int left = written.value(u"ClockLeft").toInt(-1);
        if (args.contains(u"--show-clock"_s)) {
            QVERIFY(left >= 0);
            QVERIFY(left != 777);
        } else {
            QCOMPARE(left, 777);
        }
    }

    // Sound, network and keyring come in with their first use: a program that only waits has none of their
    // libraries mapped, nor any image-format plugin.
    void waitingProgramMapsOnlyWhatItUses()
    {
        QProcess process;
        QVERIFY(startFirst(process));
        QTest::qWait(500);
        QFile maps(u"/proc/%1/maps"_s.arg(process.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        stop(process, SIGTERM);
        QVERIFY(mapped.contains("libQt6Widgets"));
        for (const char* library : {"libQt6Multimedia", "libpulse", "libQt6Network", "libgssapi", "libproxy",
                                    "libqt6keychain", "libnudgel_", "/imageformats/", "libQt6Svg"})
            QVERIFY2(!mapped.contains(library), library);
    }

    void extremeNumbersStillEndOnSigterm_data() { addExtremeNumberRows(); }
    void extremeNumbersStillEndOnSigterm()
    {
        QFETCH(double, value);
        writeJson(m_settingsPath, everyNumberSetTo(value));
        QProcess process;
        // Running with every window up: the clock settings are written at the end.
        QVERIFY(startFirst(process));
        stop(process, SIGTERM);
        QCOMPARE(process.state(), QProcess::NotRunning);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        const QByteArray errors = process.readAllStandardError();
        QVERIFY2(!errors.contains("runtime error"), errors.constData()); // the sanitizer's word for overflow
        const QJsonObject saved = readJson(m_settingsPath);
        QVERIFY(saved.value(u"ClockFSize").toInt() >= 6 && saved.value(u"ClockFSize").toInt() <= 200);
    }

    void sigtermEndsTheProgramWhileAMessageBoxIsOpen()
    {
        // A settings folder that is a file: the start stops in the "Error in system registry" box.
        QDir(QFileInfo(m_settingsPath).absolutePath()).removeRecursively();
        writeBytes(QFileInfo(m_settingsPath).absolutePath(), "not a folder"_ba);
        const auto restore = qScopeGuard([&] { QFile::remove(QFileInfo(m_settingsPath).absolutePath()); });
        QProcess process;
        process.start(m_binary, {});
        QVERIFY(process.waitForStarted(5000));
        QTest::qWait(1500);
        QCOMPARE(process.state(), QProcess::Running); // the box waits for its OK
        stop(process, SIGTERM);
        QCOMPARE(process.state(), QProcess::NotRunning);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestProgramLifetime)
#include "test_program_lifetime.moc"
