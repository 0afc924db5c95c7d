// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/calendar_sync_state.h"

#include "engine/event_origin.h"
#include "platform/own_file.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {
// The largest state file that load() will read.
constexpr qint64 kMaxStateFile = 64 * 1024 * 1024;
}

// A missing or unreadable file, or one kept for another URL, gives an empty state carrying `url`.
// Text that is not a JSON object reads as having no URL. Entries that are not three-element arrays
// are skipped.
SyncState SyncState::load(const QString& path, const QString& url)
{
    SyncState state;
    state.url = url;
    const OwnFile::ReadResult file = OwnFile::read(path, kMaxStateFile);
    if (file.status != OwnFile::ReadResult::Status::Read)
        return state;
    const QJsonObject json = QJsonDocument::fromJson(file.bytes).object();
    if (json.value(u"url"_s).toString() != url)
        return state;
    state.token = json.value(u"token"_s).toString();
    const QJsonObject entries = json.value(u"entries"_s).toObject();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const QJsonArray a = it.value().toArray();
        if (a.size() != 3)
            continue;
        state.entries.insert(it.key(), {a[0].toString(), a[1].toString(), a[2].toString().toLatin1()});
    }
    return state;
}

// Each entry is written as [href, etag, hash]; the hash is hex, so it survives the Latin-1 round
// trip. QSaveFile writes to a temporary file and commit() replaces the old one, so a reader never
// sees half a file.
bool SyncState::save(const QString& path) const
{
    QJsonObject entriesJson;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        entriesJson.insert(it.key(), QJsonArray{it->href, it->etag, QString::fromLatin1(it->hash)});
    const QJsonObject json{{u"url"_s, url}, {u"token"_s, token}, {u"entries"_s, entriesJson}};
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!OwnFile::replaceRefusal(path).isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(json).toJson(QJsonDocument::Compact));
    return file.commit();
}

namespace CalendarSyncContent {

// Each field is written as its index followed by its value, and the SHA-1 of the whole is the key
// in hex. The host is written as resolved for this machine. An acting event's inactive switch is
// written as a null value, so turning it on here never counts as a change to sync.
QByteArray contentKey(const EventRecord& record, const QString& thisMachine)
{
    const bool acting = EventOrigin::isActingType(record.number(EvField::EvType));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    for (int i = 0; i < kEvFieldCount; ++i) {
        const auto field = static_cast<EvField>(i);
        // Fields newer than the host count only when set, so an event's key stays what it was before they came.
        if (i > static_cast<int>(EvField::EvHost) && record.isNull(field))
            continue;
        out << qint32(i);
        if (field == EvField::EvHost)
            out << EventOrigin::effectiveHost(record, thisMachine);
        else if (field == EvField::EvInactive && acting)
            out << QVariant();
        else
            out << record.value(field);
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

} // namespace CalendarSyncContent
