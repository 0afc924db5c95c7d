#pragma once

#include "settings/settings_store.h"

#include <QJsonObject>

// Settings kept as one JSON object in a file: texts as JSON strings, numbers and booleans as JSON numbers,
// so a value of the wrong type can be told apart. The file is replaced atomically and readable by its
// owner only, since it may hold the scrambled mail password. A symbolic link in its place is kept: the file it
// points to is replaced.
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

    QString path() const { return m_path; }

private:
    bool readFile();
    bool writeFile(const QString& target);

    QString m_path;
    QJsonObject m_values;
    bool m_open = false;
    bool m_dirty = false;
    // The file held something that will not survive the next write (a value of the wrong type, more than a
    // settings file holds): a copy of it is kept beside it before it is first replaced.
    mutable bool m_keepOriginal = false;
};
