// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/autostart_sync.h"
#include "platform/autostart_entry.h"
#include "settings/settings.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Replaces any file at the path with the given bytes.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// An unreadable or missing file reads as empty bytes, so a removed entry compares as empty instead
// of failing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    // Each path holds characters a desktop entry's command line must escape (spaces, double
    // quotes, dollar, backslash, percent); program() must read the same path back.
    void entryIsValidAndStartsTheProgram_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << u"/usr/bin/nudgel"_s;
        QTest::newRow("spaces and quotes") << u"/home/me/My \"Apps\"/nudgel"_s;
        QTest::newRow("dollar, backslash, percent") << u"/opt/a$b\\c%d/nudgel"_s;
    }
    void entryIsValidAndStartsTheProgram()
    {
        QFETCH(QString, program);
        QTemporaryDir dir;
        // The entry lies in a folder that doesn't exist yet, so it starts Absent and the
        // successful write shows the folder is made.
        const AutostartEntry entry(dir.filePath(u"autostart/nudgel.desktop"_s));
        QCOMPARE(entry.state(), AutostartEntry::State::Absent);
        QVERIFY(entry.write(program));
        QCOMPARE(entry.state(), AutostartEntry::State::Enabled);
        QCOMPARE(entry.program(), program);
        const QByteArray text = readFile(entry.path());
        QVERIFY(text.contains("X-GNOME-Autostart-enabled=true\n"));
        // The entry is checked with the external validator only where it is installed; the checks
        // above run either way.
        const QString validator = QStandardPaths::findExecutable(u"desktop-file-validate"_s);
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed");
        QProcess validate;
        validate.start(validator, {entry.path()});
        QVERIFY(validate.waitForFinished());
        // The validator's output becomes the failure message.
        QVERIFY2(validate.exitCode() == 0, validate.readAllStandardOutput().constData());
    }

    void userSwitchedOffEntry_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("disabled");
        // Hidden=true or X-GNOME-Autostart-enabled=false in the [Desktop Entry] group count as
        // switched off by the user; Hidden in another group and Hidden=false do not.
        QTest::newRow("Hidden") << QByteArray("[Desktop Entry]\nType=Application\nExec=nudgel\nHidden=true\n") << true;
        QTest::newRow("GNOME switch") << QByteArray("[Desktop Entry]\nExec=nudgel\nX-GNOME-Autostart-enabled=false\n")
                                      << true;
        QTest::newRow("Hidden in another group")
            << QByteArray("[Desktop Entry]\nExec=nudgel\n[Desktop Action x]\nHidden=true\n") << false;
        QTest::newRow("enabled") << QByteArray("[Desktop Entry]\nExec=nudgel\nHidden=false\n") << false;
    }
    void userSwitchedOffEntry()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, disabled);
        QTemporaryDir dir;
        const AutostartEntry entry(dir.filePath(u"nudgel.desktop"_s));
        writeFile(entry.path(), text);
        QCOMPARE(entry.state(), disabled ? AutostartEntry::State::DisabledByUser : AutostartEntry::State::Enabled);
        // At start such an entry shows as off and is left exactly as it is; the switch off leaves it too.
        Settings s;
        // atStart takes the entry's state into s.Autostart, so an entry switched off by the user
        // shows as off.
        AutostartSync::atStart(s, entry, u"/usr/bin/nudgel"_s);
        QCOMPARE(s.Autostart, !disabled);
        if (disabled) {
            QCOMPARE(readFile(entry.path()), text);
            AutostartSync::apply(s, entry, u"/usr/bin/nudgel"_s);
            QCOMPARE(readFile(entry.path()), text);
        }
    }

    // Default settings ask for autostart: a first start with an absent entry writes one.
    void switchWritesAndRemoves()
    {
        QTemporaryDir dir;
        const AutostartEntry entry(dir.filePath(u"autostart/nudgel.desktop"_s));
        Settings s;
        // The first start writes the entry.
        AutostartSync::atStart(s, entry, u"/usr/bin/nudgel"_s);
        QCOMPARE(entry.state(), AutostartEntry::State::Enabled);
        // A moved program is written anew.
        AutostartSync::atStart(s, entry, u"/opt/nudgel/nudgel"_s);
        QCOMPARE(entry.program(), u"/opt/nudgel/nudgel"_s);
        // Off removes it, on writes it again, also over an entry the user had switched off.
        s.Autostart = false;
        AutostartSync::apply(s, entry, u"/opt/nudgel/nudgel"_s);
        QCOMPARE(entry.state(), AutostartEntry::State::Absent);
        // With the setting off, a start doesn't write the entry again, so the user's choice lasts.
        AutostartSync::atStart(s, entry, u"/opt/nudgel/nudgel"_s);
        QCOMPARE(entry.state(), AutostartEntry::State::Absent); // off stays off at the next start
        writeFile(entry.path(), "[Desktop Entry]\nExec=nudgel\nHidden=true\n");
        s.Autostart = true;
        // Turning the switch on overwrites an entry the user had hidden.
        AutostartSync::apply(s, entry, u"/opt/nudgel/nudgel"_s);
        QCOMPARE(entry.state(), AutostartEntry::State::Enabled);
    }
};

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
