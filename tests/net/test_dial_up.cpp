// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/dial_up_guard.h"
#include "platform/dial_up_links_linux.h"
#include "tests/support/fake_dial_up_links.h"

#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Links = QList<DialUpLink>;
// Checks DialUpGuard's choice of links to hang up, with FakeDialUpLinks feeding the listings and
// recording the hang-ups. Also checks PppDialUpLinks reading a sysfs-like folder tree built in a
// temporary directory, always with an unopened or unreachable bus so no hang-up can reach
// NetworkManager. The metatype declaration lets QTest data columns hold lists of DialUpLink.
Q_DECLARE_METATYPE(DialUpLink)

namespace {
const DialUpLink kPpp0{u"ppp0"_s, 7};
const DialUpLink kPpp1{u"ppp1"_s, 9};

// One interface folder as the kernel shows it under /sys/class/net.
void addInterface(const QString& root, const QString& name, const QByteArray& type, const QByteArray& flags,
                  const QByteArray& ifindex)
{
    const QDir dir(root + u'/' + name);
    // QVERIFY here returns only from this helper; the failure still counts for the running test.
    QVERIFY(QDir().mkpath(dir.path()));
    const QList<std::pair<QString, QByteArray>> attributes{
        {u"type"_s, type}, {u"flags"_s, flags}, {u"ifindex"_s, ifindex}};
    for (const auto& [file, value] : attributes) {
        // A null value leaves that attribute file out, which models an unreadable attribute.
        if (value.isNull())
            continue;
        QFile f(dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(value + '\n');
    }
}
} // namespace

class TestDialUp : public QObject
{
    Q_OBJECT

private slots:
    void guard_data();
    void guard();
    void listsUpPppLinksOldestFirst();
    void missingInterfaceListIsNoLinks();
    void hangUpWithoutNetworkManagerDoesNothing();
};

void TestDialUp::guard_data()
{
    QTest::addColumn<Links>("before");
    QTest::addColumn<Links>("after");
    QTest::addColumn<bool>("breakRC");
    QTest::addColumn<Links>("hungUp");
    // hungUp holds each link in after that is absent from before, comparing both name and number.
    // So ppp0 redialled as 12 differs from ppp0 with 7 and counts as new.
    QTest::newRow("link dialled during the action") << Links{} << Links{kPpp0} << true << Links{kPpp0};
    QTest::newRow("option off: left up") << Links{} << Links{kPpp0} << false << Links{};
    QTest::newRow("link up before stays up") << Links{kPpp0} << Links{kPpp0} << true << Links{};
    QTest::newRow("only the new one of two") << Links{kPpp0} << Links{kPpp0, kPpp1} << true << Links{kPpp1};
    QTest::newRow("same name, redialled")
        << Links{kPpp0} << Links{DialUpLink{u"ppp0"_s, 12}} << true << Links{DialUpLink{u"ppp0"_s, 12}};
    QTest::newRow("old one gone, new one up") << Links{kPpp0} << Links{kPpp1} << true << Links{kPpp1};
    QTest::newRow("link went down") << Links{kPpp0} << Links{} << true << Links{};
    QTest::newRow("no links at all") << Links{} << Links{} << true << Links{};
}

void TestDialUp::guard()
{
    QFETCH(Links, before);
    QFETCH(Links, after);
    QFETCH(bool, breakRC);
    QFETCH(Links, hungUp);

    FakeDialUpLinks links;
    DialUpGuard guard(links);
    links.links = before;
    guard.before();
    links.links = after;
    guard.after(breakRC);
    QCOMPARE(links.hungUp, hungUp);
    // The guard lists once in before() and lists again in after() only when breakRC is set, giving
    // 2 listings or 1.
    QCOMPARE(links.listings, breakRC ? 2 : 1);
}

void TestDialUp::listsUpPppLinksOldestFirst()
{
    QTemporaryDir sys;
    const QString root = sys.path();
    addInterface(root, u"lo"_s, "772", "0x9", "1");
    addInterface(root, u"eth0"_s, "1", "0x1003", "2");
    addInterface(root, u"ppp3"_s, "512", "0x10d1", "11");
    addInterface(root, u"ppp0"_s, "512", "0x10d1", "5");
    addInterface(root, u"ppp1"_s, "512", "0x1090", "8");      // down
    addInterface(root, u"tun0"_s, "65534", "0x10d1", "9");    // a VPN tunnel, point-to-point but not dial-up
    addInterface(root, u"wg0"_s, "65534", "0x91", "10");      // WireGuard, the same
    addInterface(root, u"ppp9"_s, "512", QByteArray(), "12"); // flags unreadable
    addInterface(root, u"pppx"_s, "512", "0x10d1", "bogus");

    // A connection name that is never opened, so listing touches no bus.
    PppDialUpLinks links(root, QDBusConnection(u"none"_s));
    // Only up ppp links with readable attributes are listed, ordered by number: ppp0 (5) comes
    // before ppp3 (11) even though ppp3 was added first. tun0 has ppp0's flags and differs only in
    // type, so type alone rules it out.
    QCOMPARE(links.activeLinks(), (Links{{u"ppp0"_s, 5}, {u"ppp3"_s, 11}}));
}

void TestDialUp::missingInterfaceListIsNoLinks()
{
    PppDialUpLinks links(u"/nonexistent/sys/class/net"_s, QDBusConnection(u"none"_s));
    // A missing folder yields an empty list rather than a failure.
    QVERIFY(links.activeLinks().isEmpty());
}

void TestDialUp::hangUpWithoutNetworkManagerDoesNothing()
{
    const QDBusConnection nowhere =
        QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus_socket"_s, u"test-no-bus"_s);
    QVERIFY(!nowhere.isConnected());
    PppDialUpLinks links(u"/nonexistent"_s, nowhere);
    QSignalSpy spy(&links, &PppDialUpLinks::hangUpFinished);
    // Without a bus the hang-up still finishes asynchronously and reports the link as not closed.
    links.hangUp(kPpp0);
    QVERIFY(spy.wait(10'000));
    QCOMPARE(spy.first(), (QVariantList{u"ppp0"_s, false}));
}

QTEST_GUILESS_MAIN(TestDialUp)
#include "test_dial_up.moc"
