// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/calendar_import.h"

#include "platform/user_path.h"

#include <QCoreApplication>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace CalendarImport {

ICalendar::ImportResult readCalendar(const QString& path, const ICalendar::Context& context,
                                     const std::function<bool()>& cancelled)
{
    const UserPath::ReadResult read = UserPath::read(path, kMaxFileSize, kStreamTimeoutMs, cancelled);
    if (!read.ok())
        return {{}, {}, read.error};
    ICalendar::ImportResult result = ICalendar::importCalendar(read.bytes, context);
    if (!result.ok())
        result.error = path + u": "_s + result.error + u'\n' +
                       QCoreApplication::translate("CalendarImport", "Nothing was imported.");
    return result;
}

PreparedMerge prepareMerge(EvTable::Snapshot snapshot, const QList<EventRecord>& incoming)
{
    QList<EventRecord> records = snapshot.records;
    const MergeCount count = mergeRecords(records, incoming);
    return {EvTable::prepare(std::move(snapshot), std::move(records)), count};
}

Outcome merge(const ICalendar::ImportResult& result, EvTable& table, std::optional<PreparedMerge> prepared)
{
    if (!result.ok())
        return {false, result.error};
    const MergeCount count =
        prepared && table.adopt(std::move(prepared->table)) ? prepared->count : mergeByUid(table, result.records);
    QString text = QCoreApplication::translate("CalendarImport", "%1 events added, %2 updated.")
                       .arg(count.added)
                       .arg(count.updated);
    if (!result.report.isEmpty())
        text += u"\n\n"_s + result.report.join(u'\n');
    return {true, text};
}

Outcome importFile(const QString& path, EvTable& table, const ICalendar::Context& context)
{
    return merge(readCalendar(path, context), table);
}

QString exportFile(const QString& path, const QList<EventRecord>& records, const ICalendar::Context& context,
                   const std::function<bool()>& cancelled)
{
    const UserPath::Look found = UserPath::look(path);
    if (found.kind == UserPath::Kind::Other)
        return u"it is "_s + found.what;
    const QByteArray text = ICalendar::exportCalendar(records, context);
    if (text.isEmpty())
        return ICalendar::unavailableText();
    if (found.kind == UserPath::Kind::Stream)
        return UserPath::writeThrough(path, text, kStreamTimeoutMs, cancelled);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0 || !file.commit())
        return file.errorString();
    return {};
}

} // namespace CalendarImport
