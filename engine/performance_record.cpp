// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/performance_record.h"
#include "platform/log.h"

#include "engine/event_record.h"
#include "platform/damaged_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <array>
#include <limits>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {
// The companions SQLite keeps beside the database; they move with it when it is set aside.
const std::array<QLatin1StringView, 3> kCompanions = {"-journal"_L1, "-wal"_L1, "-shm"_L1};

// How long a write waits for a lock another program (sqlite3 reading the file) holds.
constexpr int kBusyWaitMs = 2000;

constexpr std::array<std::pair<PerformanceKind, QStringView>, 9> kKindNames = {{
    {PerformanceKind::Started, u"started"},
    {PerformanceKind::Performed, u"performed"},
    {PerformanceKind::PerformedLate, u"performed late"},
    {PerformanceKind::RunNow, u"run now"},
    {PerformanceKind::Failed, u"failed"},
    {PerformanceKind::Missed, u"missed"},
    {PerformanceKind::Interrupted, u"interrupted"},
    {PerformanceKind::Dismissed, u"dismissed"},
    {PerformanceKind::Snoozed, u"snoozed"},
}};

const char* const kSchema = R"(
CREATE TABLE IF NOT EXISTS performances (
    id INTEGER PRIMARY KEY,
    uid TEXT NOT NULL,
    name TEXT NOT NULL,
    type INTEGER NOT NULL,
    action TEXT NOT NULL,
    due TEXT NOT NULL,
    due_utc INTEGER NOT NULL,
    started_utc INTEGER NOT NULL,
    ended_utc INTEGER,
    outcome TEXT NOT NULL,
    count INTEGER NOT NULL DEFAULT 1,
    detail TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS performances_by_occurrence ON performances (uid, due);
CREATE TABLE IF NOT EXISTS marks (name TEXT PRIMARY KEY, value INTEGER NOT NULL);
)";

const char* const kColumns =
    "id, uid, name, type, action, due, due_utc, started_utc, ended_utc, outcome, count, detail";

// A written moment as the record keeps it: "YYYY-MM-DDTHH:MM:SS.zzz", local time.
QString dueText(Occurrence due)
{
    return EventFields::fromDayNumber(due.day).toString(Qt::ISODate) + u'T' +
           QTime::fromMSecsSinceStartOfDay(due.msecs).toString(u"HH:mm:ss.zzz"_s);
}

Occurrence dueFrom(const QString& text)
{
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(text.mid(11), u"HH:mm:ss.zzz"_s);
    return {EventFields::dayNumber(date), time.isValid() ? time.msecsSinceStartOfDay() : 0};
}

