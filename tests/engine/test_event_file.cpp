#include "settings/settings.h"
#include "engine/event_file.h"
#include "engine/event_store.h"
#include "engine/event_table.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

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
            QCOMPARE(names.size(), 24);
            QCOMPARE(names.first(), u"EvName"_s);
            QCOMPARE(names[22], u"EVRecUseFinDate"_s);
        }
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(u"check"_s);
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
        QTest::newRow("events without all fields")
            << QByteArray() << QStringList{u"CREATE TABLE events (EvName TEXT, EvDate TEXT)"_s};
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
    }
};

QTEST_GUILESS_MAIN(TestEventFile)
#include "test_event_file.moc"
