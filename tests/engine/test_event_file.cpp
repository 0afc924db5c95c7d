// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/settings.h"
#include "engine/event_file.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
// Runs SQL on a file the way a user with the sqlite3 tool would.
void execSql(const QString& path, const QStringList& statements)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"hand"_s);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            QVERIFY2(q.exec(s), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(u"hand"_s);
}

const QString kCreate =
    u"CREATE TABLE events (EvName TEXT, EvDate TEXT, EvTime TEXT, EvType INTEGER, EvShutType INTEGER, "
    "EvPath TEXT, EvParam TEXT, EvURL TEXT, EvMMAddress TEXT, EvMMSubj TEXT, EvCS TEXT, EvIntBTime TEXT, "
    "EvIntETime TEXT, EvInterval INTEGER, EvInactive INTEGER, EvRec INTEGER, EvRecDays INTEGER, EvRecHours INTEGER, "
    "EvRecMinutes INTEGER, EvRecMonths INTEGER, EvDelete INTEGER, EvMMBody TEXT, EVRecUseFinDate INTEGER, "
    "EvRecFinDate TEXT)"_s;
} // namespace

class TestEventFile : public QObject
{
    Q_OBJECT

    QString m_folder;
    QString m_path;

private slots:
    void init()
    {
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/nudgel"_s;
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        m_path = m_folder + u"/nudgel.dat"_s;
    }

    void roundTripKeepsEveryFieldAndEveryNull()
    {
        QList<EventRecord> records;
        for (int i = 0; i < 20; ++i)
            records.append(fullRecord(i));
        records.append(EventRecord()); // all empty
        EventRecord partial = simpleRecord(u"only three"_s, QDate(2026, 2, 28), 0);
        partial.setFlag(EvField::EvRec, false); // false is not empty
        records.insert(3, partial);
        QVERIFY(EventFile::write(m_path, records));
        const EventFile::LoadResult back = EventFile::read(m_path);
        QCOMPARE(back.status, EventFile::LoadStatus::Loaded);
        QCOMPARE(back.records.size(), records.size());
        for (int i = 0; i < records.size(); ++i)
            QVERIFY2(back.records[i] == records[i], qPrintable(QString::number(i)));
        QVERIFY(back.records[3].isNull(EvField::EvTime) == false);
        QVERIFY(!back.records[3].isNull(EvField::EvRec));
        QVERIFY(back.records[3].isNull(EvField::EvDelete));
        QCOMPARE(QFile::permissions(m_path) & (QFileDevice::ReadOther | QFileDevice::WriteOther), 0);
    }

