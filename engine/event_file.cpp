// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/event_file.h"
#include "platform/log.h"

#include "platform/damaged_file.h"
#include "platform/file_sync.h"
#include "platform/own_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <limits>
#include <optional>

#include <sqlite3.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

// The file is written and read through SQLite's own interface: going through a generic SQL layer costs more
// per value than all of SQLite's work, and a table of ten thousand events must save in a blink.
namespace EventFile {
namespace {

// Dates and times are written and read by hand: the fixed formats are simple, and the general formatters cost
// more than the rest of a save or load together.
void appendDigits(QString& out, int value, int width)
{
    char buffer[8];
    for (int i = width - 1; i >= 0; --i) {
        buffer[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(QLatin1StringView(buffer, width));
}

QString formatDate(QDate date)
{
    if (date.year() < 1 || date.year() > 9999)
        return date.toString(Qt::ISODate);
    QString out;
    out.reserve(10);
    appendDigits(out, date.year(), 4);
    out.append(u'-');
    appendDigits(out, date.month(), 2);
    out.append(u'-');
    appendDigits(out, date.day(), 2);
    return out;
}

QString formatTime(int msecs)
{
    QString out;
    out.reserve(12);
    appendDigits(out, msecs / 3'600'000, 2);
    out.append(u':');
    appendDigits(out, msecs / 60'000 % 60, 2);
    out.append(u':');
    appendDigits(out, msecs / 1000 % 60, 2);
    out.append(u'.');
    appendDigits(out, msecs % 1000, 3);
    return out;
}

// Reads exactly `width` digits at `pos`; -1 when there are not.
int readDigits(QStringView text, qsizetype pos, int width)
{
    if (pos + width > text.size())
        return -1;
    int value = 0;
    for (int i = 0; i < width; ++i) {
        const QChar c = text[pos + i];
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "YYYY-MM-DD"; an invalid date for anything else.
QDate parseDate(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    const int y = readDigits(text, 0, 4);
    const int m = readDigits(text, 5, 2);
    const int d = readDigits(text, 8, 2);
    return y < 0 || m < 0 || d < 0 ? QDate() : QDate(y, m, d);
}

// "HH:MM", "HH:MM:SS" or "HH:MM:SS.zzz"; -1 for anything else.
int parseTime(QStringView text)
{
    if (text.size() != 5 && text.size() != 8 && text.size() != 12)
        return -1;
    const int h = readDigits(text, 0, 2);
    const int m = readDigits(text, 3, 2);
    const int s = text.size() >= 8 ? readDigits(text, 6, 2) : 0;
    const int ms = text.size() == 12 ? readDigits(text, 9, 3) : 0;
    if (text[2] != u':' || (text.size() >= 8 && text[5] != u':') || (text.size() == 12 && text[8] != u'.'))
        return -1;
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || ms < 0)
        return -1;
    return ((h * 60 + m) * 60 + s) * 1000 + ms;
}

QString sqlType(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
    case FieldKind::Date:
    case FieldKind::Time:
        return u"TEXT"_s;
    default:
        return u"INTEGER"_s;
    }
}

QString columnList()
{
    QStringList names;
    for (int i = 0; i < kEvFieldCount; ++i)
        names.append(EventFields::info(static_cast<EvField>(i)).name.toString());
    return names.join(u", ");
}

// One connection to one database file, closed when it goes out of scope.
class Database
{
public:
    Database(const QString& path, int flags, int busyWaitMs = 0)
    {
        m_rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
        if (m_rc != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
            return;
        }
        sqlite3_busy_timeout(m_db, busyWaitMs);
        // A file from elsewhere must not make us run functions its schema names.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    }
    ~Database() { sqlite3_close(m_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    int openResult() const { return m_rc; }
    bool exec(const QString& sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
    int m_rc = SQLITE_OK;
};

// A prepared statement, finalised when it goes out of scope.
class Statement
{
public:
    Statement(const Database& db, const QString& sql)
    {
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db.handle(), utf8.constData(), static_cast<int>(utf8.size()), &m_stmt, nullptr) !=
            SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const { return m_stmt != nullptr; }
    sqlite3_stmt* handle() const { return m_stmt; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

QString columnText(sqlite3_stmt* stmt, int column)
{
    const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(stmt, column));
    const int bytes = sqlite3_column_bytes16(stmt, column);
    return QString(reinterpret_cast<const QChar*>(text), bytes / 2);
}

// What reading found wrong with one value: the event's name and the text that was dropped, logged once so
// a hand-edited date or time that does not parse is not lost silently.
struct Dropped
{
    int count = 0;
    void report(const EventRecord& record, EvField field, const QString& text)
    {
        constexpr int kMostLines = 50;
        if (++count <= kMostLines)
            qCWarning(lcEngine, "event \"%s\": %s \"%s\" cannot be read and is left empty",
                      qUtf8Printable(record.text(EvField::EvName)),
                      qUtf8Printable(EventFields::info(field).name.toString()), qUtf8Printable(text.left(80)));
    }
    ~Dropped()
    {
        if (count > 50)
            qCWarning(lcEngine, "%d further values cannot be read and are left empty", count - 50);
    }
};

// A value from the file into a field. Values that cannot be read as the field's type leave it empty.
// Gives the text of a date or time that was dropped.
std::optional<QString> fromColumn(EventRecord& record, EvField field, sqlite3_stmt* stmt, int column)
{
    const int type = sqlite3_column_type(stmt, column);
    if (type == SQLITE_NULL)
        return std::nullopt;
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        record.setText(field, columnText(stmt, column));
        break;
    case FieldKind::Date: {
        const QString text = columnText(stmt, column);
        const QDate date = parseDate(text);
        if (!date.isValid())
            return text;
        record.setDate(field, date);
        break;
    }
    case FieldKind::Time: {
        const QString text = columnText(stmt, column);
        const int msecs = parseTime(text);
        if (msecs < 0)
            return text;
        record.setTime(field, msecs);
        break;
    }
    default:
        if (type == SQLITE_INTEGER) {
            record.setNumber(field, sqlite3_column_int64(stmt, column));
        } else if (type == SQLITE_FLOAT) {
            record.setNumber(field, static_cast<qint64>(sqlite3_column_double(stmt, column)));
        } else {
            bool ok = false;
            const qlonglong number = columnText(stmt, column).trimmed().toLongLong(&ok);
            if (ok)
                record.setNumber(field, number);
        }
        break;
    }
    return std::nullopt;
}

// How a failed step of reading is to be taken.
LoadStatus statusOf(int rc)
{
    switch (rc & 0xff) {
    case SQLITE_BUSY: // another program holds a lock beyond our wait
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN: // e.g. a hot journal we may not roll back, or a folder we may not read
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_AUTH:
        return LoadStatus::Unavailable;
    default: // SQLITE_NOTADB, SQLITE_CORRUPT, SQLITE_ERROR (a schema we cannot use), ...
        return LoadStatus::Damaged;
    }
}

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', u"\"\""_s) + u'"';
}

// The table "events" must be a real, ordinary table: a view or a virtual table could run any query (a recursive
// view never ends). Gives the file's column for each field, -1 for a field the file lacks.
LoadStatus findColumns(const Database& db, std::array<QString, kEvFieldCount>& columns)
{
    Statement kind(db, u"SELECT type, sql FROM sqlite_master WHERE name = 'events' COLLATE NOCASE"_s);
    if (!kind.isValid())
        return statusOf(sqlite3_errcode(db.handle()));
    const int rc = sqlite3_step(kind.handle());
    if (rc != SQLITE_ROW)
        return rc == SQLITE_DONE ? LoadStatus::Damaged : statusOf(rc);
    if (columnText(kind.handle(), 0) != u"table" ||
        columnText(kind.handle(), 1).trimmed().startsWith(u"CREATE VIRTUAL", Qt::CaseInsensitive))
        return LoadStatus::Damaged;
    Statement info(db, u"PRAGMA table_info(events)"_s);
    if (!info.isValid())
        return statusOf(sqlite3_errcode(db.handle()));
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(info.handle())) == SQLITE_ROW) {
        const QString name = columnText(info.handle(), 1);
        if (const auto field = EventFields::byName(name); field && columns[static_cast<std::size_t>(*field)].isEmpty())
            columns[static_cast<std::size_t>(*field)] = name;
    }
    return step == SQLITE_DONE ? LoadStatus::Loaded : statusOf(step);
}

// Whether a failed step means damage in the file rather than "not now" (another program's lock).
bool isDamage(int rc)
{
    const int primary = rc & 0xff;
    return primary != SQLITE_BUSY && primary != SQLITE_LOCKED && primary != SQLITE_NOMEM;
}

// Reads rows in rowid order, from the first at or after a rowid on.
class RowReader
{
public:
    RowReader(const Database& db, const std::array<QString, kEvFieldCount>& columns)
    {
        QStringList select;
        for (int i = 0; i < kEvFieldCount; ++i) {
            if (!columns[static_cast<std::size_t>(i)].isEmpty()) {
                select.append(quoted(columns[static_cast<std::size_t>(i)]));
                m_fields.append(static_cast<EvField>(i));
            }
        }
        const QString list = select.isEmpty() ? u"NULL"_s : select.join(u", ");
        m_ranged.emplace(db, u"SELECT rowid, "_s + list + u" FROM events WHERE rowid >= ? ORDER BY rowid"_s);
        // A table without row identities has no stored order to keep, and no way past a damaged page.
        if (!m_ranged->isValid()) {
            m_ranged.reset();
            m_plain.emplace(db, u"SELECT NULL, "_s + list + u" FROM events"_s);
        }
    }

    bool isValid() const { return m_ranged || (m_plain && m_plain->isValid()); }
    bool canSkip() const { return m_ranged.has_value(); }

    // Appends the rows from `start` on until the end (SQLITE_DONE) or a failed step, whose code it gives.
    int readFrom(qint64 start, QList<EventRecord>& records)
    {
        sqlite3_stmt* query = m_ranged ? m_ranged->handle() : m_plain->handle();
        sqlite3_reset(query);
        if (m_ranged)
            sqlite3_bind_int64(query, 1, start);
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
            EventRecord record;
            QList<std::pair<EvField, QString>> lost;
            for (int i = 0; i < m_fields.size(); ++i) {
                if (std::optional<QString> text = fromColumn(record, m_fields[i], query, i + 1))
                    lost.append({m_fields[i], std::move(*text)});
            }
            for (const auto& [field, text] : std::as_const(lost))
                m_dropped.report(record, field, text);
            records.append(std::move(record));
            m_last = sqlite3_column_int64(query, 0);
            m_any = true;
        }
        return rc;
    }

    // Whether a read from `start` gets past the damage: it gives a row, or finds there are none.
    bool readsFrom(qint64 start)
    {
        sqlite3_stmt* query = m_ranged->handle();
        sqlite3_reset(query);
        sqlite3_bind_int64(query, 1, start);
        const int rc = sqlite3_step(query);
        sqlite3_reset(query);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    }

    // The first rowid after the last one read from which reading works again; none when no later row can be
    // reached. The damage covers a run of rowids (a page), so the reads fail up to some rowid and work after it:
    // that rowid is found by doubling the step, then halving the gap.
    std::optional<qint64> pastDamage()
    {
        const qint64 from = m_any ? m_last + 1 : std::numeric_limits<qint64>::min();
        qint64 failing = from;
        if (readsFrom(from))
            return std::nullopt; // a row that failed on its own: the same start would fail again
        qint64 step = 1;
        qint64 working = 0;
        for (;;) {
            if (failing > std::numeric_limits<qint64>::max() - step)
                return std::nullopt;
            const qint64 probe = failing + step;
            if (readsFrom(probe)) {
                working = probe;
                break;
            }
            failing = probe;
            if (step < std::numeric_limits<qint64>::max() / 2)
                step *= 2;
        }
        while (working - failing > 1) {
            const qint64 middle = failing + (working - failing) / 2;
            (readsFrom(middle) ? working : failing) = middle;
        }
        return working;
    }

private:
    std::optional<Statement> m_ranged;
    std::optional<Statement> m_plain;
    QList<EvField> m_fields;
    Dropped m_dropped;
    qint64 m_last = 0;
    bool m_any = false;
};

// How many rows the damaged table had, as far as it still tells: its count, else its highest rowid (the program
// numbers its rows from 1 on), else nothing.
std::optional<qint64> rowsBefore(const Database& db)
{
    for (const QString& sql : {u"SELECT count(*) FROM events"_s, u"SELECT max(rowid) FROM events"_s}) {
        Statement query(db, sql);
        if (query.isValid() && sqlite3_step(query.handle()) == SQLITE_ROW)
            return sqlite3_column_int64(query.handle(), 0);
    }
    return std::nullopt;
}

// Reads every row of whichever known columns the table has; a missing column reads as empty, an extra one is
// ignored. Rows on damaged pages are skipped and the rest read; `salvage` then says how many were kept.
LoadStatus readRows(const Database& db, QList<EventRecord>& records, std::optional<Salvage>& salvage)
{
    bool damaged = false;
    {
        Statement check(db, u"PRAGMA quick_check"_s);
        const int rc = check.isValid() ? sqlite3_step(check.handle()) : sqlite3_errcode(db.handle());
        if (rc != SQLITE_ROW && !isDamage(rc))
            return statusOf(rc);
        damaged = rc != SQLITE_ROW || columnText(check.handle(), 0) != u"ok";
    }
    std::array<QString, kEvFieldCount> columns;
    if (const LoadStatus found = findColumns(db, columns); found != LoadStatus::Loaded)
        return found;
    RowReader reader(db, columns);
    if (!reader.isValid())
        return statusOf(sqlite3_errcode(db.handle()));
    int rc = reader.readFrom(std::numeric_limits<qint64>::min(), records);
    while (rc != SQLITE_DONE) {
        if (!isDamage(rc))
            return statusOf(rc);
        damaged = true;
        const std::optional<qint64> next = reader.canSkip() ? reader.pastDamage() : std::nullopt;
        if (!next)
            break;
        rc = reader.readFrom(*next, records);
    }
    if (damaged) {
        salvage = Salvage{static_cast<int>(records.size()), -1, {}};
        if (const std::optional<qint64> before = rowsBefore(db))
            salvage->lost = static_cast<int>(std::clamp<qint64>(*before - records.size(), 0, INT_MAX));
    }
    return LoadStatus::Loaded;
}

bool bindField(sqlite3_stmt* stmt, int index, const EventRecord& record, EvField field)
{
    if (record.isNull(field))
        return sqlite3_bind_null(stmt, index) == SQLITE_OK;
    QString text;
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        text = record.text(field);
        break;
    case FieldKind::Date:
        text = formatDate(record.date(field));
        break;
    case FieldKind::Time:
        text = formatTime(record.time(field));
        break;
    default:
        return sqlite3_bind_int64(stmt, index, record.number(field)) == SQLITE_OK;
    }
    return sqlite3_bind_text16(stmt, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT) ==
           SQLITE_OK;
}

bool writeRows(Database& db, const QList<EventRecord>& records)
{
    // The new file is made durable as a whole before it replaces the old one, so no journal is needed.
    // Texts are kept as UTF-16, the form they have in memory, which spares a conversion of each on save and load.
    if (!db.exec(u"PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA encoding='UTF-16le'"_s))
        return false;
    QStringList columns;
    QStringList marks;
    for (int i = 0; i < kEvFieldCount; ++i) {
        const FieldInfo& f = EventFields::info(static_cast<EvField>(i));
        columns.append(f.name.toString() + u' ' + sqlType(f.kind));
        marks.append(u"?"_s);
    }
    if (!db.exec(u"CREATE TABLE events ("_s + columns.join(u", ") + u')') || !db.exec(u"BEGIN"_s))
        return false;
    {
        Statement insert(db, u"INSERT INTO events ("_s + columnList() + u") VALUES ("_s + marks.join(u", ") + u')');
        if (!insert.isValid())
            return false;
        for (const EventRecord& record : records) {
            sqlite3_reset(insert.handle());
            for (int i = 0; i < kEvFieldCount; ++i) {
                if (!bindField(insert.handle(), i + 1, record, static_cast<EvField>(i)))
                    return false;
            }
            if (sqlite3_step(insert.handle()) != SQLITE_DONE)
                return false;
        }
    }
    return db.exec(u"COMMIT"_s);
}
// The companions SQLite keeps beside a database; they belong to it and go wherever it goes.
const std::array<QLatin1StringView, 3> kCompanions = {"-journal"_L1, "-wal"_L1, "-shm"_L1};

bool hasCompanion(const QString& path)
{
    for (QLatin1StringView suffix : kCompanions) {
        if (QFileInfo::exists(path + suffix))
            return true;
    }
    return false;
}

// Rolls back a journal an interrupted writer left beside `path` (SQLite does so on the first read through a
// connection that may write), so the file can be replaced without a stale journal later being applied to the new
// one. False while another program still holds the file.
bool settleJournal(const QString& path, int busyWaitMs)
{
    if (!QFileInfo::exists(path) || !hasCompanion(path))
        return true;
    const Database db(path, SQLITE_OPEN_READWRITE, busyWaitMs);
    if (!db.isOpen())
        return false;
    Statement probe(db, u"SELECT count(*) FROM sqlite_master"_s);
    const int rc = probe.isValid() ? sqlite3_step(probe.handle()) : sqlite3_errcode(db.handle());
    // A file SQLite cannot read at all is simply replaced.
    return rc == SQLITE_ROW || statusOf(rc) == LoadStatus::Damaged;
}

// A temporary file of a save: "<name>.XXXXXX.tmp" with six letters or digits, or the journal SQLite kept beside it.
bool isOwnTemporary(QString fileName, const QString& target)
{
    for (QLatin1StringView suffix : kCompanions) {
        if (fileName.endsWith(suffix)) {
            fileName.chop(suffix.size());
            break;
        }
    }
    constexpr int kRandom = 6;
    const QString prefix = target + u'.';
    if (fileName.size() != prefix.size() + kRandom + 4 || !fileName.startsWith(prefix) || !fileName.endsWith(u".tmp"))
        return false;
    for (qsizetype i = prefix.size(); i < prefix.size() + kRandom; ++i) {
        const QChar c = fileName[i];
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    }
    return true;
}
} // namespace

QString resolvedPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

QString setAsideName(const QString& path)
{
    return damagedName(path, kCompanions);
}

QString setAside(const QString& path)
{
    return setAsideDamaged(path, kCompanions);
}

QString Salvage::text() const
{
    QString text =
        lost < 0 ? QCoreApplication::translate("EventFile", "The event file was damaged: %1 events could be read, how "
                                                            "many were lost cannot be told")
                       .arg(kept)
                 : QCoreApplication::translate("EventFile", "The event file was damaged: %1 events could be read, %2 "
                                                            "were lost")
                       .arg(kept)
                       .arg(lost);
    if (!setAsideAs.isEmpty())
        text += u". "_s + QCoreApplication::translate("EventFile", "The damaged file is kept as %1").arg(setAsideAs);
    return text + u'.';
}

LoadResult read(const QString& path, int busyWaitMs, ReadMode mode)
{
    LoadResult result;
    const OwnFile::Look found = OwnFile::look(path);
    switch (found.kind) {
    case OwnFile::Kind::Missing: // a link to nothing counts as none
        return result;
    case OwnFile::Kind::Inaccessible: // a folder we may not look into: "not now"
        result.status = LoadStatus::Unavailable;
        return result;
    case OwnFile::Kind::Special:
        // A pipe would hang the reading, and a device or folder is nobody's event file to set aside.
        result.status = LoadStatus::Refused;
        result.problem = OwnFile::refusal(path, found);
        qCWarning(lcEngine, "the event file %s", qUtf8Printable(result.problem));
        return result;
    case OwnFile::Kind::Regular:
        break;
    }
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), R_OK) != 0) {
        result.status = LoadStatus::Unavailable;
        return result;
    }
    // Opened for writing where allowed, so that SQLite rolls back a journal left by an interrupted writer before
    // anything is read; a file we may only read, or one only looked at from outside, is read as it is.
    const bool writable =
        mode == ReadMode::SetAsideDamaged && ::access(name.constData(), W_OK) == 0 &&
        ::access(QFile::encodeName(QFileInfo(resolvedPath(path)).absolutePath()).constData(), W_OK) == 0;
    {
        const Database db(path, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, busyWaitMs);
        result.status = db.isOpen() ? readRows(db, result.records, result.salvage) : statusOf(db.openResult());
    }
    if (result.status == LoadStatus::Loaded) {
        if (result.salvage) {
            qCWarning(lcEngine, "%s", qUtf8Printable(result.salvage->text()));
            if (mode == ReadMode::SetAsideDamaged) {
                // The rows kept go to a sound file at the next save; the original stays for whoever can do more.
                result.salvage->setAsideAs = setAside(path);
                if (result.salvage->setAsideAs.isEmpty()) {
                    result.status = LoadStatus::Unavailable;
                    result.records.clear();
                    result.salvage.reset();
                }
            }
        }
        return result;
    }
    result.records.clear();
    result.salvage.reset();
    if (result.status == LoadStatus::Damaged && mode == ReadMode::SetAsideDamaged)
        setAside(path);
    return result;
}

