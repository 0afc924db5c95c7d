#include "engine/event_file.h"

#include "platform/file_sync.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTime>

using namespace Qt::StringLiterals;

namespace EventFile {
namespace {
const QString kTimeFormat = u"HH:mm:ss.zzz"_s;

QString connectionName()
{
    static QAtomicInt counter;
    return u"nudgel-events-"_s + QString::number(counter.fetchAndAddRelaxed(1));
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

QVariant toColumn(const EventRecord& record, EvField field)
{
    if (record.isNull(field))
        return QVariant(QMetaType(QMetaType::QString)); // NULL
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        return record.text(field);
    case FieldKind::Date:
        return record.date(field).toString(Qt::ISODate);
    case FieldKind::Time:
        return QTime::fromMSecsSinceStartOfDay(record.time(field)).toString(kTimeFormat);
    default:
        return static_cast<qlonglong>(record.number(field));
    }
}

QTime parseTime(const QString& text)
{
    for (const QString& format : {kTimeFormat, u"HH:mm:ss"_s, u"HH:mm"_s}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    return {};
}

// A value from the file into a field. Values that cannot be read as the field's type leave it empty.
void fromColumn(EventRecord& record, EvField field, const QVariant& value)
{
    if (value.isNull())
        return;
    switch (EventFields::info(field).kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        record.setText(field, value.toString());
        break;
    case FieldKind::Date:
        record.setDate(field, QDate::fromString(value.toString(), Qt::ISODate));
        break;
    case FieldKind::Time:
        if (const QTime time = parseTime(value.toString()); time.isValid())
            record.setTime(field, time.msecsSinceStartOfDay());
        break;
    default: {
        bool ok = false;
        const qlonglong number = value.toLongLong(&ok);
        if (ok)
            record.setNumber(field, number);
        break;
    }
    }
}

// Reads every row; false when the file is not a readable event file.
bool readRows(QSqlDatabase& db, QList<EventRecord>& records)
{
    QSqlQuery check(db);
    if (!check.exec(u"PRAGMA quick_check"_s) || !check.next() || check.value(0).toString() != u"ok")
        return false;
    check.finish();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT "_s + columnList() + u" FROM events ORDER BY rowid"_s))
        return false;
    while (query.next()) {
        EventRecord record;
        for (int i = 0; i < kEvFieldCount; ++i)
            fromColumn(record, static_cast<EvField>(i), query.value(i));
        records.append(std::move(record));
    }
    return !query.lastError().isValid();
}

bool writeRows(QSqlDatabase& db, const QList<EventRecord>& records)
{
    QSqlQuery query(db);
    // The new file is made durable as a whole before it replaces the old one, so no journal is needed.
    if (!query.exec(u"PRAGMA journal_mode=OFF"_s) || !query.exec(u"PRAGMA synchronous=OFF"_s))
        return false;
    QStringList columns;
    QStringList marks;
    for (int i = 0; i < kEvFieldCount; ++i) {
        const FieldInfo& f = EventFields::info(static_cast<EvField>(i));
        columns.append(f.name.toString() + u' ' + sqlType(f.kind));
        marks.append(u"?"_s);
    }
    if (!query.exec(u"CREATE TABLE events ("_s + columns.join(u", ") + u')'))
        return false;
    if (!db.transaction())
        return false;
    QSqlQuery insert(db);
    if (!insert.prepare(u"INSERT INTO events ("_s + columnList() + u") VALUES ("_s + marks.join(u", ") + u')'))
        return false;
    for (const EventRecord& record : records) {
        for (int i = 0; i < kEvFieldCount; ++i)
            insert.bindValue(i, toColumn(record, static_cast<EvField>(i)));
        if (!insert.exec())
            return false;
    }
    insert.finish();
    return db.commit();
}

// Runs `work` on a private connection to the database file, closing it completely afterwards.
template <typename Work>
bool withDatabase(const QString& path, bool readOnly, Work&& work)
{
    const QString name = connectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open())
            ok = work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}
} // namespace

QString setAsideName(const QString& path)
{
    QString target = path + u".damaged"_s;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = path + u'.' + QString::number(n) + u".damaged"_s;
    return target;
}

LoadResult read(const QString& path)
{
    LoadResult result;
    if (!QFileInfo::exists(path))
        return result;
    const bool ok = withDatabase(path, true, [&](QSqlDatabase& db) { return readRows(db, result.records); });
    if (ok) {
        result.status = LoadStatus::Loaded;
        return result;
    }
    result.records.clear();
    result.status = LoadStatus::Damaged;
    QFile::rename(path, setAsideName(path));
    return result;
}

bool write(const QString& path, const QList<EventRecord>& records)
{
    QTemporaryFile temp(path + u".XXXXXX.tmp"_s);
    if (!temp.open())
        return false;
    const QString tempPath = temp.fileName();
    temp.close();
    if (!withDatabase(tempPath, false, [&](QSqlDatabase& db) { return writeRows(db, records); }))
        return false;
    if (!replaceFileAtomically(tempPath, path))
        return false;
    temp.setAutoRemove(false);
    return true;
}

} // namespace EventFile
