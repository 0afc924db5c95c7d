// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "settings/json_members.h"
#include "settings/settings_store.h"

#include <QHash>
#include <QJsonValue>
#include <QList>

// Settings kept as one JSON object in a file: texts as JSON strings, numbers and booleans as JSON numbers,
// so a value of the wrong type can be told apart. The file is replaced atomically and readable by its
// owner only, since it may hold the scrambled mail password. A symbolic link in its place is kept: the file it
// points to is replaced. Keys the program does not know are written back exactly as they came, in their place.
// Anything but a regular file in its place (a pipe, a device, a folder) is neither read nor replaced: the program
// then runs with its defaults and every save says why it cannot be made.
class JsonSettingsStore final : public SettingsStore
{
public:
    explicit JsonSettingsStore(QString path);

    // The usual place: settings.json in the per-user configuration folder's "nudgel" folder.
    static QString defaultPath();

    bool open(bool create) override;
    bool close() override;
    std::optional<QString> readText(QStringView name) const override;
    std::optional<qint32> readNumber(QStringView name) const override;
    bool writeText(QStringView name, const QString& value) override;
    bool writeNumber(QStringView name, qint32 value) override;
    bool contains(QStringView name) const override;
    QString openProblem() const override { return m_openProblem; }

    QString path() const { return m_path; }

private:
    bool readFile();
    bool writeFile(const QString& target);
    QJsonValue value(QStringView name) const;
    void put(QStringView name, QByteArray raw);

    QString m_path;
    QList<JsonMembers::Member> m_members;
    QHash<QString, qsizetype> m_index; // each setting of the program -> its member (other keys are not looked up)
    // Why the file cannot be used (not a regular file); empty when it can.
    QString m_refused;
    QString m_openProblem;
    bool m_open = false;
    bool m_dirty = false;
    // The file held something that will not survive the next write (a value of the wrong type, more than a
    // settings file holds): a copy of it is kept beside it before it is first replaced.
    mutable bool m_keepOriginal = false;
};