    void storedFormatIsPlainSql()
    {
        EventRecord r = simpleRecord(u"Tea"_s, QDate(2026, 5, 9), 16 * 3'600'000 + 5);
        r.setFlag(EvField::EvDelete, true);
        QVERIFY(EventFile::write(m_path, {r}));
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s);
        db.setDatabaseName(m_path);
        QVERIFY(db.open());
        {
            QSqlQuery q(u"SELECT EvName, EvDate, EvTime, EvDelete, EvType, typeof(EvType), EvRecFinDate FROM events"_s,
                        db);
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toString(), u"Tea"_s);
            QCOMPARE(q.value(1).toString(), u"2026-05-09"_s);
            QCOMPARE(q.value(2).toString(), u"16:00:00.005"_s);
            QCOMPARE(q.value(3).toInt(), 1);
            QVERIFY(q.value(4).isNull());
            QCOMPARE(q.value(5).toString(), u"null"_s);
            QVERIFY(q.value(6).isNull());
            QSqlQuery cols(u"PRAGMA table_info(events)"_s, db);
            QStringList names;
            while (cols.next())
                names << cols.value(1).toString();
            QCOMPARE(names.size(), kEvFieldCount);
            QCOMPARE(names.mid(24),
                     (QStringList{u"EvUID"_s, u"EvHost"_s, u"EvLate"_s, u"EvRepeatMin"_s, u"EvVolume"_s, u"EvWake"_s}));
            QCOMPARE(names.first(), u"EvName"_s);
            QCOMPARE(names[22], u"EVRecUseFinDate"_s);
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"check"_s);
    }

    // The scripts that write events by hand (tests/e2e, bench/) start from the program's own table.
    void scriptsMakeTheProgramsTable()
    {
        const auto columns = [](const QString& path) {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"columns"_s);
            db.setDatabaseName(path);
            QStringList out;
            if (db.open()) {
                QSqlQuery cols(u"PRAGMA table_info(events)"_s, db);
                while (cols.next())
                    out << cols.value(1).toString() + u' ' + cols.value(2).toString();
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(u"columns"_s);
            return out;
        };
        QVERIFY(EventFile::write(m_path, {}));
        const QString script = m_path + u".script"_s;
        QCOMPARE(QProcess::execute(qEnvironmentVariable("NEW_EVENT_FILE"), {script}), 0);
        QCOMPARE(columns(script), columns(m_path));
        QCOMPARE(columns(m_path).size(), kEvFieldCount);
    }

    void handWrittenFileIsRead()
    {
        execSql(m_path, {kCreate,
                         u"INSERT INTO events (EvName, EvDate, EvTime, EvType, EvRec, EvRecDays, EVRecUseFinDate) "
                         "VALUES ('Dentist', '2026-07-01', '09:30', 0, 1, 7, 1)"_s,
                         u"INSERT INTO events (EvName, EvDate, EvType, EvRecDays, EvRecMonths) "
                         "VALUES ('" +
                             QString(100'000, u'x') + u"', 'not a date', 9, -4, 99999999999)"_s,
                         u"INSERT INTO events (EvName, EvTime) VALUES (NULL, '25:99:00')"_s});
        const EventFile::LoadResult back = EventFile::read(m_path);
        QCOMPARE(back.status, EventFile::LoadStatus::Loaded);
        QCOMPARE(back.records.size(), 3);
        const EventRecord& a = back.records[0];
        QCOMPARE(a.text(EvField::EvName), u"Dentist"_s);
        QCOMPARE(a.date(EvField::EvDate), QDate(2026, 7, 1));
        QCOMPARE(a.time(EvField::EvTime), 9 * 3'600'000 + 30 * 60'000);
        QCOMPARE(a.flag(EvField::EVRecUseFinDate), true);
        QVERIFY(a.isNull(EvField::EvRecFinDate));
        const EventRecord& b = back.records[1];
        QCOMPARE(b.text(EvField::EvName).size(), 256);
        QVERIFY(b.isNull(EvField::EvDate));
        QCOMPARE(b.number(EvField::EvType), 9);
        QCOMPARE(b.number(EvField::EvRecDays), -4);
        QCOMPARE(b.number(EvField::EvRecMonths), std::numeric_limits<qint32>::max());
        QVERIFY(back.records[2].isNull(EvField::EvTime));
    }

    void missingFileLeavesTheTableAlone()
    {
        QCOMPARE(EventFile::read(m_path).status, EventFile::LoadStatus::Missing);
        EvTable table;
        EventStore store(table, m_folder);
        store.LoadEventFile();
        QVERIFY(table.isEmpty());
        QVERIFY(QDir(m_folder).entryList(QDir::Files).isEmpty());
    }

    // A file of the older 24-column layout reads; each event gets a lasting identity, saved with the read itself
    // (a program that only reads and syncs must not make new ones each time), which then stays the same through
    // saving, the backup and its reading; a new event made later, or a row another program adds, gets its own.
    void olderFileGetsLastingIdentities()
    {
        execSql(m_path, {kCreate, u"INSERT INTO events (EvName, EvDate) VALUES ('Tea', '2026-05-09')"_s,
                         u"INSERT INTO events (EvName, EvDate) VALUES ('Gym', '2026-05-10')"_s});
        EvTable table;
        EventStore store(table, m_folder);
        store.LoadEventFile();
        QCOMPARE(table.recordCount(), 2);
        const QString tea = table.storedRecords()[0].text(EvField::EvUID);
        const QString gym = table.storedRecords()[1].text(EvField::EvUID);
        QVERIFY(!QUuid::fromString(tea).isNull());
        QVERIFY(tea != gym);
        // The columns it lacks read as what every event did before they came: never late, one sound at full
        // volume, no waking.
        const EventRecord& old = table.storedRecords()[0];
        QCOMPARE(old.number(EvField::EvLate), 0);
        QCOMPARE(old.number(EvField::EvRepeatMin), 0);
        QCOMPARE(EventFields::volumeOf(old), 100);
        QVERIFY(!old.flag(EvField::EvWake));
        store.finishSaves();
        {
            EvTable again;
            EventStore restarted(again, m_folder);
            restarted.LoadEventFile();
            QCOMPARE(again.storedRecords().value(0).text(EvField::EvUID), tea);
            QCOMPARE(again.storedRecords().value(1).text(EvField::EvUID), gym);
        }

        table.first();
        table.buffer().setText(EvField::EvName, u"Green tea"_s);
        store.SaveEventBackup();
        table.append();
        table.buffer().setText(EvField::EvName, u"New"_s);
        store.SaveEventFile();
        const QString added = table.storedRecords()[2].text(EvField::EvUID);
        QVERIFY(!added.isEmpty() && added != tea && added != gym);
        store.LoadEventBackup(); // as a cancelled dialog does
        QCOMPARE(table.recordCount(), 2);
        store.LoadEventFile();
        QCOMPARE(table.storedRecords()[0].text(EvField::EvUID), tea);
        QCOMPARE(table.storedRecords()[1].text(EvField::EvUID), gym);
        QCOMPARE(table.storedRecords()[2].text(EvField::EvUID), added);

        execSql(m_path, {u"INSERT INTO events (EvName, EvDate) VALUES ('Added elsewhere', '2026-05-11')"_s});
        store.LoadEventFile();
        store.finishSaves();
        const QList<EventRecord> saved = EventFile::read(m_path).records;
        QCOMPARE(saved.size(), 4);
        QCOMPARE(saved[3].text(EvField::EvUID), table.storedRecords()[3].text(EvField::EvUID));
        QVERIFY(!QUuid::fromString(saved[3].text(EvField::EvUID)).isNull());
        QCOMPARE(saved[0].text(EvField::EvUID), tea);
    }

    void damagedFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("sql");
        QByteArray random(20'000, Qt::Uninitialized);
        QRandomGenerator gen(7);
        for (char& c : random)
            c = static_cast<char>(gen.bounded(256));
        QTest::newRow("random bytes") << random << QStringList();
        QTest::newRow("empty file") << QByteArray("") << QStringList();
        QTest::newRow("text file") << "Dentist;2026-07-01\n"_ba << QStringList();
        QTest::newRow("other schema") << QByteArray()
                                      << QStringList{u"CREATE TABLE people (name TEXT)"_s,
                                                     u"INSERT INTO people VALUES ('x')"_s};
        // Reading a view or a virtual table runs whatever it says; a recursive view never ends.
        QTest::newRow("recursive view named events")
            << QByteArray()
            << QStringList{u"CREATE VIEW events AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                           "SELECT x AS EvName FROM c"_s};
        QTest::newRow("virtual table named events")
            << QByteArray()
            << QStringList{u"CREATE VIRTUAL TABLE events USING fts5(EvName)"_s, u"INSERT INTO events VALUES ('x')"_s};
        // SQLite refuses every page of a file shorter than its header says, the table's description too.
        QTest::newRow("truncated") << u"truncate"_s.toLatin1() << QStringList();
    }
    void damagedFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, sql);
        if (content == "truncate") {
            QList<EventRecord> many;
            for (int i = 0; i < 500; ++i)
                many.append(fullRecord(i));
            QVERIFY(EventFile::write(m_path, many));
            QFile file(m_path);
            QVERIFY(file.resize(file.size() / 2));
        } else if (!sql.isEmpty()) {
            execSql(m_path, sql);
        } else {
            writeBytes(m_path, content);
        }
        const QByteArray before = readBytes(m_path);

        // A look from outside the program reports the file and leaves it exactly where it is.
        QCOMPARE(EventFile::read(m_path, EventFile::kBusyWaitMs, EventFile::ReadMode::ReadOnly).status,
                 EventFile::LoadStatus::Damaged);
        QCOMPARE(readBytes(m_path), before);
        QVERIFY(!QFile::exists(m_path + u".damaged"_s));

        EvTable table;
        table.replaceAll({simpleRecord(u"kept"_s, QDate(2026, 1, 1), 0)});
        EventStore store(table, m_folder);
        store.LoadEventFile();
        QCOMPARE(table.recordCount(), 1);
        QVERIFY(!QFile::exists(m_path));
        QCOMPARE(readBytes(m_path + u".damaged"_s), before);

        // A second damaged file does not overwrite the first one set aside.
        writeBytes(m_path, "again"_ba);
        store.LoadEventFile();
        QCOMPARE(readBytes(m_path + u".1.damaged"_s), "again"_ba);

        store.SaveEventFile();
        QCOMPARE(EventFile::read(m_path).records.size(), 1);
    }

    // A file with only some of the known columns, or with columns of its own, keeps every event.
    void whicheverColumnsExistAreRead()
    {
        execSql(m_path, {u"CREATE TABLE events (evname TEXT, \"EvTime\" TEXT, Colour TEXT, EvRec INTEGER, "
                         "EvUID TEXT, EvDate TEXT)"_s,
                         u"INSERT INTO events VALUES ('Dentist', '09:30', 'red', 1, 'uid-1', '2026-07-01')"_s,
                         u"INSERT INTO events VALUES ('Broken', '9.30h', 'blue', 0, 'uid-2', '1st of May')"_s});
        // A date or time that does not parse is left empty, but said once, with the event's name.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"\"Broken\".*EvTime.*\"9\\.30h\""_s));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"\"Broken\".*EvDate.*\"1st of May\""_s));
        const EventFile::LoadResult back = EventFile::read(m_path);
        QCOMPARE(back.status, EventFile::LoadStatus::Loaded);
        QCOMPARE(back.records.size(), 2);
        const EventRecord& a = back.records[0];
        QCOMPARE(a.text(EvField::EvName), u"Dentist"_s);
        QCOMPARE(a.date(EvField::EvDate), QDate(2026, 7, 1));
        QCOMPARE(a.time(EvField::EvTime), 9 * 3'600'000 + 30 * 60'000);
        QVERIFY(a.flag(EvField::EvRec));
        QVERIFY(a.isNull(EvField::EvType)); // a column the file lacks reads as empty
        QVERIFY(a.isNull(EvField::EvMMBody));
        const EventRecord& b = back.records[1];
        QCOMPARE(b.text(EvField::EvName), u"Broken"_s);
        QVERIFY(b.isNull(EvField::EvTime));
        QVERIFY(b.isNull(EvField::EvDate));
        QVERIFY(QFile::exists(m_path));
        QVERIFY(!QFile::exists(m_path + u".damaged"_s));
    }

    // A file with damaged pages gives every row that can still be read, says how many were kept and lost, and is
    // set aside whole; the rows kept go to a new, sound file at once.
    void damagedPagesKeepEveryReadableRow_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("allKept");
        QTest::newRow("wrong freelist count") << u"freelist"_s << true; // the check fails, every row reads
        QTest::newRow("one page garbled") << u"page"_s << false;
        QTest::newRow("last page garbled") << u"last"_s << false;
    }
    void damagedPagesKeepEveryReadableRow()
    {
        QFETCH(QString, damage);
        QFETCH(bool, allKept);
        constexpr int kRows = 300;
        QList<EventRecord> many;
        for (int i = 0; i < kRows; ++i)
            many.append(fullRecord(i));
        QVERIFY(EventFile::write(m_path, many));
        {
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            const qint64 pages = file.size() / 4096;
            QVERIFY(pages > 10);
            if (damage == u"freelist") {
                QVERIFY(file.seek(36));
                file.write("\0\0\0\5", 4);
            } else {
                QVERIFY(file.seek((damage == u"page" ? pages / 2 : pages - 1) * 4096));
                file.write(QByteArray(4096, '\x55'));
            }
        }
        const QByteArray damaged = readBytes(m_path);

        // A look from outside reads what it can and changes nothing.
        const EventFile::LoadResult look =
            EventFile::read(m_path, EventFile::kBusyWaitMs, EventFile::ReadMode::ReadOnly);
        QCOMPARE(look.status, EventFile::LoadStatus::Loaded);
        QVERIFY(look.salvage);
        QCOMPARE(readBytes(m_path), damaged);

        EvTable table;
        EventStore store(table, m_folder);
        QSignalSpy salvaged(&store, &EventStore::eventFileSalvaged);
        store.LoadEventFile();
        store.finishSaves();
        const int kept = table.recordCount();
        QCOMPARE(kept, look.records.size());
        QCOMPARE(look.salvage->kept, kept);
        if (allKept) {
            QCOMPARE(kept, kRows);
            QCOMPARE(look.salvage->lost, 0);
        } else {
            QVERIFY2(kept >= kRows / 3 && kept < kRows, qPrintable(QString::number(kept)));
            if (look.salvage->lost >= 0)
                QCOMPARE(kept + look.salvage->lost, kRows);
        }
        // The rows kept are whole rows, in their order.
        qsizetype j = 0;
        for (const EventRecord& r : table.storedRecords()) {
            while (j < many.size() && many[j].text(EvField::EvName) != r.text(EvField::EvName))
                ++j;
            QVERIFY(j < many.size());
            QCOMPARE(r.text(EvField::EvMMBody), many[j].text(EvField::EvMMBody));
            QCOMPARE(r.date(EvField::EvRecFinDate), many[j].date(EvField::EvRecFinDate));
            ++j;
        }
        QCOMPARE(salvaged.size(), 1);
        const QString text = salvaged.first().first().toString();
        QVERIFY2(text.contains(u"%1 events could be read"_s.arg(kept)), qPrintable(text));
        QVERIFY2(text.contains(m_path + u".damaged"_s), qPrintable(text));
        QCOMPARE(readBytes(m_path + u".damaged"_s), damaged);
        const EventFile::LoadResult fresh = EventFile::read(m_path);
        QCOMPARE(fresh.status, EventFile::LoadStatus::Loaded);
        QVERIFY(!fresh.salvage);
        QCOMPARE(fresh.records.size(), kept);
    }

    // Something that is not a regular file in the event file's place (a pipe would block the reading until
    // someone writes) is refused at once and left exactly as it is: not read, not set aside, not replaced.
    void nonRegularFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fifo") << u"fifo"_s;
        QTest::newRow("folder") << u"folder"_s;
    }
    void nonRegularFileIsLeftAlone()
    {
        QFETCH(QString, kind);
        if (kind == u"fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(m_path));
        const EventFile::LoadResult result = EventFile::read(m_path);
        QCOMPARE(result.status, EventFile::LoadStatus::Refused);
        QVERIFY2(result.problem.contains(m_path), qPrintable(result.problem));
        QVERIFY(!QFileInfo::exists(m_path + u".damaged"_s));
        QString failure;
        QVERIFY(!EventFile::write(m_path, {simpleRecord(u"new"_s, QDate(2026, 1, 1), 0)}, 0, &failure));
        QVERIFY2(failure.contains(u"not a regular file"_s), qPrintable(failure));
        QCOMPARE(QFileInfo(m_path).isDir(), kind == u"folder");
        QCOMPARE(QFileInfo(m_path).isFile(), false);

        // The store saves nothing over it and says why to whoever waits for the save.
        EvTable table;
        EventStore store(table, m_folder);
        store.LoadEventFile();
        QVERIFY(store.loadPending());
        table.replaceAll({simpleRecord(u"kept"_s, QDate(2026, 1, 1), 0)});
        std::optional<QString> told;
        store.SaveEventFile([&](bool ok, const QString& why) { told = ok ? QString() : why; });
        QVERIFY(told && told->contains(m_path));
        QCOMPARE(QFileInfo(m_path).isFile(), false);
    }

    // Another program holding the file locked (the sqlite3 tool in the middle of a change) makes it unreadable
    // for now, not damaged: it is kept, nothing is saved over it, and it is read once the lock is gone; events
    // added meanwhile are kept beside its own.
    void lockedFileIsReadLater()
    {
        QVERIFY(EventFile::write(m_path, {simpleRecord(u"from file"_s, QDate(2026, 1, 1), 0)}));
        const QByteArray before = readBytes(m_path);
        QSqlDatabase editor = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"editor"_s);
        editor.setDatabaseName(m_path);
        QVERIFY(editor.open());
        QSqlQuery lock(editor);
        QVERIFY(lock.exec(u"BEGIN EXCLUSIVE"_s));

        EvTable table;
        EventStore store(table, m_folder);
        store.setBusyWait(50, 20);
        QSignalSpy loaded(&store, &EventStore::eventFileLoaded);
        store.LoadEventFile();
        QVERIFY(store.loadPending());
        QVERIFY(table.isEmpty());
        table.append();
        table.buffer().setText(EvField::EvName, u"added meanwhile"_s);
        store.SaveEventFile();
        QCOMPARE(readBytes(m_path), before);
        QVERIFY(!QFileInfo::exists(m_path + u".damaged"_s));

        QVERIFY(lock.exec(u"ROLLBACK"_s));
        lock = QSqlQuery();
        editor.close();
        editor = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"editor"_s);
        QVERIFY(loaded.wait(5000));
        QVERIFY(!store.loadPending());
        QCOMPARE(table.recordCount(), 2);
        QStringList saved;
        for (const EventRecord& r : EventFile::read(m_path).records)
            saved << r.text(EvField::EvName);
        QCOMPARE(saved, (QStringList{u"from file"_s, u"added meanwhile"_s}));
    }

    // An editor interrupted in the middle of a change leaves its journal beside the file; the file is only whole
    // once SQLite has rolled the journal back, so it must be read that way and never be parted from its journal.
    void interruptedEditIsRolledBackBeforeReading()
    {
        QList<EventRecord> records;
        for (int i = 0; i < 300; ++i)
            records.append(fullRecord(i));
        QVERIFY(EventFile::write(m_path, records));
        const QString work = m_folder + u"/work.dat"_s;
        QVERIFY(QFile::copy(m_path, work));
        {
            QSqlDatabase editor = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"editor"_s);
            editor.setDatabaseName(work);
            QVERIFY(editor.open());
            QSqlQuery q(editor);
            // A small cache makes SQLite write changed pages into the file before the change is committed.
            QVERIFY(q.exec(u"PRAGMA journal_mode=DELETE"_s));
            QVERIFY(q.exec(u"PRAGMA cache_size=1"_s));
            QVERIFY(q.exec(u"BEGIN"_s));
            QVERIFY(q.exec(u"UPDATE events SET EvName = 'half done', EvMMBody = hex(randomblob(900))"_s));
            // What a crash at this moment leaves on disk: the half-changed file and its journal.
            QFile::remove(m_path);
            QVERIFY(QFile::copy(work, m_path));
            QVERIFY(QFile::copy(work + u"-journal"_s, m_path + u"-journal"_s));
            QVERIFY(q.exec(u"ROLLBACK"_s));
            q = QSqlQuery();
            editor.close();
        }
        QSqlDatabase::removeDatabase(u"editor"_s);
        QVERIFY(readBytes(m_path) != readBytes(work));

        const EventFile::LoadResult back = EventFile::read(m_path);
        QCOMPARE(back.status, EventFile::LoadStatus::Loaded);
        QCOMPARE(back.records.size(), records.size());
        for (int i = 0; i < records.size(); i += 37)
            QVERIFY(back.records[i] == records[i]);
        QVERIFY(!QFileInfo::exists(m_path + u"-journal"_s));
        QVERIFY(!QFileInfo::exists(m_path + u".damaged"_s));
    }

    // A file that has to go aside takes its journal along, so the pair stays readable.
    void setAsideMovesTheJournalAlong()
    {
        writeBytes(m_path, "db"_ba);
        writeBytes(m_path + u"-journal"_s, "journal"_ba);
        writeBytes(m_path + u".damaged"_s, "older"_ba);
        const QString target = EventFile::setAside(m_path);
        QCOMPARE(target, m_path + u".1.damaged"_s);
        QCOMPARE(readBytes(target), "db"_ba);
        QCOMPARE(readBytes(target + u"-journal"_s), "journal"_ba);
        QVERIFY(!QFileInfo::exists(m_path + u"-journal"_s));
    }

    // A save through a symbolic link replaces the file it points to, and the link stays.
    void saveWritesThroughASymlink()
    {
        const QString elsewhere = m_folder + u"/synced"_s;
        QVERIFY(QDir().mkpath(elsewhere));
        const QString real = elsewhere + u"/events.db"_s;
        QVERIFY(EventFile::write(real, {simpleRecord(u"old"_s, QDate(2026, 1, 1), 0)}));
        QVERIFY(QFile::link(u"synced/events.db"_s, m_path));
        QVERIFY(EventFile::write(m_path, {simpleRecord(u"new"_s, QDate(2026, 1, 2), 0)}));
        QVERIFY(QFileInfo(m_path).isSymLink());
        const EventFile::LoadResult back = EventFile::read(real);
        QCOMPARE(back.records.size(), 1);
        QCOMPARE(back.records[0].text(EvField::EvName), u"new"_s);
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList{u"events.db"_s});
    }

    // At start only the save's own leftovers go: "<file>.XXXXXX.tmp" with six letters or digits.
    void leftoverTemporariesAreRemovedAtStart()
    {
        const QStringList ours = {u"nudgel.dat.Ab12Cd.tmp"_s, u"nudgel.dat.Ab12Cd.tmp-journal"_s,
                                  u"rb.dat.xY9zQ0.tmp"_s};
        const QStringList others = {u"nudgel.dat.Ab12C.tmp"_s,  u"nudgel.dat.Ab12Cde.tmp"_s,
                                    u"nudgel.dat.Ab-2Cd.tmp"_s, u"nudgel.dat.Ab12Cd.tmp.x"_s,
                                    u"notes.Ab12Cd.tmp"_s,      u"xnudgel.dat.Ab12Cd.tmp"_s};
        for (const QString& name : ours + others)
            writeBytes(m_folder + u'/' + name, "x"_ba);
        EvTable table;
        EventStore store(table, m_folder);
        store.LoadEventFile();
        QStringList left = QDir(m_folder).entryList(QDir::Files);
        QStringList expected = others;
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

    // Saves of a large table run in the background; saves asked for meanwhile are not lost, the newest table
    // is what the file holds once the store is done, and the store finishes its writes before it goes.
    void backgroundSavesEndWithTheNewestTable()
    {
        EvTable table;
        QList<EventRecord> records;
        for (int i = 0; i < 3000; ++i)
            records.append(fullRecord(i));
        table.replaceAll(records);
        {
            EventStore store(table, m_folder);
            store.setBackgroundFrom(1000);
            for (int round = 0; round < 3; ++round) {
                table.first();
                table.deleteRecord();
                store.SaveEventFile();
            }
        }
        const EventFile::LoadResult back = EventFile::read(m_path);
        QCOMPARE(back.records.size(), 2997);
        QVERIFY(back.records.first() == fullRecord(3));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{u"nudgel.dat"_s});
    }

    void storePostsBeforeSaving()
    {
        EvTable table;
        EventStore store(table, m_folder + u"/new-folder"_s);
        table.append();
        table.buffer().setText(EvField::EvName, u"pending"_s);
        store.SaveEventFile(); // posts the insert and creates the folder
        QCOMPARE(table.state(), EvTable::State::Browse);
        store.SaveEventBackup();
        table.first();
        table.deleteRecord();
        store.LoadEventBackup();
        QCOMPARE(table.recordCount(), 1);
        QCOMPARE(table.current().text(EvField::EvName), u"pending"_s);
        QFile::remove(store.backupFilePath());
        table.deleteRecord();
        store.LoadEventBackup(); // missing backup: the table keeps its contents
        QVERIFY(table.isEmpty());
    }

    void failedWriteKeepsTheOldFile()
    {
        const QList<EventRecord> old = {simpleRecord(u"old"_s, QDate(2026, 1, 1), 0)};
        QVERIFY(EventFile::write(m_path, old));
        const QByteArray before = readBytes(m_path);
        QList<EventRecord> big;
        for (int i = 0; i < 200; ++i) {
            EventRecord r = fullRecord(i);
            r.setText(EvField::EvMMBody, QString(2000, u'b'));
            big.append(r);
        }
        // A disk that fills up: writes beyond 64 KiB fail.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        const bool ok = EventFile::write(m_path, big);
        setrlimit(RLIMIT_FSIZE, &saved);
        QVERIFY(!ok);
        QCOMPARE(readBytes(m_path), before);
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{u"nudgel.dat"_s}); // no leftovers
    }

    void killedWhileSavingLeavesAWholeFile()
    {
        const QString writer = qEnvironmentVariable("EVENT_FILE_WRITER");
        QVERIFY(QFileInfo(writer).isExecutable());
        const int count = 2000;
        for (int round = 0; round < 5; ++round) {
            QFile::remove(m_path + u".ready"_s);
            QProcess process;
            process.start(writer, {m_path, QString::number(count)});
            QVERIFY(process.waitForStarted());
            QVERIFY(QTest::qWaitFor([&] { return QFile::exists(m_path + u".ready"_s); }, 30000));
            QTest::qWait(QRandomGenerator::global()->bounded(50, 400));
            process.kill();
            process.waitForFinished();
            const EventFile::LoadResult back = EventFile::read(m_path);
            QCOMPARE(back.status, EventFile::LoadStatus::Loaded);
            QCOMPARE(back.records.size(), count);
            const bool first = back.records[0] == fullRecord(0);
            for (int i = 0; i < count; i += 97)
                QVERIFY(back.records[i] == fullRecord(first ? i : i + 1));
        }
        // Whatever the kills left behind goes at the next start.
        QFile::remove(m_path + u".ready"_s);
        EvTable table;
        EventStore store(table, m_folder);
        store.LoadEventFile();
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{u"nudgel.dat"_s});
    }
};

QTEST_GUILESS_MAIN(TestEventFile)
#include "test_event_file.moc"
