#include "engine/event_file.h"

#include "platform/damaged_file.h"
#include "platform/file_sync.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <sqlite3.h>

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
    Database(const QString& path, int flags)
    {
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr) != SQLITE_OK) {
            sqlite3_close(m_db);
            m_db = nullptr;
        }
    }
    ~Database() { sqlite3_close(m_db); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool isOpen() const { return m_db != nullptr; }
    bool exec(const QString& sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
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

// A value from the file into a field. Values that cannot be read as the field's type leave it empty.
void fromColumn(EventRecord& record, EvField field, sqlite3_stmt* stmt, int column)
{
    const int type = sqlite3_column_type(stmt, column);
    if (type == SQLITE_NULL)
        return;
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        record.setText(field, columnText(stmt, column));
        break;
    case FieldKind::Date:
        record.setDate(field, parseDate(columnText(stmt, column)));
        break;
    case FieldKind::Time:
        if (const int msecs = parseTime(columnText(stmt, column)); msecs >= 0)
            record.setTime(field, msecs);
        break;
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
}

// Reads every row; false when the file is not a readable event file.
bool readRows(const Database& db, QList<EventRecord>& records)
{
    Statement check(db, u"PRAGMA quick_check"_s);
    if (!check.isValid() || sqlite3_step(check.handle()) != SQLITE_ROW || columnText(check.handle(), 0) != u"ok")
        return false;
    Statement query(db, u"SELECT "_s + columnList() + u" FROM events ORDER BY rowid"_s);
    if (!query.isValid())
        return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(query.handle())) == SQLITE_ROW) {
        EventRecord record;
        for (int i = 0; i < kEvFieldCount; ++i)
            fromColumn(record, static_cast<EvField>(i), query.handle(), i);
        records.append(std::move(record));
    }
    return rc == SQLITE_DONE;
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
} // namespace

LoadResult read(const QString& path)
{
    LoadResult result;
    if (!QFileInfo::exists(path))
        return result;
    bool ok = false;
    {
        const Database db(path, SQLITE_OPEN_READONLY);
        ok = db.isOpen() && readRows(db, result.records);
    }
    if (ok) {
        result.status = LoadStatus::Loaded;
        return result;
    }
    result.records.clear();
    result.status = LoadStatus::Damaged;
    setAsideDamaged(path);
    return result;
}

bool write(const QString& path, const QList<EventRecord>& records)
{
    QTemporaryFile temp(path + u".XXXXXX.tmp"_s);
    if (!temp.open())
        return false;
    const QString tempPath = temp.fileName();
    temp.close();
    bool ok = false;
    {
        Database db(tempPath, SQLITE_OPEN_READWRITE);
        ok = db.isOpen() && writeRows(db, records);
    }
    if (!ok || !replaceFileAtomically(tempPath, path))
        return false;
    temp.setAutoRemove(false);
    return true;
}

} // namespace EventFile
