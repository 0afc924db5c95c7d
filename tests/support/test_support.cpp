// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "tests/support/test_support.h"

#include "engine/event_table.h"
#include "settings/settings_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

namespace TestSupport {
QJsonObject readJson(const QString& path)
{
    // A missing file or text that is not a JSON object gives an empty object, because readBytes
    // then returns no bytes and QJsonDocument::object() is empty for anything but an object.
    return QJsonDocument::fromJson(readBytes(path)).object();
}

void writeJson(const QString& path, const QJsonObject& object)
{
    writeBytes(path, QJsonDocument(object).toJson());
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first so a path inside a new temporary subfolder can be written;
    // if the open still fails, nothing is written and no error is reported.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

EventRecord fullRecord(int seed)
{
    EventRecord r;
    r.setText(EvField::EvName, u"Event %1 ÄÖÜ €"_s.arg(seed));
    r.setDate(EvField::EvDate, QDate(2026, 1, 1).addDays(seed));
    // The 64-bit product keeps large seeds from overflowing int, and the remainder keeps the time
    // within one day; seed 3 gives 183003 ms.
    r.setTime(EvField::EvTime, (seed * 61'001LL) % EventFields::kMsPerDay);
    // For non-negative seeds this cycles through types 0 to 7; the shutdown type cycles through 0
    // to 3 the same way.
    r.setNumber(EvField::EvType, seed % 8);
    r.setNumber(EvField::EvShutType, seed % 4);
    r.setText(EvField::EvPath, u"/usr/bin/prog%1"_s.arg(seed));
    r.setText(EvField::EvParam, u"--x \"a b\""_s);
    r.setText(EvField::EvURL, u"https://example.org/%1"_s.arg(seed));
    r.setText(EvField::EvMMAddress, u"Ann <ann@example.org>"_s);
    r.setText(EvField::EvMMSubj, u"Subject %1"_s.arg(seed));
    r.setText(EvField::EvCS, u"/tmp/sound.wav"_s);
    r.setTime(EvField::EvIntBTime, 8 * 3'600'000);
    // The interval runs from 28800000 ms (8:00) to 61200001 ms, one millisecond past 17:00.
    r.setTime(EvField::EvIntETime, 17 * 3'600'000 + 1);
    r.setFlag(EvField::EvInterval, seed % 2 == 0);
    r.setFlag(EvField::EvInactive, seed % 3 == 0);
    r.setFlag(EvField::EvRec, true);
    r.setNumber(EvField::EvRecDays, seed % 999);
    r.setNumber(EvField::EvRecHours, 2);
    r.setNumber(EvField::EvRecMinutes, 30);
    r.setNumber(EvField::EvRecMonths, 1);
    r.setFlag(EvField::EvDelete, false);
    r.setText(EvField::EvMMBody, u"Line one\n.\nLine three %1"_s.arg(seed));
    r.setFlag(EvField::EVRecUseFinDate, true);
    r.setDate(EvField::EvRecFinDate, QDate(2027, 12, 31));
    return r;
}

// `records` is taken by value, so the caller's list keeps its records without identities.
QList<EventRecord> withLastingIdentities(QList<EventRecord> records)
{
    for (EventRecord& r : records)
        EvTable::giveLastingIdentity(r);
    return records;
}

EventRecord simpleRecord(const QString& name, QDate date, int msecs)
{
    EventRecord r;
    r.setText(EvField::EvName, name);
    r.setDate(EvField::EvDate, date);
    r.setTime(EvField::EvTime, msecs);
    return r;
}
} // namespace TestSupport

namespace TestSupport {
QJsonObject everyNumberSetTo(double value)
{
    QJsonObject json;
    for (const SettingDef& def : SettingsTable::all()) {
        // Only entries whose member is an int setting get `value`; other kinds of setting are left
        // out of the object.
        if (std::holds_alternative<int Settings::*>(def.member))
            json.insert(def.name, value);
    }
    // These four keys are written after the loop, so 1 replaces whatever value the loop gave them.
    for (const char16_t* shown : {u"ClockVisible", u"ShowSticker", u"CalVis", u"SecVisible"})
        json.insert(QStringView(shown), 1);
    // 200 copies of a 43-character line ending in CRLF give 8600 characters.
    json.insert(QStringLiteral("StickerText"),
                QStringLiteral("A long line of a note that goes on and on\r\n").repeated(200));
    return json;
}

void addExtremeNumberRows()
{
    // Meant for a _data slot; the test reads each row with QFETCH(double, value).
    QTest::addColumn<double>("value");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    // The 32-bit int minimum and maximum, both held exactly by a double.
    QTest::newRow("most negative") << -2147483648.0;
    QTest::newRow("largest") << 2147483647.0;
    QTest::newRow("large") << 100000.0;
    QTest::newRow("fraction") << 0.5;
}

void addEventTypeRows()
{
    QTest::addColumn<int>("type");
    for (int type = 0; type <= 7; ++type)
        QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type;
}
} // namespace TestSupport
