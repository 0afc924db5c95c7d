#include "engine/event_file.h"

#include "platform/damaged_file.h"
#include "platform/file_sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <array>
#include <cerrno>
#include <optional>

#include <sqlite3.h>
#include <sys/stat.h>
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

// What reading found wrong with one value: the event's name and the text that was dropped, said once on stderr so
// a hand-edited date or time that does not parse is not lost silently.
struct Dropped
{
    int count = 0;
    void report(const EventRecord& record, EvField field, const QString& text)
    {
        constexpr int kMostLines = 50;
        if (++count <= kMostLines)
            qWarning("nudgel: event \"%s\": %s \"%s\" cannot be read and is left empty",
                     qUtf8Printable(record.text(EvField::EvName)),
                     qUtf8Printable(EventFields::info(field).name.toString()), qUtf8Printable(text.left(80)));
    }
    ~Dropped()
    {
        if (count > 50)
            qWarning("nudgel: %d further values cannot be read and are left empty", count - 50);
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

// Reads every row of whichever known columns the table has; a missing column reads as empty, an extra one is
// ignored.
LoadStatus readRows(const Database& db, QList<EventRecord>& records)
{
    {
        Statement check(db, u"PRAGMA quick_check"_s);
        if (!check.isValid())
            return statusOf(sqlite3_errcode(db.handle()));
        const int rc = sqlite3_step(check.handle());
        if (rc != SQLITE_ROW)
            return statusOf(rc);
        if (columnText(check.handle(), 0) != u"ok")
            return LoadStatus::Damaged;
    }
    std::array<QString, kEvFieldCount> columns;
    if (const LoadStatus found = findColumns(db, columns); found != LoadStatus::Loaded)
        return found;
    QStringList select;
    QList<EvField> fields;
    for (int i = 0; i < kEvFieldCount; ++i) {
        if (!columns[static_cast<std::size_t>(i)].isEmpty()) {
            select.append(quoted(columns[static_cast<std::size_t>(i)]));
            fields.append(static_cast<EvField>(i));
        }
    }
    if (select.isEmpty())
        select.append(u"NULL"_s);
    const QString sql = u"SELECT "_s + select.join(u", ") + u" FROM events"_s;
    // A table without row identities has no stored order to keep.
    Statement ordered(db, sql + u" ORDER BY rowid"_s);
    Statement plain(db, ordered.isValid() ? QString() : sql);
    sqlite3_stmt* query = ordered.isValid() ? ordered.handle() : plain.handle();
    if (!query)
        return statusOf(sqlite3_errcode(db.handle()));
    Dropped dropped;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(query)) == SQLITE_ROW) {
        EventRecord record;
        QList<std::pair<EvField, QString>> lost;
        for (int i = 0; i < fields.size(); ++i) {
            if (std::optional<QString> text = fromColumn(record, fields[i], query, i))
                lost.append({fields[i], std::move(*text)});
        }
        for (const auto& [field, text] : std::as_const(lost))
            dropped.report(record, field, text);
        records.append(std::move(record));
    }
    return rc == SQLITE_DONE ? LoadStatus::Loaded : statusOf(rc);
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

LoadResult read(const QString& path, int busyWaitMs, ReadMode mode)
{
    LoadResult result;
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    if (::stat(name.constData(), &st) != 0) {
        // No file (a link to nothing counts as none); a folder we may not look into is "not now".
        if (errno != ENOENT && errno != ENOTDIR)
            result.status = LoadStatus::Unavailable;
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        // A pipe, a device or a folder would hang or fail the reading; it is put aside like a foreign file.
        result.status = LoadStatus::Damaged;
        if (mode == ReadMode::SetAsideDamaged)
            setAside(path);
        return result;
    }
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
        result.status = db.isOpen() ? readRows(db, result.records) : statusOf(db.openResult());
    }
    if (result.status == LoadStatus::Loaded)
        return result;
    result.records.clear();
    if (result.status == LoadStatus::Damaged && mode == ReadMode::SetAsideDamaged)
        setAside(path);
    return result;
}

bool write(const QString& path, const QList<EventRecord>& records, int busyWaitMs)
{
    // Through a symbolic link the file it points to is replaced, in its own folder.
    const QString target = resolvedPath(path);
    QTemporaryFile temp(target + u".XXXXXX.tmp"_s);
    if (!temp.open())
        return false;
    const QString tempPath = temp.fileName();
    temp.close();
    bool ok = false;
    {
        Database db(tempPath, SQLITE_OPEN_READWRITE);
        ok = db.isOpen() && writeRows(db, records);
    }
    if (!ok || !settleJournal(target, busyWaitMs) || !replaceFileAtomically(tempPath, target))
        return false;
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
