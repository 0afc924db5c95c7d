// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "edit/open_file_dialog.h"
#include "tests/support/fake_dialogs.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Where a browse opens: the folder of the path the field holds, else the dialog's usual folder.
class TestOpenFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the field's text, with "@" for the temporary folder, whether the usual folder
    // is Music (true) or Home (false), and the folder the browse should open in. The rows cover an
    // existing file, an absent file, a folder, an absent folder, a bare name and an empty field.
    void startFolder_data()
    {
        QTest::addColumn<QString>("current"); // "@" stands for the temporary folder
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<QString>("expected"); // "@", "home" or "music"
        QTest::newRow("file in a folder") << u"@/bell.wav"_s << true << u"@"_s;
        QTest::newRow("file that is gone, folder kept") << u"@/gone.wav"_s << true << u"@"_s;
        QTest::newRow("a folder itself") << u"@"_s << false << u"@"_s;
        QTest::newRow("folder that is gone, sounds") << u"/no/such/folder/x.wav"_s << true << u"music"_s;
        QTest::newRow("folder that is gone, programs") << u"/no/such/folder/run"_s << false << u"home"_s;
        QTest::newRow("bare program name") << u"xterm"_s << false << u"home"_s;
        QTest::newRow("empty field, sounds") << QString() << true << u"music"_s;
        QTest::newRow("empty field, programs") << QString() << false << u"home"_s;
    }
    void startFolder()
    {
        QFETCH(QString, current);
        QFETCH(bool, sounds);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // Creating bell.wav makes the first row name an existing file, while gone.wav stays
        // absent.
        QVERIFY(QFile(dir.filePath(u"bell.wav"_s)).open(QIODevice::WriteOnly));
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        // The Music folder is created so that rows expecting "music" are not sent to Home.
        QVERIFY(QDir().mkpath(music));

        OpenFileDialog dialog(u"Sound files (*.wav)"_s, {},
                              sounds ? OpenFileDialog::UsualFolder::Music : OpenFileDialog::UsualFolder::Home);
        dialog.setFileName(u"/left/over.wav"_s);
        // QString::replace changes its object, so it runs on a temporary copy of the row's text.
        dialog.startFrom(QString(current).replace(u"@"_s, dir.path()));
        QCOMPARE(dialog.fileName(), QString()); // every browse starts afresh
        const QString want = expected == u"@" ? dir.path() : expected == u"music" ? music : QDir::homePath();
        // Both sides go through canonicalPath, so a symbolic link in either path does not split
        // equal folders.
        QCOMPARE(QDir(dialog.startFolder()).canonicalPath(), QDir(want).canonicalPath());

        // With no answer queued the fake acts as a cancelled dialog; the check after run shows run
        // opens where startFolder points.
        FakeOpenFileDialog::setNextAnswer(std::nullopt);
        dialog.run(nullptr);
        QCOMPARE(QDir(FakeOpenFileDialog::lastFolder()).canonicalPath(), QDir(want).canonicalPath());
    }

    void musicFolderMissingFallsBackToHome()
    {
        const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
        // removeRecursively deletes the folder and its contents; startFolder recreates it with
        // mkpath.
        QDir(music).removeRecursively();
        OpenFileDialog dialog(u"Sound files (*.wav)"_s, {}, OpenFileDialog::UsualFolder::Music);
        dialog.startFrom({});
        QCOMPARE(dialog.startFolder(), QDir::homePath());
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestOpenFileDialog)
#include "test_open_file_dialog.moc"
