#include "platform/system_info.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSystemInfo : public QObject
{
    Q_OBJECT

private slots:
    void processorType_data()
    {
        QTest::addColumn<QString>("architecture");
        QTest::addColumn<QByteArray>("cpuinfo");
        QTest::addColumn<quint32>("type");
        QTest::newRow("x86-64") << u"x86_64"_s << QByteArray("cpu family\t: 6\n") << quint32(8664);
        QTest::newRow("Itanium") << u"ia64"_s << QByteArray() << quint32(2200);
        QTest::newRow("386") << u"i386"_s << QByteArray("processor\t: 0\ncpu family\t: 3\n") << quint32(386);
        QTest::newRow("486") << u"i386"_s << QByteArray("cpu family : 4\n") << quint32(486);
        QTest::newRow("Pentium and later") << u"i386"_s << QByteArray("cpu family\t: 15\n") << quint32(586);
        QTest::newRow("x86 without cpuinfo") << u"i386"_s << QByteArray() << quint32(586);
        QTest::newRow("garbled family") << u"i386"_s << QByteArray("cpu family\t: lots\n") << quint32(586);
        QTest::newRow("ARM has no number") << u"arm64"_s << QByteArray("CPU architecture: 8\n") << quint32(0);
    }
    void processorType()
    {
        QFETCH(QString, architecture);
        QFETCH(QByteArray, cpuinfo);
        QFETCH(quint32, type);
        QCOMPARE(SystemInfo::processorTypeFor(architecture, cpuinfo), type);
    }

    void thisComputer()
    {
        const SystemInfo& local = SystemInfo::local();
        const OsVersion os = local.osVersion();
        QCOMPARE(os.platformId, -1);
        QVERIFY(!os.kernelName.isEmpty());
        QVERIFY(!os.kernelVersion.isEmpty());
        // Some memory, and less than a petabyte.
        QVERIFY(local.physicalMemory() > 0);
        QVERIFY(local.physicalMemory() < (quint64(1) << 50));
    }
};

QTEST_MAIN(TestSystemInfo)
#include "test_system_info.moc"
