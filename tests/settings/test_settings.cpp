#include "settings/json_settings_store.h"
#include "settings/password_vault.h"
#include "settings/scramble.h"
#include "settings/settings_io.h"
#include "settings/settings_table.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace TestSupport;

namespace {
// A store that records every write and can be told to fail at a given write or at opening.
class RecordingStore final : public SettingsStore
{
public:
    bool open(bool create) override
    {
        opens.append(create);
        m_open = create ? canCreate : exists;
        return m_open;
    }
    bool close() override { return std::exchange(m_open, false); }
    std::optional<QString> readText(QStringView) const override { return std::nullopt; }
    std::optional<qint32> readNumber(QStringView) const override { return std::nullopt; }
    bool writeText(QStringView name, const QString&) override { return write(name); }
    bool writeNumber(QStringView name, qint32) override { return write(name); }

    bool exists = true;
    bool canCreate = true;
    int failAt = -1;          // index of the write that fails
    bool guardsWrites = true; // false: takes writes even when not open, as a careless store might
    QStringList written;
    QList<bool> opens;

private:
    bool write(QStringView name)
    {
        if ((!m_open && guardsWrites) || written.size() == failAt)
            return false;
        written.append(name.toString());
        return true;
    }
    bool m_open = false;
};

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
    void init()
    {
        m_path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/nudgel/settings.json"_s;
        QDir(QFileInfo(m_path).absolutePath()).removeRecursively();
    }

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
    void scrambleRoundTrip()
    {
        QFETCH(QByteArray, plain);
        const QByteArray scrambled = ScrambleText(plain, Scramble::kPasswordKey);
        QCOMPARE(scrambled.size(), plain.size());
        if (!plain.isEmpty())
            QVERIFY(scrambled != plain);
        QCOMPARE(UnscrambleText(scrambled, Scramble::kPasswordKey), plain);
    }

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
            const auto c = static_cast<unsigned char>(static_cast<unsigned char>(ch) ^ (k >> 8));
            expected.append(static_cast<char>(c));
            k = static_cast<quint16>((static_cast<quint32>(c + k) * 52845U + 22719U) & 0xFFFFU);
        }
        QCOMPARE(once, expected);
        QCOMPARE(SettingsIo::plainPassword(u"not hex at all"_s), QString());
    }

    void firstStartWritesAllDefaults()
    {
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        const QJsonObject json = readJson(m_path);
        QCOMPARE(json.size(), 56);
        QCOMPARE(json.value(u"Index"), QJsonValue(u"ANameIndex"_s));
        QCOMPARE(json.value(u"Sound"), QJsonValue(1));
        QCOMPARE(json.value(u"Port"), QJsonValue(110));
        QCOMPARE(json.value(u"ClockColor"), QJsonValue(65280));
        QCOMPARE(json.value(u"ClockFName"), QJsonValue(u"Arial"_s));
        QCOMPARE(json.value(u"SecVisible"), QJsonValue(1));
        QCOMPARE(json.value(u"Pas"), QJsonValue(QString()));
        QVERIFY(json.value(u"15File").isString());
        QCOMPARE(QFile::permissions(m_path) & kOthers, QFileDevice::Permissions());
    }

    void readingStopsAtMissingNumber()
    {
        // Every value present except Repeat: Repeat and all later values keep their defaults.
        QJsonObject json;
        for (const SettingDef& def : SettingsTable::all()) {
            const bool text = std::holds_alternative<QString Settings::*>(def.member);
            json.insert(def.name, text ? QJsonValue(u"x"_s) : QJsonValue(7));
        }
        json.remove(u"Repeat"_s);
        json.insert(u"Pas"_s, SettingsIo::storedPassword(u"pw"_s));
        writeJson(m_path, json);
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Index, u"x"_s);
        QCOMPARE(s.Ding1h, true);
        QCOMPARE(s.Repeat, false);
        QCOMPARE(s.File15, QString());
        QCOMPARE(s.Pas, QString());
        QCOMPARE(s.Port, 110);
        QCOMPARE(s.ClockFName, u"Arial"_s);
    }

    void missingTextReplacesDefault_data()
    {
        QTest::addColumn<QJsonValue>("clockFName");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("laterValuesRead");
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << QString() << true;
        QTest::newRow("number instead of text") << QJsonValue(5) << QString() << true;
        QTest::newRow("present") << QJsonValue(u"Courier"_s) << u"Courier"_s << true;
    }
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

    void wronglyTypedNumberStopsReading_data()
    {
        QTest::addColumn<QJsonValue>("sound");
        QTest::newRow("text") << QJsonValue(u"1"_s);
        QTest::newRow("json bool") << QJsonValue(true);
        QTest::newRow("fraction") << QJsonValue(1.5);
        QTest::newRow("too large") << QJsonValue(1e12);
        QTest::newRow("array") << QJsonValue(QJsonArray{1});
    }
    void wronglyTypedNumberStopsReading()
    {
        QFETCH(QJsonValue, sound);
        writeJson(m_path, QJsonObject{{u"Index"_s, u"DDateIndex"_s}, {u"Sound"_s, sound}, {u"Show"_s, 0}});
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Index, u"DDateIndex"_s);
        QCOMPARE(s.Sound, true);
        QCOMPARE(s.Show, true);
    }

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
        QTest::newRow("huge") << QByteArray("{\"Index\":\"") + QByteArray(5 * 1024 * 1024, 'a') + "\"}";
    }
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
        QCOMPARE(readJson(m_path).size(), 56);
    }

    void hugeTextIsReadWhole()
    {
        const QString big(200'000, u'z');
        writeJson(m_path, QJsonObject{{u"Index"_s, big}});
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        QCOMPARE(s.Index.size(), big.size());
    }

    void saversWriteTheirListsInOrder()
    {
        Settings s;
        RecordingStore store;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        QCOMPARE(store.written, namesOf(SettingsTable::saveSettingsGroup()));
        QCOMPARE(store.written.first(), u"Index"_s);
        QCOMPARE(store.written.last(), u"BreakRC"_s);
        QCOMPARE(store.opens, QList<bool>{true});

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
        store.written.clear();
        SettingsIo::SaveStickerSettings(s, store);
        QCOMPARE(store.written, sticker);

        store.written.clear();
        SettingsIo::SaveCalendarPosition(s, store);
        QCOMPARE(store.written, (QStringList{u"CalWL"_s, u"CalWT"_s}));
    }

    void failingWriteStopsTheSaver()
    {
        Settings s;
        RecordingStore store;
        store.failAt = 3;
        QVERIFY(SettingsIo::SaveSettings(s, 0, store, nullptr));
        QCOMPARE(store.written, (QStringList{u"Index"_s, u"Sound"_s, u"Show"_s}));
    }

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

        JsonSettingsStore json(m_path);
        SettingsIo::SaveClockSettings(s, json);
        QVERIFY(!QFile::exists(m_path));
    }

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

    void saveAndLoadRoundTrip()
    {
        JsonSettingsStore store(m_path);
        Settings s;
        QVERIFY(SettingsIo::LoadSettings(s, store, nullptr));
        s.Ding15 = true;
        s.File15 = u"/sounds/quarter.wav"_s;
        s.Pas = u"pä\u0000ss"_s;
        s.SMTPPort = 465;
        s.ClockLeft = -40;
        s.CalWT = 300;
        s.StickerFName = u"DejaVu Sans"_s;
        QVERIFY(SettingsIo::SaveSettings(s, 4, store, nullptr));
        QCOMPARE(readJson(m_path).value(u"EvNum"), QJsonValue(4)); // the event table's count, as given
        SettingsIo::SaveClockSettings(s, store);
        SettingsIo::SaveStickerSettings(s, store);
        SettingsIo::SaveCalendarPosition(s, store);
        const QString stored = readJson(m_path).value(u"Pas").toString();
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
};

QTEST_GUILESS_MAIN(TestSettings)
#include "test_settings.moc"
