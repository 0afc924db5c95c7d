// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// What the opener starts, and how: the parameters split as a shell would without a shell, the home folder as the
// working folder, and only web addresses for the browser. Programs started here are scripts in the test's own
// home that record what they were given (xdg-open too, put first on the search path).
#include "platform/opener_xdg.h"
#include "platform/shell_words.h"
#include "platform/web_address.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// Every test shares the recorder scripts written once in initTestCase; init deletes their output
// files before each test, so a record can only come from a start made by the current test.
class TestOpener : public QObject
{
    Q_OBJECT

    QString m_bin;
    // Path of the recorder that tests start directly, by full path or by name; it writes what it
    // got to this path plus ".out".
    QString m_record;

    // A script that writes its working folder and then each argument on a line of its own.
    void writeRecorder(const QString& path)
    {
        QFile script(path);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // $0 is the script's own path, so each copy records beside itself; the record goes to a
        // temporary file and is renamed only at the end, so a waiting reader never sees half of
        // it.
        script.write(
            "#!/bin/sh\npwd > \"$0.out.tmp\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$0.out.tmp\"\n"
            "mv \"$0.out.tmp\" \"$0.out\"\n");
        script.close();
        // Owner-only permissions with the execute bit, so the opener can run the file directly.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // What the script at `path` recorded, once it has run: its working folder, then its arguments.
    static QStringList recorded(const QString& path)
    {
        const QString out = path + u".out"_s;
        // Waits up to ten seconds for the started program; if no record appears, a line no real
        // record could contain is returned, so the comparison fails with a readable message.
        if (!QTest::qWaitFor([&] { return QFile::exists(out); }, 10000))
            return {u"(nothing started)"_s};
        QFile file(out);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        // The record ends with a newline, so split leaves an empty last entry; dropping it leaves
        // the working folder followed by exactly the arguments.
        lines.removeLast();
        return lines;
    }

private slots:
    void initTestCase()
    {
        // The tests put scripts in the home folder and ahead of everything else on PATH, so they
        // run only when home lies inside the temporary folder.
        QVERIFY2(QDir::homePath().startsWith(QDir::tempPath()), "runs only in a home of its own");
        m_bin = QDir::homePath() + u"/bin"_s;
        QDir().mkpath(m_bin);
        m_record = m_bin + u"/record"_s;
        writeRecorder(m_record);
        // A recorder named xdg-open catches whatever the opener hands to the desktop, because its
        // folder is searched first.
        writeRecorder(m_bin + u"/xdg-open"_s);
        qputenv("PATH", QFile::encodeName(m_bin) + ':' + qgetenv("PATH"));
    }
    void init()
    {
        // Removing old records makes recorded() wait for this test's start, not find an earlier
        // one.
        QFile::remove(m_record + u".out"_s);
        QFile::remove(m_bin + u"/xdg-open.out"_s);
    }

    void shellWords_data()
    {
        QTest::addColumn<QString>("params");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << u"-a  b\tc"_s << QStringList{u"-a"_s, u"b"_s, u"c"_s};
        QTest::newRow("single quotes") << u"-c 'echo hi'"_s << QStringList{u"-c"_s, u"echo hi"_s};
        QTest::newRow("double quotes") << u"--title \"a b\""_s << QStringList{u"--title"_s, u"a b"_s};
        QTest::newRow("backslash") << u"a\\ b c\\\"d"_s << QStringList{u"a b"_s, u"c\"d"_s};
        // Inside double quotes a backslash escapes only a quote or a backslash; before d it is
        // kept as it is.
        QTest::newRow("backslash in double quotes") << u"\"a\\\"b\\\\c\\d\""_s << QStringList{u"a\"b\\c\\d"_s};
        QTest::newRow("nothing special in single quotes") << u"'a\\b\"c'"_s << QStringList{u"a\\b\"c"_s};
        // Quoted and unquoted pieces with no blank between them join into one word.
        QTest::newRow("quotes joined into one word") << u"pre'fix 'and\" more\""_s << QStringList{u"prefix and more"_s};
        // An empty pair of quotes still gives an empty word, unlike bare blanks.
        QTest::newRow("empty words kept") << u"'' \"\" x"_s << QStringList{QString(), QString(), u"x"_s};
        QTest::newRow("no expansion") << u"$HOME ~ * `id` $(id)"_s
                                      << QStringList{u"$HOME"_s, u"~"_s, u"*"_s, u"`id`"_s, u"$(id)"_s};
        QTest::newRow("nothing") << u"   "_s << QStringList();
    }
    void shellWords()
    {
        QFETCH(QString, params);
        QFETCH(QStringList, words);
        QCOMPARE(splitShellWords(params), std::optional<QStringList>(words));
    }

    void malformedParameters_data()
    {
        QTest::addColumn<QString>("params");
        QTest::newRow("open single quote") << u"-c 'echo"_s;
        QTest::newRow("open double quote") << u"\"a b"_s;
        QTest::newRow("lone backslash at the end") << u"a\\"_s;
    }
    void malformedParameters()
    {
        QFETCH(QString, params);
        // A split that fails makes open() refuse; the short wait lets a wrongly started recorder
        // leave a record before the check.
        QCOMPARE(splitShellWords(params), std::nullopt);
        XdgOpener opener;
        QVERIFY(!opener.open(m_record, params));
        QTest::qWait(200);
        QVERIFY(!QFile::exists(m_record + u".out"_s));
    }

    void webAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("opened"); // empty: refused
        QTest::newRow("https") << u"https://example.org/a?b=c"_s << u"https://example.org/a?b=c"_s;
        QTest::newRow("http") << u"http://example.org"_s << u"http://example.org"_s;
        // Text without a scheme is taken as a host and gets https in front.
        QTest::newRow("bare host") << u"example.org/news"_s << u"https://example.org/news"_s;
        QTest::newRow("bare host with port") << u"localhost:8080/x"_s << u"https://localhost:8080/x"_s;
        QTest::newRow("upper-case scheme") << u"HTTPS://example.org"_s << u"https://example.org"_s;
        QTest::newRow("file") << u"file:///etc/shadow"_s << QString();
        QTest::newRow("javascript") << u"javascript:alert(1)"_s << QString();
        QTest::newRow("data") << u"data:text/html,<b>x</b>"_s << QString();
        QTest::newRow("ssh") << u"ssh://host"_s << QString();
        QTest::newRow("mail") << u"mailto:a@example.org"_s << QString();
        // Only http and https with a host pass; every other row here is refused.
        QTest::newRow("no host") << u"https://"_s << QString();
        QTest::newRow("blank") << u"  "_s << QString();
    }
    void webAddresses()
    {
        QFETCH(QString, text);
        QFETCH(QString, opened);
        const std::optional<QUrl> url = webAddress(text);
        QCOMPARE(url ? url->toString() : QString(), opened);
        XdgOpener opener;
        QCOMPARE(opener.openUrl(text), !opened.isEmpty());
        if (!opened.isEmpty())
            QCOMPARE(recorded(m_bin + u"/xdg-open"_s), (QStringList{QDir::homePath(), opened}));
        else
            QVERIFY(!QFile::exists(m_bin + u"/xdg-open.out"_s));
    }