// One prepared statement, finalised when it goes out of scope; the binding helpers count the parameters.
class Query
{
public:
    Query(sqlite3* db, const char* sql)
    {
        if (db && sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Query() { sqlite3_finalize(m_stmt); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    explicit operator bool() const { return m_stmt != nullptr; }
    Query& bind(int value) { return bind(qint64(value)); }
    Query& bind(qint64 value)
    {
        sqlite3_bind_int64(m_stmt, ++m_bound, value);
        return *this;
    }
    Query& bind(const QString& text)
    {
        sqlite3_bind_text16(m_stmt, ++m_bound, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
        return *this;
    }
    bool step() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_ROW; }
    bool run() { return m_stmt && sqlite3_step(m_stmt) == SQLITE_DONE; }
    qint64 integer(int column) const { return sqlite3_column_int64(m_stmt, column); }
    QString text(int column) const
    {
        const auto* chars = static_cast<const QChar*>(sqlite3_column_text16(m_stmt, column));
        return QString(chars, sqlite3_column_bytes16(m_stmt, column) / 2);
    }

    // The columns of kColumns, in that order, as an entry.
    Performance performance() const
    {
        Performance p;
        p.id = integer(0);
        p.uid = text(1);
        p.name = text(2);
        p.type = static_cast<int>(integer(3));
        p.action = text(4);
        p.due = dueFrom(text(5));
        p.dueUtc = integer(6);
        p.startedUtc = integer(7);
        p.endedUtc = integer(8);
        p.kind = PerformanceRecord::kindOf(text(9)).value_or(PerformanceKind::Failed);
        p.count = integer(10);
        p.text = text(11);
        return p;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_bound = 0;
};

QList<Performance> collect(Query& query)
{
    QList<Performance> out;
    while (query.step())
        out.append(query.performance());
    return out;
}

QByteArray select(const char* rest)
{
    return QByteArray("SELECT ") + kColumns + " FROM performances " + rest;
}
} // namespace

PerformanceRecord::PerformanceRecord(QString path, int maxEntries, QObject* parent)
    : QObject(parent), m_path(std::move(path)), m_maxEntries(maxEntries)
{
    if (openFile()) {
        m_durable = true;
    } else {
        // Still once per occurrence within this run.
        sqlite3_close(m_db);
        m_db = nullptr;
        if (sqlite3_open(":memory:", &m_db) != SQLITE_OK || !prepareSchema()) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    trim();
}

PerformanceRecord::PerformanceRecord(QString path, ReadOnly) : m_path(std::move(path)), m_maxEntries(kMaxEntries)
{
}

std::unique_ptr<PerformanceRecord> PerformanceRecord::openReadOnly(const QString& path, QString* problem)
{
    std::unique_ptr<PerformanceRecord> record(new PerformanceRecord(path, ReadOnly{}));
    const QFileInfo info(path);
    const bool exists = info.exists();
    if (exists && !info.isFile()) {
        if (problem)
            *problem = path + u" is not a regular file"_s;
        return nullptr;
    }
    // No record yet: nothing was performed, which reads as an empty one.
    const int opened =
        exists ? sqlite3_open_v2(QFile::encodeName(path).constData(), &record->m_db, SQLITE_OPEN_READONLY, nullptr)
               : sqlite3_open(":memory:", &record->m_db);
    if (opened == SQLITE_OK) {
        sqlite3_busy_timeout(record->m_db, kBusyWaitMs);
        sqlite3_db_config(record->m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        const bool ready = exists ? bool(Query(record->m_db, select("LIMIT 1").constData()))
                                  : sqlite3_exec(record->m_db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
        if (ready) {
            record->m_durable = exists;
            return record;
        }
    }
    if (problem)
        *problem = path + u": "_s + QString::fromUtf8(sqlite3_errmsg(record->m_db));
    return nullptr;
}

PerformanceRecord::~PerformanceRecord()
{
    sqlite3_close(m_db);
}

bool PerformanceRecord::openFile()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QFileInfo info(m_path);
    // Only a regular file (or a link to one) is ours to open; a pipe, a device or a folder there is left alone.
    if (info.exists() && !info.isFile()) {
        qCWarning(lcEngine, "%s is not a regular file; the performance record is kept in memory only",
                  qUtf8Printable(m_path));
        return false;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3_close(m_db);
        m_db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(m_db, kBusyWaitMs);
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
            sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
            if (prepareSchema())
                return true;
            const int code = sqlite3_errcode(m_db) & 0xff;
            if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT && code != SQLITE_ERROR)
                return false; // locked, read-only, full: not damaged, left alone
        }
        // Not a database of ours: kept aside for the user, and a new one begun.
        sqlite3_close(m_db);
        m_db = nullptr;
        if (attempt > 0 || !QFileInfo::exists(m_path) || setAsideDamaged(m_path, kCompanions).isEmpty())
            return false;
    }
    return false;
}

bool PerformanceRecord::prepareSchema()
{
    // A write-ahead log that is not synced on every commit: an entry is in the file once its transaction ends
    // and outlives a killed program at once; a power cut may lose the last entries, never the file's consistency.
    // (Synced, each entry would cost a firing several milliseconds on a busy disk; an occurrence whose entry a power
    // cut took is listed as missed, never performed again by itself.)
    // The record is written far more than read: a small page cache (256 KiB, SQLite's default is 2 MiB) keeps the
    // running program's memory flat as the file grows to its bound.
    const bool settings =
        sqlite3_exec(m_db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA cache_size=-256;", nullptr,
                     nullptr, nullptr) == SQLITE_OK;
    if (!settings || sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    // The table must be ours: a file whose table lacks our columns is not.
    Query probe(m_db, select("LIMIT 1").constData());
    return bool(probe);
}

qint64 PerformanceRecord::insert(const Performance& e)
{
    Query q(m_db, "INSERT INTO performances (uid, name, type, action, due, due_utc, started_utc, ended_utc, outcome, "
                  "count, detail) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    q.bind(e.uid).bind(e.name).bind(e.type).bind(e.action).bind(dueText(e.due)).bind(e.dueUtc).bind(e.startedUtc);
    q.bind(e.endedUtc).bind(kindName(e.kind)).bind(e.count).bind(e.text);
    if (!q.run())
        return 0;
    const qint64 id = sqlite3_last_insert_rowid(m_db);
    if (++m_sinceTrim >= 100)
        trim();
    emit changed(id);
    return id;
}

qint64 PerformanceRecord::begin(Performance entry)
{
    entry.kind = PerformanceKind::Started;
    entry.endedUtc = 0;
    return insert(entry);
}

template <typename F> void PerformanceRecord::inOneStep(F writes)
{
    const bool transaction = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    writes();
    if (transaction)
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
}

QList<qint64> PerformanceRecord::beginAll(const QList<Performance>& entries)
{
    QList<qint64> ids;
    if (entries.isEmpty())
        return ids;
    inOneStep([&] {
        for (Performance e : entries) {
            e.kind = PerformanceKind::Started;
            e.endedUtc = 0;
            ids.append(insert(e));
        }
    });
    return ids;
}

void PerformanceRecord::addAll(const QList<Performance>& entries)
{
    if (entries.isEmpty())
        return;
    inOneStep([&] {
        for (const Performance& e : entries)
            add(e);
    });
}

qint64 PerformanceRecord::add(Performance entry)
{
    if (entry.endedUtc == 0)
        entry.endedUtc = entry.startedUtc;
    return insert(entry);
}

void PerformanceRecord::finish(qint64 id, PerformanceKind kind, const QString& text, qint64 endedUtc)
{
    Query q(m_db, "UPDATE performances SET outcome = ?, detail = ?, ended_utc = ? WHERE id = ?");
    q.bind(kindName(kind)).bind(text).bind(endedUtc).bind(id);
    if (q.run() && sqlite3_changes(m_db) > 0)
        emit changed(id);
}

void PerformanceRecord::trim()
{
    m_sinceTrim = 0;
    // The newest entries stay; of the older ones, those still waiting for an outcome stay until it is known.
    Query q(m_db, "DELETE FROM performances WHERE outcome <> 'started' AND id <= "
                  "(SELECT id FROM performances ORDER BY id DESC LIMIT 1 OFFSET ?)");
    q.bind(m_maxEntries);
    q.run();
}

QList<Performance> PerformanceRecord::unfinished() const
{
    Query q(m_db, select("WHERE outcome = 'started' ORDER BY id").constData());
    return collect(q);
}

bool PerformanceRecord::has(const QString& uid, Occurrence due) const
{
    // A snooze notes the moment a notification comes back; that occurrence is still to come.
    Query q(m_db, "SELECT 1 FROM performances WHERE uid = ? AND due = ? AND outcome <> 'snoozed' LIMIT 1");
    q.bind(uid).bind(dueText(due));
    return q.step();
}

std::optional<PerformanceKind> PerformanceRecord::kindOf(const QString& uid, Occurrence due) const
{
    Query q(m_db, "SELECT outcome FROM performances WHERE uid = ? AND due = ? ORDER BY id DESC LIMIT 1");
    q.bind(uid).bind(dueText(due));
    if (!q.step())
        return std::nullopt;
    return kindOf(q.text(0));
}

QList<Performance> PerformanceRecord::dueAfter(qint64 utcMs) const
{
    Query q(m_db, select("WHERE due_utc > ? ORDER BY due_utc, id").constData());
    q.bind(utcMs);
    return collect(q);
}

QList<Performance> PerformanceRecord::latest(int limit, qint64 beforeId, const PerformanceFilter& filter) const
{
    QByteArray where = "WHERE id < ?";
    if (!filter.uid.isEmpty())
        where += " AND uid = ?";
    if (filter.failuresOnly)
        where += " AND outcome IN ('failed', 'interrupted')";
    where += " ORDER BY id DESC LIMIT ?";
    Query q(m_db, select(where.constData()).constData());
    q.bind(beforeId > 0 ? beforeId : std::numeric_limits<qint64>::max());
    if (!filter.uid.isEmpty())
        q.bind(filter.uid);
    q.bind(limit);
    return collect(q);
}

QList<std::pair<QString, QString>> PerformanceRecord::events() const
{
    Query q(m_db, "SELECT uid, name FROM performances WHERE id IN (SELECT max(id) FROM performances GROUP BY uid) "
                  "ORDER BY name COLLATE NOCASE, uid");
    QList<std::pair<QString, QString>> out;
    while (q.step())
        out.append({q.text(0), q.text(1)});
    return out;
}

std::optional<Performance> PerformanceRecord::entry(qint64 id) const
{
    Query q(m_db, select("WHERE id = ?").constData());
    q.bind(id);
    if (!q.step())
        return std::nullopt;
    return q.performance();
}

int PerformanceRecord::count() const
{
    Query q(m_db, "SELECT count(*) FROM performances");
    return q.step() ? static_cast<int>(q.integer(0)) : 0;
}

std::optional<qint64> PerformanceRecord::watchedUntil() const
{
    Query q(m_db, "SELECT value FROM marks WHERE name = 'watched until'");
    if (!q.step())
        return std::nullopt;
    return q.integer(0);
}

void PerformanceRecord::setWatchedUntil(qint64 utcMs)
{
    Query q(m_db, "INSERT INTO marks (name, value) VALUES ('watched until', ?) "
                  "ON CONFLICT (name) DO UPDATE SET value = excluded.value");
    q.bind(utcMs);
    q.run();
}

QString PerformanceRecord::kindName(PerformanceKind kind)
{
    for (const auto& [k, name] : kKindNames) {
        if (k == kind)
            return name.toString();
    }
    return QString();
}

std::optional<PerformanceKind> PerformanceRecord::kindOf(const QString& name)
{
    for (const auto& [k, n] : kKindNames) {
        if (n == name)
            return k;
    }
    return std::nullopt;
}
