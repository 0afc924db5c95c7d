// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/system_info.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void architectureName_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("qtArchitecture");
        QTest::addColumn<QString>("shown");
        QTest::newRow("kernel's name wins") << u"x86_64"_s << u"x86_64"_s << u"x86_64"_s;
        // The kernel's machine name is preferred, so i686 is shown rather than Qt's i386.
        QTest::newRow("32-bit x86 as the kernel says") << u"i686"_s << u"i386"_s << u"i686"_s;
        QTest::newRow("ARM from the kernel") << u"aarch64"_s << u"arm64"_s << u"aarch64"_s;
        // With no kernel name, Qt's arm64 is shown as aarch64, the name the kernel uses.
        QTest::newRow("ARM from Qt alone") << QString() << u"arm64"_s << u"aarch64"_s;
        // A blank kernel name counts as none, and Qt's riscv64 is shown as it is.
        QTest::newRow("blank kernel name") << u"  "_s << u"riscv64"_s << u"riscv64"_s;
    }
    void architectureName()
    {
        QFETCH(QString, machine);
        QFETCH(QString, qtArchitecture);
        QFETCH(QString, shown);
        QCOMPARE(SystemInfo::architectureName(machine, qtArchitecture), shown);
    }

    void thisComputer()
    {
        const SystemInfo& local = SystemInfo::local();
        const OsVersion os = local.osVersion();
        QVERIFY(!local.architecture().isEmpty());
        // The architecture must be a single word with no spaces.
        QVERIFY(!local.architecture().contains(u' '));
        QVERIFY(!os.kernelName.isEmpty());
        QVERIFY(!os.kernelVersion.isEmpty());
        // Some memory, and less than a petabyte.
        QVERIFY(local.physicalMemory() > 0);
        QVERIFY(local.physicalMemory() < (quint64(1) << 50));
    }
};

QTEST_MAIN(TestSystemInfo)
#include "test_system_info.moc"
