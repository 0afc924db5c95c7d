// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Two machines keep their events in step through real calendar servers (Radicale over TLS with a password,
// Xandikos over plain HTTP on loopback), and a third, independent client (python3-caldav) reads the same
// collection.
#include "settings/json_settings_store.h"
#include "settings/settings_io.h"
#include "engine/event_file.h"
#include "engine/event_origin.h"
#include "tests/net/caldav_home.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
const QString kMachineA = u"machine-a"_s;
const QString kMachineB = u"machine-b"_s;

EventRecord makeEvent(const QString& name, int type, QDate date, int hour)
{
    EventRecord r = simpleRecord(name, date, hour * 3'600'000);
    r.setNumber(EvField::EvType, type);
    return r;
}

// The summaries of the collection's events as python3-caldav reads them.
QStringList readByPython(const QString& url, const QString& user, const QString& password, const QString& ca)
{
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {u"-c"_s, uR"(
import sys, caldav
url, user, password, ca = sys.argv[1:5]
client = caldav.DAVClient(url, username=user or None, password=password or None, ssl_verify_cert=ca or True)
for e in caldav.Calendar(client=client, url=url).events():
    print(e.vobject_instance.vevent.summary.value)
)"_s,
                                         url, user, password, ca});
    if (!python.waitForFinished(60'000) || python.exitCode() != 0)
        return {u"python3-caldav failed: "_s + QString::fromUtf8(python.readAllStandardError())};
    QStringList names = QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    names.sort();
    return names;
}
} // namespace

