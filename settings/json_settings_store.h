#pragma once

#include "settings/settings_store.h"

#include <QJsonObject>

// Settings kept as one JSON object in a file: texts as JSON strings, numbers and booleans as JSON numbers,
// so a value of the wrong type can be told apart. The file is replaced atomically and readable by its
// owner only, since it may hold the scrambled mail password.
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

    QString path() const { return m_path; }

private:
    bool readFile();

    QString m_path;
    QJsonObject m_values;
    bool m_open = false;
    bool m_dirty = false;
};
