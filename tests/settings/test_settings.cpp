// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/json_settings_store.h"
#include "settings/password_vault.h"
#include "settings/save_failure_notice.h"
#include "settings/scramble.h"
#include "settings/setting_limits.h"
#include "settings/settings_io.h"
#include "settings/settings_table.h"
#include "platform/clock.h"
#include "tests/support/manual_clock.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <sys/mount.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
// A store that records every write and can be told to fail at a given write or at opening.
class RecordingStore final : public SettingsStore
{
public:
    // Records the create flag, then succeeds when creating is allowed (canCreate) or, without
    // creating, when the store already exists (exists). The result becomes the open state that
    // write consults. For example, with exists false and canCreate true, open(false) fails and
    // open(true) succeeds. The saver tests compare opens with {true} or {false}, so both the flag
    // and the number of open calls count.
    bool open(bool create) override
    {
        opens.append(create);
        m_open = create ? canCreate : exists;
        return m_open;
    }
    // Reports whether the store was open and leaves it closed, so a second close in a row returns
    // false.
    bool close() override { return std::exchange(m_open, false); }
    // Every read finds nothing and contains is always false. A load through this store therefore
    // meets every value as missing, which is why only the saver tests use it.
    std::optional<QString> readText(QStringView) const override { return std::nullopt; }
    std::optional<qint32> readNumber(QStringView) const override { return std::nullopt; }
    bool writeText(QStringView name, const QString&) override { return write(name); }
    bool writeNumber(QStringView name, qint32) override { return write(name); }
    bool contains(QStringView) const override { return false; }

    // These two flags alone decide what open returns; see open.
    bool exists = true;
    bool canCreate = true;
    // Compared with the number of writes already taken. Because a refused write adds nothing, that
    // number stays at failAt and every later write is refused too. With failAt 3, the first three
    // writes pass and the fourth and all after it fail. The value -1 never equals a list size, so
    // no write fails.
    int failAt = -1;          // index of the write that fails
    bool guardsWrites = true; // false: takes writes even when not open, as a careless store might
    // Names of the accepted writes, in call order, and the create flag of each open call, in call
    // order; the tests clear them between savers.
    QStringList written;
    QList<bool> opens;

private:
    // A write is refused when the store is closed (only while guardsWrites is set) or when the
    // count of accepted writes has reached failAt. Otherwise the name is appended and the write
    // succeeds.
    bool write(QStringView name)
    {
        if ((!m_open && guardsWrites) || written.size() == failAt)
            return false;
        written.append(name.toString());
        return true;
    }
    bool m_open = false;
};

// An in-memory keyring. While available is false, reads return nothing and writes leave stored
// untouched and report failure. The password tests use this to reach the scrambled fallback in the
// file.
class FakeVault final : public PasswordVault
{
public:
    std::optional<QString> readPassword() override { return available ? std::optional(stored) : std::nullopt; }
    bool writePassword(const QString& password) override
    {
        if (available)
            stored = password;
        return available;
    }
    bool available = true;
    QString stored;
};

// Nobody but the owner may read the file: it can hold the scrambled password.
const QFileDevice::Permissions kOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;