class TestCalDavPeer : public QObject
{
    Q_OBJECT
    QDate m_day = QDate::currentDate().addDays(3);

private slots:
    void twoMachines_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("radicale") << u"RADICALE"_s;
        QTest::newRow("xandikos") << u"XANDIKOS"_s;
    }
    void twoMachines()
    {
        QFETCH(QString, server);
        const QString url = qEnvironmentVariable(qPrintable(server + u"_URL"_s));
        QVERIFY2(!url.isEmpty(), "the peer is not running");
        // Each server gets a fresh collection of its own per row: the path differs by server.
        QTemporaryDir dir;
        CalDavHome a(dir.filePath(u"a"_s), kMachineA, url);
        CalDavHome b(dir.filePath(u"b"_s), kMachineB, url);
        for (CalDavHome* h : {&a, &b}) {
            h->settings.CalDavUser = qEnvironmentVariable(qPrintable(server + u"_USER"_s));
            h->settings.CalDavPas = qEnvironmentVariable(qPrintable(server + u"_PASSWORD"_s));
            h->settings.CAFile = qEnvironmentVariable(qPrintable(server + u"_CA"_s));
        }

        // Made on A: a reminder for every machine, a program start for A alone, a daily pill.
        a.add(makeEvent(u"Tea"_s, EvNotification, m_day, 10));
        a.add(makeEvent(u"Backup"_s, EvLaunch, m_day, 11));
        EventRecord pill = makeEvent(u"Pill"_s, EvNotification, m_day, 8);
        pill.setFlag(EvField::EvRec, true);
        pill.setNumber(EvField::EvRecDays, 1);
        a.add(pill);
        CalendarSyncRunner::Outcome o = a.sync();
        QVERIFY2(o.ok, qPrintable(o.message));
        o = b.sync();
        QVERIFY2(o.ok, qPrintable(o.message));
        QCOMPARE(b.names(), (QStringList{u"Backup"_s, u"Pill"_s, u"Tea"_s}));
        QCOMPARE(b.find(u"Tea"_s)->text(EvField::EvUID), a.find(u"Tea"_s)->text(EvField::EvUID));
        // The program start stays A's: B holds it but never performs it.
        QVERIFY(!EventOrigin::performsHere(*b.find(u"Backup"_s), kMachineB));
        QVERIFY(EventOrigin::performsHere(*b.find(u"Tea"_s), kMachineB));

        // Nothing changed: a sync lists and fetches nothing more.
        o = b.sync();
        QVERIFY2(o.ok && o.localChanges == 0, qPrintable(o.message));
        QVERIFY2(o.requests <= 2, qPrintable(QString::number(o.requests)));

        // An edit on B reaches A.
        b.change(u"Tea"_s, [](EventRecord& r) { r.setText(EvField::EvName, u"Tea time"_s); });
        QVERIFY(b.sync().ok);
        QVERIFY(a.sync().ok);
        QVERIFY(a.find(u"Tea time"_s));

        // The pill fires on both: each advances its own copy alike, which is no conflict.
        for (CalDavHome* h : {&a, &b})
            h->change(u"Pill"_s, [this](EventRecord& r) { r.setDate(EvField::EvDate, m_day.addDays(1)); });
        QVERIFY(a.sync().ok);
        o = b.sync();
        QVERIFY2(o.ok, qPrintable(o.message));
        QVERIFY(o.report.isEmpty());
        QCOMPARE(b.names(), (QStringList{u"Backup"_s, u"Pill"_s, u"Tea time"_s}));
        QCOMPARE(b.find(u"Pill"_s)->date(EvField::EvDate), m_day.addDays(1));

        // Both rename it differently: the server's (A's, synced first) wins, B keeps its own as an inactive copy.
        a.change(u"Pill"_s, [](EventRecord& r) { r.setText(EvField::EvName, u"Pill A"_s); });
        b.change(u"Pill"_s, [](EventRecord& r) { r.setText(EvField::EvName, u"Pill B"_s); });
        QVERIFY(a.sync().ok);
        o = b.sync();
        QVERIFY2(o.ok, qPrintable(o.message));
        QCOMPARE(b.names(), (QStringList{u"Backup"_s, u"Pill A"_s, u"Pill B (conflict)"_s, u"Tea time"_s}));
        QVERIFY(b.find(u"Pill B (conflict)"_s)->flag(EvField::EvInactive));
        QVERIFY(!b.find(u"Pill A"_s)->flag(EvField::EvInactive));

        // A deletion on A goes everywhere; the copy B kept goes to the server and on to A.
        a.remove(u"Tea time"_s);
        QVERIFY(a.sync().ok);
        QVERIFY(b.sync().ok);
        QVERIFY(!b.find(u"Tea time"_s));
        QVERIFY(a.sync().ok);
        QCOMPARE(a.names(), b.names());

        // The same collection, read by another client.
        QCOMPARE(readByPython(url, a.settings.CalDavUser, a.settings.CalDavPas, a.settings.CAFile), a.names());

        // Both files hold the outcome: a restart (a new home on the same folder) sees no change to make.
        CalDavHome again(dir.filePath(u"b"_s), kMachineB, url);
        again.settings = b.settings;
        b.store.finishSaves();
        again.store.LoadEventFile();
        QCOMPARE(again.names(), b.names());
        o = again.sync();
        QVERIFY2(o.ok && o.localChanges == 0, qPrintable(o.message));
    }

    // `nudgel --sync` without a running copy: the program's own home, its plugin, its exit code. Events written
    // without UIDs (a file from before them) keep the UIDs of their first read: a second sync sends nothing.
    void commandLineSync()
    {
        const QString url = qEnvironmentVariable("RADICALE_URL");
        QVERIFY(!url.isEmpty());
        Settings s;
        JsonSettingsStore store(JsonSettingsStore::defaultPath());
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        s.CalDavUrl = url;
        s.CalDavUser = qEnvironmentVariable("RADICALE_USER");
        s.CalDavPas = u"wrong"_s;
        s.CAFile = qEnvironmentVariable("RADICALE_CA");
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        QDir().mkpath(EventStore::defaultFolder());
        const QString events = EventStore::defaultFolder() + u"/nudgel.dat"_s;
        QVERIFY(EventFile::write(events, {makeEvent(u"From the command line"_s, EvNotification, m_day, 9),
                                          makeEvent(u"Without a UID"_s, EvNotification, m_day, 10)}));

        struct Outcome
        {
            int code;
            QString out;
            QString err;
        };
        const auto run = [] {
            QProcess nudgel;
            nudgel.start(qEnvironmentVariable("NUDGEL_BINARY"), {u"--sync"_s});
            nudgel.waitForFinished(120'000);
            return Outcome{nudgel.exitCode(), QString::fromUtf8(nudgel.readAllStandardOutput()),
                           QString::fromUtf8(nudgel.readAllStandardError())};
        };
        // The UIDs of the two events here (the collection also holds what the other tests left there).
        const auto uids = [&events] {
            QStringList out;
            for (const EventRecord& r : EventFile::read(events).records) {
                if (r.text(EvField::EvName) == u"From the command line"_s ||
                    r.text(EvField::EvName) == u"Without a UID"_s)
                    out << r.text(EvField::EvUID);
            }
            return out;
        };
        Outcome o = run();
        QCOMPARE(o.code, 1);
        QVERIFY2(o.err.contains(u"(401)"_s), qPrintable(o.err));

        s.CalDavPas = qEnvironmentVariable("RADICALE_PASSWORD");
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        o = run();
        QVERIFY2(o.code == 0 && o.out.contains(u"2 sent"_s), qPrintable(o.out + o.err));
        const QStringList first = uids();
        QCOMPARE(first.size(), 2);
        QVERIFY(!first.contains(QString()));
        o = run();
        QVERIFY2(o.code == 0 && o.out.contains(u"0 changed here, 0 sent"_s), qPrintable(o.out + o.err));
        QCOMPARE(uids(), first);
        const QStringList names = readByPython(url, s.CalDavUser, s.CalDavPas, s.CAFile);
        QCOMPARE(names.count(u"From the command line"_s), 1);
        QCOMPARE(names.count(u"Without a UID"_s), 1);
    }
};

QTEST_GUILESS_MAIN(TestCalDavPeer)
#include "test_caldav_peer.moc"
