// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The parts the program loads on first use: each plugin of the build tree loads, offers what the program asks of
// it, and its objects work across the plugin's edge.
#include "engine/event_record.h"
#include "engine/ui/plugin_sound_output.h"
#include "engine/ui/sound_output_factory.h"
#include "net/network_action_factory.h"
#include "settings/password_vault.h"
#include "settings/password_vault_factory.h"
#include "settings/settings.h"
#include "platform/plugin_loader.h"
#include "tests/support/fake_dial_up_links.h"
#include "tests/support/fake_system_clock_setter.h"
#include "tests/support/manual_clock.h"
#include "engine/engine_host.h"
#include "engine/event_action.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
class NullHost final : public EngineHost
{
public:
    void SaveSettings() override {}
    void SaveClockSettings() override {}
    void PostNotification(const QString&) override {}
    void PlayEventSound(const QString&, int) override {}
};
} // namespace

class TestPlugins : public QObject
{
    Q_OBJECT

private slots:
    void everyPluginLoadsOnce()
    {
        for (const QString& name : {u"sound"_s, u"network"_s, u"keyring"_s, u"icalendar"_s}) {
            QObject* root = Plugins::instance(name);
            QVERIFY2(root, qPrintable(name));
            QCOMPARE(Plugins::instance(name), root);
        }
        QVERIFY(!Plugins::instance(u"no-such-part"_s));
        QVERIFY(!Plugins::find<SoundOutputFactory>(u"network"_s)); // a plugin is only what it says it is
    }

    // The sound made in the plugin reports through the program's output, once and with its id.
    void soundOutputReportsThroughThePlugin()
    {
        PluginSoundOutput output;
        QSignalSpy ended(&output, &SoundOutput::ended);
        QSignalSpy failed(&output, &SoundOutput::failed);
        output.start(5, {SoundMode::FileAndGoOn, u"none"_s, u"/no/such/sound.wav"_s});
        QVERIFY(Plugins::find<SoundOutputFactory>(u"sound"_s));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().value<quint64>(), quint64(5));
        QTest::qWait(50);
        QCOMPARE(ended.count() + failed.count(), 1);
    }

    void networkPluginMakesTheServerActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("made");
        QTest::newRow("check mailbox") << int(EvCheckMail) << true;
        QTest::newRow("mail message") << int(EvMailMessage) << true;
        QTest::newRow("time synchronization") << int(EvTimeSync) << true;
        QTest::newRow("notification") << int(EvNotification) << false;
        QTest::newRow("launch") << int(EvLaunch) << false;
    }
    void networkPluginMakesTheServerActions()
    {
        QFETCH(int, type);
        QFETCH(bool, made);
        auto* factory = Plugins::find<NetworkActionFactory>(u"network"_s);
        QVERIFY(factory);
        Settings settings;
        NullHost host;
        FakeDialUpLinks links;
        FakeSystemClockSetter setter;
        ManualClock clock;
        QObject owner;
        EventAction* action = factory->createNetworkAction(type, {&settings, &host, &links, &setter, &clock}, &owner);
        QCOMPARE(action != nullptr, made);
        if (action) {
            // The action is the program's own EventAction (one class, not a copy inside the plugin).
            QCOMPARE(qobject_cast<EventAction*>(action), action);
            QCOMPARE(action->parent(), &owner);
        }
    }

    void keyringPluginMakesAVault()
    {
        auto* factory = Plugins::find<PasswordVaultFactory>(u"keyring"_s);
        QVERIFY(factory);
        std::unique_ptr<PasswordVault> vault(factory->createPasswordVault(u"mailbox"_s));
        QVERIFY(vault);
    }
};

QTEST_MAIN(TestPlugins)
#include "test_plugins.moc"