// Maps each member of a saver's group to its table row's name, keeping the group's order, so it
// can be compared with what RecordingStore saw.
QStringList namesOf(std::span<const SettingMember> group)
{
    QStringList out;
    for (const SettingMember& member : group)
        out.append(SettingsTable::rowOf(member).name.toString());
    return out;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

    QString m_path;

private slots:
    // Runs before every test function. It removes the whole settings folder, including .damaged
    // copies and links left behind, so each test starts with no file.
    void init()
    {
        m_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/nudgel/settings.json"_s;
        QDir(QFileInfo(m_path).absolutePath()).removeRecursively();
    }

    // Rows cover empty input, all 256 byte values (zero and high bytes included) and multi-byte
    // UTF-8.
    void scrambleRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("ascii") << "secret"_ba;
        QByteArray all;
        for (int i = 0; i < 256; ++i)
            all.append(static_cast<char>(i));
        QTest::newRow("every byte") << all;
        QTest::newRow("utf8") << u"pässwörd€"_s.toUtf8();
    }
    // The scrambled form keeps the length. It must differ from the input whenever there is
    // something to change, and unscrambling with the same key must restore the input byte for
    // byte.
    void scrambleRoundTrip()
    {
        QFETCH(QByteArray, plain);
        const QByteArray scrambled = ScrambleText(plain, Scramble::kPasswordKey);
        QCOMPARE(scrambled.size(), plain.size());
        if (!plain.isEmpty())
            QVERIFY(scrambled != plain);
        QCOMPARE(UnscrambleText(scrambled, Scramble::kPasswordKey), plain);
    }

    // The stored form of one known password is pinned in both directions. The loop below rebuilds
    // the scrambling step by step, so any change to the key or the constants fails here.
    void scrambleIsStableAcrossVersions()
    {
        // Stored passwords must stay readable: the constants may never change.
        // A settings file written by an earlier version holds exactly this for "secret".
        QCOMPARE(SettingsIo::storedPassword(u"secret"_s), u"220eb77b3ada"_s);
        QCOMPARE(SettingsIo::plainPassword(u"220eb77b3ada"_s), u"secret"_s);
        const QByteArray once = ScrambleText("secret"_ba, Scramble::kPasswordKey);
        // Each byte is combined with the high byte of a running key fed by the scrambled byte.
        quint16 k = Scramble::kPasswordKey;
        QByteArray expected;
        for (char ch : "secret"_ba) {
            // Casting to unsigned char first keeps a signed char from sign-extending into the XOR.
            // The multiply is done in 32 bits and masked back to 16.
            const auto c = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ (k >> 8));
            expected.append(static_cast<char>(c));
            k = static_cast<quint16>((static_cast<quint32>(c + k) * 52845U + 22719U) & 0xFFFFU);
        }
        QCOMPARE(once, expected);
        // Text that is not hex decodes to an empty password rather than to stray bytes.
        QCOMPARE(SettingsIo::plainPassword(u"not hex at all"_s), QString());
    }

    // First start: no file exists, so LoadSettings creates it and writes every default.
    void firstStartWritesAllDefaults()
    {
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        const QJsonObject json = readJson(m_path);
        // Every value but the places of the three desk windows, which have none until they are first shown.
        QCOMPARE(json.size(), 61);
        QVERIFY(!json.contains(u"ClockLeft"_s) && !json.contains(u"CalWT"_s));
        QVERIFY(s.NotPlaced.clock && s.NotPlaced.sticker && s.NotPlaced.calendar);
        QCOMPARE(json.value(u"Index"), QJsonValue(u"ANameIndex"_s));
        QCOMPARE(json.value(u"Sound"), QJsonValue(1));
        QCOMPARE(json.value(u"Port"), QJsonValue(110));
        QCOMPARE(json.value(u"ClockColor"), QJsonValue(65280));
        QCOMPARE(json.value(u"ClockFName"), QJsonValue(u"Arial"_s));
        QCOMPARE(json.value(u"SecVisible"), QJsonValue(1));
        QCOMPARE(json.value(u"Pas"), QJsonValue(QString()));
        QVERIFY(json.value(u"15File").isString());
        // No read or write bit for group or others may remain on the new file.
        QCOMPARE(QFile::permissions(m_path) & kOthers, QFileDevice::Permissions());
    }

    // Text values get "x" and numbers get 1. A number of 1 must read as true for switches such as
    // Ding1h and BreakRC and as 1 for Port.
    void missingNumberKeepsOnlyItsOwnDefault()
    {
        // Every value present except Repeat: Repeat keeps its default, every later value is still read.
        QJsonObject json;
        for (const SettingDef& def : SettingsTable::all()) {
            const bool text = std::holds_alternative<QString Settings::*>(def.member);
            json.insert(def.name, text ? QJsonValue(u"x"_s) : QJsonValue(1));
        }
        json.remove(u"Repeat"_s);
        // "x" is not hex, so it would unscramble to an empty password. The password gets a proper
        // stored form instead, so its read can be checked.
        json.insert(u"Pas"_s, SettingsIo::storedPassword(u"pw"_s));
        writeJson(m_path, json);
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        // Values from across the table are checked, showing that one missing key does not end the
        // reading of the rest.
        QCOMPARE(s.Index, u"x"_s);
        QCOMPARE(s.Ding1h, true);
        QCOMPARE(s.Repeat, false);
        QCOMPARE(s.File15, u"x"_s);
        QCOMPARE(s.Pas, u"pw"_s);
        QCOMPARE(s.Port, 1);
        QCOMPARE(s.ClockFName, u"x"_s);
        QCOMPARE(s.BreakRC, true);
        // Nothing was damaged, so nothing is kept aside.
        QVERIFY(!QFile::exists(m_path + u".damaged"_s));
    }

    // A missing text reads as empty, not as its default "Arial". A number where text belongs keeps
    // the default. A present text is read as it is.
    void missingTextReplacesDefault_data()
    {
        QTest::addColumn<QJsonValue>("clockFName");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("laterValuesRead");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QString() << true;
        QTest::newRow("number instead of text keeps the default") << QJsonValue(5) << u"Arial"_s << true;
        QTest::newRow("present") << QJsonValue(u"Courier"_s) << u"Courier"_s << true;
    }
    // The first load writes every default. ClockFName is then removed or replaced, and BreakRC is
    // set to 1 to show that values after it are still read.
    void missingTextReplacesDefault()
    {
        QFETCH(QJsonValue, clockFName);
        QFETCH(QString, expected);
        JsonSettingsStore store(m_path);
        Settings defaults;
        QVERIFY(SettingsIo::LoadSettings(defaults, store, nullptr)); // writes every default
        QJsonObject json = readJson(m_path);
        json.remove(u"ClockFName"_s);
        if (!clockFName.isUndefined())
            json.insert(u"ClockFName"_s, clockFName);
        json.insert(u"BreakRC"_s, 1);
        writeJson(m_path, json);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.ClockFName, expected);
        QCOMPARE(s.BreakRC, true);
    }

    // Each row puts a wrong JSON type or an out-of-range number into one key. 1e12 is far beyond
    // the largest qint32, 2147483647, and 1.5 is no switch value.
    void unreadableValueCostsOnlyItself_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("switch as text") << u"Sound"_s << QJsonValue(u"1"_s);
        QTest::newRow("switch as json bool") << u"Sound"_s << QJsonValue(true);
        QTest::newRow("switch as fraction") << u"Sound"_s << QJsonValue(1.5);
        QTest::newRow("number too large for 32 bits") << u"Port"_s << QJsonValue(1e12);
        QTest::newRow("number as array") << u"SMTPPort"_s << QJsonValue(QJsonArray{1});
        QTest::newRow("text as number") << u"ClockFName"_s << QJsonValue(5);
        QTest::newRow("text as object") << u"Index"_s << QJsonValue(QJsonObject{{u"a"_s, 1}});
    }
    // The file is made by the real savers. SaveClockSettings is needed too, because ClockFName and
    // ClockVisible belong to the clock group, not to SaveSettings.
    void unreadableValueCostsOnlyItself()
    {
        QFETCH(QString, name);
        QFETCH(QJsonValue, value);
        // A file written by a save, with every value changed from its default, then one value damaged.
        Settings changed;
        changed.Index = u"DDateIndex"_s;
        changed.Sound = false;
        changed.Server = u"mail.example"_s;
        changed.Port = 995;
        changed.SMTPPort = 587;
        changed.StickerText = u"note"_s;
        changed.ClockFName = u"Courier"_s;
        changed.ClockVisible = true;
        changed.BreakRC = true;
        {
            JsonSettingsStore store(m_path);
            Settings first;
            QVERIFY(SettingsIo::LoadSettings(first, store, nullptr));
            QVERIFY(SettingsIo::SaveSettings(changed, 0, store, nullptr));
            SettingsIo::SaveClockSettings(changed, store);
        }
        QJsonObject json = readJson(m_path);
        json.insert(name, value);
        writeJson(m_path, json);
        // The damaged bytes are kept to compare with the .damaged copy.
        const QByteArray original = readBytes(m_path);

        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        const Settings defaults;
        const SettingDef* damaged = SettingsTable::find(name);
        QVERIFY(damaged);
        // For every table row, the damaged key must come back as its default and every other key
        // as the saved value.
        for (const SettingDef& def : SettingsTable::all()) {
            std::visit(
                [&](auto member) {
                    // Rows holding an EventCount are left out. The stored count is read past (see
                    // numbersReadAsBooleansAndColours), so Settings has nothing to compare for
                    // them.
                    if constexpr (!std::is_same_v<decltype(member), EventCount>) {
                        const auto& expected = def.name == name ? defaults.*member : changed.*member;
                        QVERIFY2(s.*member == expected, qPrintable(def.name.toString()));
                    }
                },
                def.member);
        }
        // The file is mended at once, and its damaged form kept beside it.
        QCOMPARE(readBytes(m_path + u".damaged"_s), original);
        // The mended file has as many keys as the damaged one, and the bad value has been
        // replaced.
        const QJsonObject mended = readJson(m_path);
        QCOMPARE(mended.size(), json.size());
        QVERIFY(mended.value(name) != value);
        // Saving again and reading again keep no further copies.
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        SettingsIo::SaveClockSettings(s, store);
        Settings again;
        QVERIFY(SettingsIo::LoadSettings(again, store, nullptr));
        QVERIFY(!QFile::exists(m_path + u".1.damaged"_s));
        QCOMPARE(again.Server, u"mail.example"_s);
    }

    // A stored 5 reads as true and 0 as false. An empty text stays empty rather than taking its
    // default. The negative EvNum is ignored.
    void numbersReadAsBooleansAndColours()
    {
        writeJson(m_path, QJsonObject{{u"Index"_s, u""_s},
                                      {u"Sound"_s, 5},
                                      {u"Show"_s, 0},
                                      {u"SoundFile"_s, u"a.wav"_s},
                                      {u"EvNum"_s, -3},
                                      {u"Ding15"_s, 1}});
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Index, QString());
        QCOMPARE(s.Sound, true);
        QCOMPARE(s.Show, false);
        QCOMPARE(s.SoundFile, u"a.wav"_s);
        QCOMPARE(s.Ding15, true); // any stored count is read past; the event table has the real one
    }

    void damagedFileIsSetAsideAndDefaultsWritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not json") << "this is { not json"_ba;
        QTest::newRow("json array") << "[1,2,3]"_ba;
        QTest::newRow("binary") << QByteArray(300, '\xff');
    }
    // Index is set beforehand and must stay "changed", which shows nothing was taken from the
    // file. The set-aside copy holds the exact bytes, and a fresh file with all 61 defaults
    // replaces it.
    void damagedFileIsSetAsideAndDefaultsWritten()
    {
        QFETCH(QByteArray, content);
        writeBytes(m_path, content);
        JsonSettingsStore store(m_path);
        Settings s;
        s.Index = u"changed"_s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Index, u"changed"_s); // nothing was read
        QCOMPARE(readBytes(m_path + u".damaged"_s), content);
        QCOMPARE(readJson(m_path).size(), 61);
    }

    // "nöte " is 6 UTF-8 bytes, so the note alone is about 6 MiB, plus 1 MiB of an unknown key.
    // That is well over the 4 MiB checked below.
    void oversizedFileKeepsItsKnownValues()
    {
        // Large enough to be no ordinary settings file: a pasted note and a block of something else.
        QJsonObject json{{u"Server"_s, u"mail.example"_s},
                         {u"Port"_s, 995},
                         {u"StickerText"_s, u"nöte "_s.repeated(1024 * 1024)},
                         {u"Unknown"_s, QString(1024 * 1024, u'x')}};
        writeJson(m_path, json);
        const QByteArray original = readBytes(m_path);
        QVERIFY(original.size() > 4 * 1024 * 1024);
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Server, u"mail.example"_s);
        QCOMPARE(s.Port, 995);
        // The note is cut to at most kMaxNoteBytes. Since a UTF-8 character is at most 4 bytes, a
        // cut at a character boundary loses fewer than 4, which gives the lower bound. It must
        // also be a prefix of the stored note.
        QVERIFY(s.StickerText.toUtf8().size() <= SettingLimits::kMaxNoteBytes);
        QVERIFY(s.StickerText.toUtf8().size() > SettingLimits::kMaxNoteBytes - 4);
        QVERIFY(json.value(u"StickerText").toString().startsWith(s.StickerText));
        // The file shrinks back to a settings file; the whole of it is kept beside it.
        QVERIFY(QFileInfo(m_path).size() < 200 * 1024);
        QVERIFY(!readJson(m_path).contains(u"Unknown"_s));
        QCOMPARE(readBytes(m_path + u".damaged"_s), original);
    }

    // Values the program does not know (a newer version's, another tool's) go back as they came: not re-indented
    // however deep they nest, not reordered, with escapes and spacing kept; a key written twice counts once.
    void unknownValuesAreKeptAsTheyCame()
    {
        // The file mixes 1000 levels of nesting, odd spacing and escapes, and Server written
        // twice. The later Server, "mail.example", is the one read.
        const QByteArray deep = QByteArray(1000, '[') + "1" + QByteArray(1000, ']');
        const QByteArray odd = R"({"a" : [1,  2.50e3, {"\u00e9t\u00e9": null}], "b":true})";
        const QByteArray text = "{\n\"Later\": " + deep + ",\"Server\": \"old\",\n  \"Odd\u0021\":" + odd +
                                ", \"Server\": \"mail.example\"}";
        writeBytes(m_path, text);
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Server, u"mail.example"_s);
        s.Port = 995;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        const QByteArray saved = readBytes(m_path);
        // Unknown values come back byte for byte, each followed by ",\n", and keep their place
        // before the known keys.
        QVERIFY(saved.contains(QByteArray("\"Later\": " + deep + ",\n")));
        QVERIFY(saved.contains(QByteArray("\"Odd\u0021\": " + odd + ",\n")));
        QVERIFY(saved.indexOf("\"Later\"") < saved.indexOf("\"Server\""));
        // The duplicate key is written once. The file grows by less than 8 KiB, so nothing was
        // re-indented, and a duplicate is not treated as damage.
        QCOMPARE(saved.count("\"Server\""), 1);
        QVERIFY(saved.size() < text.size() + 8 * 1024);
        const QJsonObject json = readJson(m_path);
        QCOMPARE(json.value(u"Port"_s), QJsonValue(995));
        QCOMPARE(json.value(u"Server"_s), QJsonValue(u"mail.example"_s));
        QVERIFY(!QFile::exists(m_path + u".damaged"_s));
    }

    // What is not JSON, or not one object, is set aside whole, however it breaks.
    void invalidJsonIsSetAside_data()
    {
        // Each row breaks JSON in its own way, or is valid JSON but not a single object.
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("trailing comma") << R"({"Server": "x",})"_ba;
        QTest::newRow("unclosed nesting") << R"({"a": [[[{"b": 1}]]})"_ba;
        QTest::newRow("bad escape") << R"({"a": "\q"})"_ba;
        QTest::newRow("bare word") << R"({"a": yes})"_ba;
        QTest::newRow("leading zero") << R"({"a": 01})"_ba;
        QTest::newRow("two objects") << R"({"a": 1} {"b": 2})"_ba;
        QTest::newRow("array") << R"([{"a": 1}])"_ba;
        QTest::newRow("control character in a text") << "{\"a\": \"x\ty\"}"_ba;
    }
    void invalidJsonIsSetAside()
    {
        QFETCH(QByteArray, content);
        writeBytes(m_path, content);
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(readBytes(m_path + u".damaged"_s), content);
        // After setting the content aside, the store writes the defaults, so a known key such as
        // Server is present.
        QVERIFY(readJson(m_path).contains(u"Server"_s));
    }

    // A 65 MiB sparse file is set aside whole: the .damaged copy keeps its full size, and all 61
    // defaults are written fresh.
    void fileBeyondAnySettingsFileIsSetAside()
    {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(65 * 1024 * 1024)); // sparse: no disk is filled
        file.close();
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(QFileInfo(m_path + u".damaged"_s).size(), 65 * 1024 * 1024);
        QCOMPARE(readJson(m_path).size(), 61);
    }

    void numbersAreBoundedWhenRead_data()
    {
        // Rows: zero, a small negative, the int32 extremes, and a fraction.
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -7.0;
        QTest::newRow("most negative") << -2147483648.0;
        QTest::newRow("largest") << 2147483647.0;
        QTest::newRow("fraction") << 14.5;
    }
    // Every int setting gets the same value at once. Each must have a range from SettingLimits and
    // come out inside it. A fraction (only 14.5 here, since value != floor(value)) must fall back
    // to the default rather than be rounded.
    void numbersAreBoundedWhenRead()
    {
        // Every number of the table at once takes the extreme value; each must come out usable.
        QFETCH(double, value);
        QJsonObject json;
        for (const SettingDef& def : SettingsTable::all()) {
            if (std::holds_alternative<int Settings::*>(def.member))
                json.insert(def.name, value);
        }
        writeJson(m_path, json);
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        const Settings defaults;
        for (const SettingDef& def : SettingsTable::all()) {
            if (!std::holds_alternative<int Settings::*>(def.member))
                continue;
            const auto member = std::get<int Settings::*>(def.member);
            const std::optional<SettingLimits::Range> range = SettingLimits::rangeOf(def.name);
            QVERIFY2(range, qPrintable(def.name.toString() + u" has no range"_s));
            const int got = s.*member;
            QVERIFY2(got >= range->min && got <= range->max, qPrintable(def.name.toString()));
            if (value != std::floor(value))
                QCOMPARE(got, defaults.*member);
        }
        // What the windows and the network clients would meet.
        QVERIFY(s.ClockFSize >= 6 && s.ClockFSize <= 200);
        QVERIFY(s.Timeout >= 1 && s.Timeout <= 5);
        QVERIFY(s.SyncTimeout >= 1 && s.SyncTimeout <= 5);
        QVERIFY(s.SyncPort >= 0 && s.SyncPort <= 65535);
    }

    // kMaxNoteBytes euro signs are 3 × kMaxNoteBytes bytes. The cut keeps the largest whole number
    // of them that fits: with a limit of 10 bytes it would keep 3 euros, 9 bytes. A text under the
    // limit comes back unchanged.
    void noteIsCutAtACharacterBoundary()
    {
        const QString euros(SettingLimits::kMaxNoteBytes, u'€'); // three bytes each
        const QString cut = SettingLimits::boundNote(euros);
        QCOMPARE(cut.toUtf8().size(), SettingLimits::kMaxNoteBytes / 3 * 3);
        QVERIFY(euros.startsWith(cut));
        QCOMPARE(SettingLimits::boundNote(u"short"_s), u"short"_s);
    }

    void symbolicLinkIsWrittenThrough_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: the file is not there yet
        QTest::addColumn<bool>("chain");
        const QByteArray valid = R"({"Index": "DDateIndex"})"_ba;
        QTest::newRow("link to a file") << valid << false;
        QTest::newRow("link to a link to a file") << valid << true;
        QTest::newRow("link to a file not made yet") << QByteArray() << false;
        QTest::newRow("link to a damaged file") << "{ damaged"_ba << false;
    }
    // Only the valid row starts with {", so readable is false both for the missing file and for
    // the damaged one.
    void symbolicLinkIsWrittenThrough()
    {
        // The settings file is a link into a folder of its own (a dotfiles repository, say).
        QFETCH(QByteArray, content);
        QFETCH(bool, chain);
        const bool readable = content.startsWith("{\"");
        const QString folder = QFileInfo(m_path).absolutePath();
        // The dotfiles folder sits beside the settings folder, so the relative link targets below
        // resolve from each link's own folder.
        const QString dotfiles = QFileInfo(folder).absolutePath() + u"/dotfiles"_s;
        QDir(dotfiles).removeRecursively();
        QDir().mkpath(dotfiles);
        QDir().mkpath(folder);
        const QString real = dotfiles + u"/nudgel.json"_s;
        if (!content.isEmpty())
            writeBytes(real, content);
        if (chain) {
            QVERIFY(QFile::link(u"nudgel.json"_s, dotfiles + u"/current.json"_s));
            QVERIFY(QFile::link(u"../dotfiles/current.json"_s, m_path));
        } else {
            QVERIFY(QFile::link(u"../dotfiles/nudgel.json"_s, m_path));
        }
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        // The missing and damaged rows both load the default Index.
        QCOMPARE(s.Index, readable ? u"DDateIndex"_s : u"ANameIndex"_s);
        s.Server = u"mail.example"_s;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        // After the save, the path must still be a link, and the new value must have reached the
        // final target with owner-only permissions.
        QVERIFY(QFileInfo(m_path).isSymLink());
        QCOMPARE(readJson(real).value(u"Server"_s), QJsonValue(u"mail.example"_s));
        QCOMPARE(QFile::permissions(real) & kOthers, QFileDevice::Permissions());
        QStringList expected{u"settings.json"_s};
        if (!content.isEmpty() && !readable) {
            // The damaged contents are kept beside the link, as a plain file.
            expected.append(u"settings.json.damaged"_s);
            QCOMPARE(readBytes(m_path + u".damaged"_s), content);
            QVERIFY(!QFileInfo(m_path + u".damaged"_s).isSymLink());
        }
        // The settings folder must hold only the link, plus the .damaged copy for the damaged row.
        // QDir::System also lists a dangling link, and no temporary file may remain.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::System), expected);
    }

    void fullDiskLeavesTheOldFileAndSaysSo()
    {
        // Mounting a 64 KiB tmpfs over the settings folder needs root; the test skips otherwise.
        if (::geteuid() != 0)
            QSKIP("mounting a small file system needs root");
        const QString folder = QFileInfo(m_path).absolutePath();
        QDir().mkpath(folder);
        const QByteArray mountPoint = QFile::encodeName(folder);
        if (::mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a small file system here");
        // The scope guard detaches the mount on every exit, a failed check included, so later
        // tests get the real folder back.
        const auto unmount = qScopeGuard([&] { ::umount2(mountPoint.constData(), MNT_DETACH); });

        JsonSettingsStore store(m_path);
        QStringList failures;
        store.setSaveFailureHandler([&](const QString& reason) { failures.append(reason); });
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        s.Server = u"mail.example"_s;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        const QByteArray good = readBytes(m_path);
        QVERIFY(failures.isEmpty());

        // Fill the disk to the last byte.
        QFile filler(folder + u"/filler"_s);
        // Unbuffered writes reach the file system at once. Whole blocks fill most of the room,
        // then single bytes fill the last of it.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) > 0) {
        }
        while (filler.write(block.left(1)) > 0) {
        }
        filler.close();

        s.Server = QString(2000, u's'); // the new file is larger than the room left
        // SaveSettings still returns true. The failure arrives through the save-failure handler,
        // not through the return value.
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        s.ClockLeft = 5;
        SettingsIo::SaveClockSettings(s, store);
        // The old file is untouched. There is one "disk full" for SaveSettings and one for
        // SaveClockSettings, and no leftover file, hidden ones included.
        QCOMPARE(readBytes(m_path), good);
        QCOMPARE(failures, (QStringList{u"disk full"_s, u"disk full"_s}));
        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        QCOMPARE(left, (QStringList{u"filler"_s, u"settings.json"_s}));

        // After a restart the good values are all there.
        Settings back;
        JsonSettingsStore again(m_path);
        QVERIFY(SettingsIo::LoadSettings(back, again, nullptr));
        QCOMPARE(back.Server, u"mail.example"_s);
    }

    void saveFailureIsPostedAtMostHourly()
    {
        // Starts at 10:00. The callback returns whether the line could be shown; a report it could
        // not show is not counted, so the next report posts at once.
        ManualClock clock(QDate(2026, 12, 15), 10 * 3600 * 1000);
        QStringList posted;
        bool windowThere = false;
        SaveFailureNotice notice(clock, [&](const QString& line) {
            if (windowThere)
                posted.append(line);
            return windowThere;
        });
        notice.report(u"disk full"_s); // before the window exists: not counted as told
        windowThere = true;
        notice.report(u"disk full"_s);
        QCOMPARE(posted, QStringList{u"Cannot save settings: disk full"_s});
        // The post was at 10:00. At 10:59 the report is held back, and at 11:00 it goes out.
        clock.advance(59 * 60 * 1000);
        notice.report(u"disk full"_s);
        QCOMPARE(posted.size(), 1);
        clock.advance(60 * 1000);
        notice.report(u"disk full"_s);
        QCOMPARE(posted.size(), 2);
        // Across midnight the hour still counts.
        clock.set(QDate(2026, 12, 15), 23 * 3600 * 1000 + 59 * 60 * 1000);
        notice.report(u"disk full"_s);
        clock.set(QDate(2026, 12, 16), 30 * 60 * 1000);
        notice.report(u"disk full"_s);
        QCOMPARE(posted.size(), 3);
    }

    // Unlike the note, a 200,000-character Index is read whole, without a cut.
    void hugeTextIsReadWhole()
    {
        const QString big(200'000, u'z');
        writeJson(m_path, QJsonObject{{u"Index"_s, big}});
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Index.size(), big.size());
    }

    // SaveSettings writes its whole group in table order, from Index to CalDavEvery, and opens
    // once with create allowed.
    void saversWriteTheirListsInOrder()
    {
        Settings s;
        RecordingStore store;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        QCOMPARE(store.written, namesOf(SettingsTable::saveSettingsGroup()));
        QCOMPARE(store.written.first(), u"Index"_s);
        QCOMPARE(store.written.last(), u"CalDavEvery"_s);
        QCOMPARE(store.opens, QList<bool>{true});

        // The clock saver's group is pinned as a list. It opens without creating (opens is
        // {false}).
        const QStringList clock = {
            u"ClockLeft"_s,  u"ClockTop"_s,    u"ClockVisible"_s, u"ClockOnTop"_s, u"ClockColor"_s, u"ClockFSize"_s,
            u"ClockFName"_s, u"ClockFColor"_s, u"ClockFB"_s,      u"ClockFI"_s,    u"ClockFU"_s,    u"ClockFS"_s,
            u"SecVisible"_s, u"Disable"_s,     u"CalVis"_s,       u"CalWL"_s,      u"CalWT"_s};
        store.written.clear();
        store.opens.clear();
        SettingsIo::SaveClockSettings(s, store);
        QCOMPARE(store.written, clock);
        QCOMPARE(store.opens, QList<bool>{false});

        const QStringList sticker = {u"StickerLeft"_s,  u"StickerTop"_s,    u"StickerColor"_s, u"ShowSticker"_s,
                                     u"StickerFName"_s, u"StickerFColor"_s, u"StickerFSize"_s, u"StickerFB"_s,
                                     u"StickerFI"_s,    u"StickerFU"_s,     u"StickerFS"_s};
        // opens is not cleared here and is not checked again for the sticker and calendar savers.
        store.written.clear();
        SettingsIo::SaveStickerSettings(s, store);
        QCOMPARE(store.written, sticker);

        store.written.clear();
        SettingsIo::SaveCalendarPosition(s, store);
        QCOMPARE(store.written, (QStringList{u"CalWL"_s, u"CalWT"_s}));
    }

    // The fourth write fails. Nothing after it is written, yet SaveSettings reports success.
    void failingWriteStopsTheSaver()
    {
        Settings s;
        RecordingStore store;
        store.failAt = 3;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        QCOMPARE(store.written, (QStringList{u"Index"_s, u"Sound"_s, u"Show"_s}));
    }

    // Writes are unguarded, so any write a saver tried after its failed open would show up in
    // written.
    void missingStoreIsNotCreatedByTheSmallSavers()
    {
        Settings s;
        RecordingStore store;
        store.exists = false;
        store.guardsWrites = false; // the savers themselves must not write into a store that did not open
        SettingsIo::SaveClockSettings(s, store);
        SettingsIo::SaveStickerSettings(s, store);
        SettingsIo::SaveCalendarPosition(s, store);
        QVERIFY(store.written.isEmpty());

        // Through the real JSON store, the clock saver must not create a missing file.
        JsonSettingsStore json(m_path);
        SettingsIo::SaveClockSettings(s, json);
        QVERIFY(!QFile::exists(m_path));
    }

    // open fails both with and without creating, so both LoadSettings and SaveSettings report
    // failure and nothing is written.
    void storeThatCannotBeCreatedIsReported()
    {
        RecordingStore store;
        store.exists = false;
        store.canCreate = false;
        Settings s;
        QVERIFY(!SettingsIo::LoadSettings(s, store, nullptr));
        QVERIFY(!SettingsIo::SaveSettings(s, 0, store, nullptr));
        QVERIFY(store.written.isEmpty());

        // A folder that is really a file cannot hold the settings.
        writeBytes(QFileInfo(m_path).absolutePath(), "x"_ba);
        JsonSettingsStore blocked(m_path);
        QVERIFY(!SettingsIo::LoadSettings(s, blocked, nullptr));
        QFile::remove(QFileInfo(m_path).absolutePath());
    }

    // The password holds a NUL and non-ASCII characters to check that the stored form carries
    // every character.
    void saveAndLoadRoundTrip()
    {
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        s.Ding15 = true;
        s.File15 = u"/sounds/quarter.wav"_s;
        s.Pas = u"pä\u0000ss"_s;
        s.SMTPPort = 465;
        // Clearing NotPlaced lets the window places be written; otherwise they would be left out.
        s.NotPlaced = {}; // the windows have been shown: their places are real now
        s.ClockLeft = -40;
        s.CalWT = 300;
        s.StickerFName = u"DejaVu Sans"_s;
        QVERIFY(SettingsIo::SaveSettings(s, 4, store, nullptr));
        QCOMPARE(readJson(m_path).value(u"EvNum"), QJsonValue(4)); // the event table's count, as given
        SettingsIo::SaveClockSettings(s, store);
        SettingsIo::SaveStickerSettings(s, store);
        SettingsIo::SaveCalendarPosition(s, store);
        const QString stored = readJson(m_path).value(u"Pas").toString();
        // The stored password must not contain the plain text.
        QVERIFY(!stored.contains(u"ss"_s));
        Settings back;
        QVERIFY(SettingsIo::LoadSettings(back, store, nullptr));
        QCOMPARE(back.Ding15, true);
        QCOMPARE(back.File15, s.File15);
        QCOMPARE(back.Pas, s.Pas);
        QCOMPARE(back.SMTPPort, 465);
        QCOMPARE(back.ClockLeft, -40);
        QCOMPARE(back.CalWT, 300);
        QCOMPARE(back.StickerFName, s.StickerFName);
        QCOMPARE(QFile::permissions(m_path) & kOthers, QFileDevice::Permissions());
    }

    // A window's place is written only once it has one: a default (0, 0) written for a window never shown would
    // read as a place at the next start.
    void placesOnlyOfPlacedWindows()
    {
        // The sticker has both coordinates. The calendar has a text CalWL, and the clock only
        // ClockTop, so neither of those two counts as placed.
        writeJson(m_path, QJsonObject{{u"StickerLeft"_s, 40},
                                      {u"StickerTop"_s, 50},
                                      {u"CalWL"_s, u"60"_s},
                                      {u"CalWT"_s, 70},
                                      {u"ClockTop"_s, 0}});
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        // Half a place, or one of the wrong type, is no place.
        QVERIFY(s.NotPlaced.clock);
        QVERIFY(!s.NotPlaced.sticker);
        QVERIFY(s.NotPlaced.calendar);
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        SettingsIo::SaveClockSettings(s, store);
        SettingsIo::SaveStickerSettings(s, store);
        SettingsIo::SaveCalendarPosition(s, store);
        QJsonObject json = readJson(m_path);
        QVERIFY(!json.contains(u"ClockLeft"_s));
        QCOMPARE(json.value(u"StickerLeft"), QJsonValue(40));
        // The text CalWL is left as it was in the file, not rewritten.
        QCOMPARE(json.value(u"CalWL"), QJsonValue(u"60"_s)); // left as it was, not mended into a place
        // Once the calendar is given a place, it is written with the rest.
        s.NotPlaced.calendar = false;
        s.CalWL = 300;
        SettingsIo::SaveCalendarPosition(s, store);
        json = readJson(m_path);
        QCOMPARE(json.value(u"CalWL"), QJsonValue(300));
        QCOMPARE(json.value(u"CalWT"), QJsonValue(70));
        Settings back;
        QVERIFY(SettingsIo::LoadSettings(back, store, nullptr));
        QVERIFY(!back.NotPlaced.calendar);
        QCOMPARE(back.CalWL, 300);
    }

    // With a keyring, the password goes there and the file holds an empty Pas. Loading reads it
    // back from the keyring.
    void passwordGoesToTheKeyringWhenThereIsOne()
    {
        JsonSettingsStore store(m_path);
        FakeVault vault;
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, &vault));
        s.Pas = u"s3cret"_s;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, &vault));
        QCOMPARE(vault.stored, u"s3cret"_s);
        QCOMPARE(readJson(m_path).value(u"Pas"), QJsonValue(QString()));
        Settings back;
        QVERIFY(SettingsIo::LoadSettings(back, store, &vault));
        QCOMPARE(back.Pas, u"s3cret"_s);

        // Without a keyring the scrambled form is the fallback.
        vault.available = false;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, &vault));
        const QString stored = readJson(m_path).value(u"Pas").toString();
        QVERIFY(!stored.isEmpty());
        QCOMPARE(SettingsIo::plainPassword(stored), u"s3cret"_s);
        Settings again;
        QVERIFY(SettingsIo::LoadSettings(again, store, &vault));
        QCOMPARE(again.Pas, u"s3cret"_s);
    }

    // The calendar password has a keyring entry of its own, with the same scrambled fallback.
    void calendarPasswordHasItsOwnKeyringEntry()
    {
        JsonSettingsStore store(m_path);
        FakeVault mail;
        FakeVault calendar;
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        s.Pas = u"mailpw"_s;
        s.CalDavPas = u"calpw"_s;
        // The calendar vault is a separate argument, so each password reaches only its own keyring
        // entry.
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, &mail, &calendar));
        QCOMPARE(mail.stored, u"mailpw"_s);
        QCOMPARE(calendar.stored, u"calpw"_s);
        QCOMPARE(readJson(m_path).value(u"CalDavPas"), QJsonValue(QString()));

        // Once the calendar keyring is gone, CalDavPas is stored scrambled, never as plain text,
        // and it loads back even without any vault.
        calendar.available = false;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, &mail, &calendar));
        const QString stored = readJson(m_path).value(u"CalDavPas").toString();
        QVERIFY(!stored.isEmpty() && stored != u"calpw"_s);
        Settings back;
        QVERIFY(SettingsIo::LoadSettings(back, store, nullptr));
        QCOMPARE(back.CalDavPas, u"calpw"_s);
    }
};

// The test needs no windows, so it runs without a GUI application.
QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