namespace {
QString writeFailure(int rc, sqlite3* db)
{
    if ((rc & 0xff) == SQLITE_FULL)
        return u"disk full"_s;
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}
} // namespace

bool write(const QString& path, const QList<EventRecord>& records, int busyWaitMs, QString* failure)
{
    QString ignored;
    QString& why = failure ? *failure : ignored;
    // Through a symbolic link the file it points to is replaced, in its own folder.
    const QString target = resolvedPath(path);
    if (why = OwnFile::replaceRefusal(target); !why.isEmpty())
        return false;
    QTemporaryFile temp(target + u".XXXXXX.tmp"_s);
    if (!temp.open()) {
        why = temp.errorString();
        return false;
    }
    const QString tempPath = temp.fileName();
    temp.close();
    {
        Database db(tempPath, SQLITE_OPEN_READWRITE);
        if (!db.isOpen() || !writeRows(db, records)) {
            why = writeFailure(db.isOpen() ? sqlite3_extended_errcode(db.handle()) : db.openResult(), db.handle());
            return false;
        }
    }
    if (!settleJournal(target, busyWaitMs)) {
        why = u"another program holds the event file"_s;
        return false;
    }
    errno = 0;
    if (!replaceFileAtomically(tempPath, target)) {
        why = errno == ENOSPC || errno == EDQUOT ? u"disk full"_s : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    temp.setAutoRemove(false);
    return true;
}

void removeLeftovers(const QString& path)
{
    const QString target = resolvedPath(path);
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    const QString base = info.fileName();
    // No name filters: Qt turns them into regular expressions, and the regular expression library would then
    // stay in the memory of a program that only waits.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& fileName : names) {
        if (isOwnTemporary(fileName, base))
            QFile::remove(folder.filePath(fileName));
    }
}

} // namespace EventFile
