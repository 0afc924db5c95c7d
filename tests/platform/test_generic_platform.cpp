// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The set of system pieces for systems without a variant of their own: each says "not supported" in the way its
// interface allows, so the program goes on as after any refused action.
#include "platform/dial_up_links.h"
#include "platform/file_sync.h"
#include "platform/power.h"
#include "platform/system_clock_setter.h"
#include "tests/support/test_support.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

class TestGenericPlatform : public QObject
{
    Q_OBJECT

private slots:
    void powerRequestsAreRefused()
    {
        const std::unique_ptr<Power> power = createPower();
        for (PowerRequest r :
             {PowerRequest::Shutdown, PowerRequest::Logoff, PowerRequest::PowerOff, PowerRequest::Reboot})
            QVERIFY(!power->request(r));
    }

    void clockSettingEndsRefused()
    {
        std::optional<bool> outcome;
        createSystemClockSetter()->setSystemClock(QDateTime::currentDateTime().addYears(3),
                                                  [&outcome](bool ok) { outcome = ok; });
        QCOMPARE(outcome, std::optional<bool>(false));
    }

    void noDialUpLinks()
    {
        const std::unique_ptr<DialUpLinks> links = createDialUpLinks();
        QVERIFY(links->activeLinks().isEmpty());
        links->hangUp(DialUpLink{u"ppp0"_s, 3}); // nothing to close, nothing to crash
    }

    void fileIsReplacedWhole()
    {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QDir().mkpath(dir);
        const QString target = dir + u"/events.dat"_s;
        const QString source = dir + u"/events.dat.new"_s;
        TestSupport::writeBytes(target, "old"_ba);
        TestSupport::writeBytes(source, "new"_ba);
        QVERIFY(replaceFileAtomically(source, target));
        QCOMPARE(TestSupport::readBytes(target), "new"_ba);
        QVERIFY(!QFile::exists(source));
        QVERIFY(!replaceFileAtomically(source, target)); // the source is gone: nothing to replace with
        QCOMPARE(TestSupport::readBytes(target), "new"_ba);
    }
};

QTEST_GUILESS_MAIN(TestGenericPlatform)
#include "test_generic_platform.moc"
