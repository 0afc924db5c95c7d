#include "engine/calendar_import.h"

#include "engine/event_merge.h"
#include "engine/event_table.h"

#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace CalendarImport {

Outcome importFile(const QString& path, EvTable& table, const ICalendar::Context& context)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, path + u": "_s + file.errorString()};
    if (file.size() > kMaxFileSize)
        return {false, path + u": the file is larger than 64 MB"_s};
    const ICalendar::ImportResult result = ICalendar::importCalendar(file.readAll(), context);
    if (!result.ok())
        return {false, path + u": "_s + result.error + u"\nNothing was imported."_s};
    const MergeCount count = mergeByUid(table, result.records);
    QString text = u"%1 events added, %2 updated."_s.arg(count.added).arg(count.updated);
    if (!result.report.isEmpty())
        text += u"\n\n"_s + result.report.join(u'\n');
    return {true, text};
}

QString exportFile(const QString& path, const QList<EventRecord>& records, const ICalendar::Context& context)
{
    const QByteArray text = ICalendar::exportCalendar(records, context);
    if (text.isEmpty())
        return ICalendar::unavailableText();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit())
        return file.errorString();
    return {};
}

} // namespace CalendarImport