    void programGetsItsWordsInTheHomeFolder_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("by path") << u"RECORD"_s;
        QTest::newRow("by name on the search path") << u"record"_s;
    }
    void programGetsItsWordsInTheHomeFolder()
    {
        QFETCH(QString, target);
        // The placeholder becomes the recorder's full path, which only exists once initTestCase
        // has run.
        if (target == u"RECORD")
            target = m_record;
        XdgOpener opener;
        // The recorder must get -c, "echo hi", "a b", "c d", then $HOME and * unchanged, since no
        // shell expands them.
        QVERIFY(opener.open(target, u"-c 'echo hi' \"a b\" c\\ d $HOME *"_s));
        QCOMPARE(recorded(m_record),
                 (QStringList{QDir::homePath(), u"-c"_s, u"echo hi"_s, u"a b"_s, u"c d"_s, u"$HOME"_s, u"*"_s}));
    }

    void documentsAndUrlsGoToTheDesktop()
    {
        // The document's name begins with a dash, and the full path must reach xdg-open unchanged.
        const QString document = QDir::homePath() + u"/-notes.txt"_s;
        QFile(document).open(QIODevice::WriteOnly);
        XdgOpener opener;
        QVERIFY(opener.open(document, QString()));
        QCOMPARE(recorded(m_bin + u"/xdg-open"_s), (QStringList{QDir::homePath(), document}));
        // Deleting the first record makes the next recorded() wait for the second start.
        QFile::remove(m_bin + u"/xdg-open.out"_s);
        // open() passes a mailto address to the desktop, although webAddress refuses it for the
        // browser.
        QVERIFY(opener.open(u"mailto:a@example.org"_s, QString()));
        QCOMPARE(recorded(m_bin + u"/xdg-open"_s), (QStringList{QDir::homePath(), u"mailto:a@example.org"_s}));
    }

    void targetThatNamesNothingStartsNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing path") << u"/no/such/program"_s;
        QTest::newRow("missing relative path") << u"no/such/program"_s;
        QTest::newRow("unknown program name") << u"no-such-program-anywhere"_s;
        QTest::newRow("drive-like name") << u"C:\\Programs\\x.exe"_s;
    }
    void targetThatNamesNothingStartsNothing()
    {
        QFETCH(QString, target);
        XdgOpener opener;
        // open() reports failure, and xdg-open is not asked to handle the target either.
        QVERIFY(!opener.open(target, u"-x"_s));
        QTest::qWait(200);
        QVERIFY(!QFile::exists(m_bin + u"/xdg-open.out"_s));
    }
};

QTEST_GUILESS_MAIN(TestOpener)
#include "test_opener.moc"
