// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The mail password is read from the keyring before a mail action starts, never inside the firing; a keyring
// that is silent fails that one performance, one that is locked lets it go on with the settings' password, and
// the next one asks it again.
#include "app/keyring_gate.h"
#include "settings/password_vault.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
// A keyring that answers when the test says so, or never.
class LateVault final : public PasswordVault
{
public:
    std::optional<QString> readPassword() override
    {
        ++syncReads; // would wait inside the firing
        return std::nullopt;
    }
    bool writePassword(const QString&) override { return true; }
    void readPasswordLater(QObject* context, ReadDone done) override
    {
        ++asked;
        m_pending = [context = QPointer<QObject>(context), done](const std::optional<QString>& answer) {
            if (context)
                done(answer);
        };
    }
    void answer(const std::optional<QString>& password)
    {
        if (m_pending)
            std::exchange(m_pending, {})(password);
    }
    int asked = 0;
    int syncReads = 0;

private:
    ReadDone m_pending;
};

class RecordingAction final : public EventAction
{
public:
    using EventAction::EventAction;
    void start(const ArmedEvent& event) override
    {
        started = event.Name;
        QMetaObject::invokeMethod(
            this, [this] { emit finished(true, u"accepted: 250 ok"_s); }, Qt::QueuedConnection);
    }
    QString started;
};
} // namespace

class TestKeyringGate : public QObject
{
    Q_OBJECT
private slots:
    void keyring_data()
    {
        QTest::addColumn<int>("answer"); // 0 the password, late; 1 locked; 2 never
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");
        QTest::newRow("answers late") << 0 << true << u"accepted: 250 ok"_s;
        QTest::newRow("locked: the settings' password") << 1 << true << u"accepted: 250 ok"_s;
        QTest::newRow("never answers")
            << 2 << false << u"the keyring did not answer within 1 s: the mail password could not be read"_s;
    }
    void keyring()
    {
        QFETCH(int, answer);
        LateVault vault;
        QString taken;
        for (int run = 0; run < 2; ++run) {
            auto* action = new RecordingAction;
            QPointer<RecordingAction> watched(action);
            KeyringGate gate(
                vault, action, [&taken](const QString& password) { taken = password; }, 50);
            QSignalSpy finished(&gate, &EventAction::finished);
            ArmedEvent event;
            event.Name = u"Weekly mail"_s;
            gate.start(event);
            QCOMPARE(vault.asked, run + 1); // asked again each time, also after a failure
            QTest::qWait(1);
            QVERIFY(finished.isEmpty() || answer == 2);
            if (answer == 0)
                vault.answer(u"secret"_s);
            else if (answer == 1)
                vault.answer(std::nullopt);
            QTRY_COMPARE(finished.size(), 1);
            QTEST(finished.first().at(0).toBool(), "ok");
            QTEST(finished.first().at(1).toString(), "text");
            QCOMPARE(watched->started, answer == 2 ? QString() : u"Weekly mail"_s);
            QCOMPARE(taken, answer == 0 ? u"secret"_s : QString());
            vault.answer(u"late"_s); // an answer after the end changes nothing
            QCOMPARE(finished.size(), 1);
        }
        QCOMPARE(vault.syncReads, 0);
    }
};

QTEST_GUILESS_MAIN(TestKeyringGate)
#include "test_keyring_gate.moc"
