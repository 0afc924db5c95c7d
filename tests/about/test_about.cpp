// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "about/about_form.h"
#include "about/about_lines.h"
#include "platform/system_info.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Gives the form fixed system facts: each override returns the public field the test set, so every
// label's text can be predicted exactly.
class FakeSystemInfo final : public SystemInfo
{
public:
    OsVersion os;
    QString cpu;
    quint64 memory = 0;

    OsVersion osVersion() const override { return os; }
    QString architecture() const override { return cpu; }
    quint64 physicalMemory() const override { return memory; }
};

// The unit that ends every memory line, built from one code point so the comparison is made on
// that exact character.
const QString kKa = QString(QChar(0x041A));
} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    // The rows show the product name's trailing part in parentheses being dropped ("Debian
    // GNU/Linux 12 (bookworm)" becomes "Debian GNU/Linux 12"), a name without one kept whole, and
    // an empty product leaving only kernel name and version, with no comma before them.
    void osLine_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("kernel");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        QTest::newRow("Debian") << u"Debian GNU/Linux 12 (bookworm)"_s << u"Linux"_s << u"6.1.0-18-amd64"_s
                                << u"OS: Debian GNU/Linux 12, Linux 6.1.0-18-amd64"_s;
        QTest::newRow("no nickname") << u"Fedora Linux 40"_s << u"Linux"_s << u"6.8.5"_s
                                     << u"OS: Fedora Linux 40, Linux 6.8.5"_s;
        QTest::newRow("unknown product") << QString() << u"Linux"_s << u"5.10"_s << u"OS: Linux 5.10"_s;
    }
    void osLine()
    {
        QFETCH(QString, product);
        QFETCH(QString, kernel);
        QFETCH(QString, version);
        QFETCH(QString, line);
        OsVersion os;
        os.productName = product;
        os.kernelName = kernel;
        os.kernelVersion = version;
        QCOMPARE(AboutLines::osLine(os), line);
    }

    void memoryLine_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("line");
        // Bytes are shown in units of 1024, rounded down: 64 × 1024 × 1024 = 67108864 bytes gives
        // 65536, and 1023 more bytes still give 65536 because they don't make a whole unit.
        QTest::newRow("64 MiB") << quint64(64) * 1024 * 1024 << u"Memory: 65536 "_s + kKa;
        QTest::newRow("64 MiB and 1023 bytes") << quint64(64) * 1024 * 1024 + 1023 << u"Memory: 65536 "_s + kKa;
        // 8 << 40 bytes is 8589934592 units, more than 4294967295, so the result must not be cut
        // to 32 bits.
        QTest::newRow("beyond 32 bits of kilobytes") << (quint64(8) << 40) << u"Memory: 8589934592 "_s + kKa;
        QTest::newRow("none") << quint64(0) << u"Memory: 0 "_s + kKa;
    }
    void memoryLine()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, line);
        QCOMPARE(AboutLines::memoryLine(bytes), line);
    }

    void theBox()
    {
        FakeSystemInfo system;
        system.os.productName = u"Debian GNU/Linux 12 (bookworm)"_s;
        system.os.kernelName = u"Linux"_s;
        system.os.kernelVersion = u"6.1.0-18-amd64"_s;
        system.cpu = u"aarch64"_s;
        system.memory = quint64(256) * 1024 * 1024;
        QList<QUrl> opened;
        // The last argument is how the form opens a link; capturing `opened` by reference lets the
        // test see each URL the form asks for.
        TAboutForm box(system, nullptr, [&](const QUrl& url) { opened << url; });

        QCOMPARE(box.windowTitle(), u"About"_s);
        QCOMPARE(box.width(), 361);
        QVERIFY(box.height() >= 221);
        // Only the first line is checked here; the second line is used below to place the link.
        QCOMPARE(box.AboutLabel->text().section(u'\n', 0, 0), u"Nudgel!  Version 4.1"_s);
        QCOMPARE(box.OSInfoLabel->text(), u"OS: Debian GNU/Linux 12, Linux 6.1.0-18-amd64"_s);
        QCOMPARE(box.ProcInfoLabel->text(), u"CPU: aarch64"_s);
        // 256 MiB = 268435456 bytes, divided by 1024 gives 262144.
        QCOMPARE(box.MemInfoLabel->text(), u"Memory: 262144 "_s + kKa);
        QVERIFY(!box.AbImage->pixmap().isNull());
        QVERIFY(box.AboutOKButton->isDefault());
        QCOMPARE(box.AboutOKButton->text(), u"OK"_s);

        // Nothing is cut off: every label lies inside the box, and the link beside the second line does
        // not run into it.
        for (QWidget* w : {static_cast<QWidget*>(box.AboutLabel), static_cast<QWidget*>(box.MailMeLabel),
                           static_cast<QWidget*>(box.OSInfoLabel), static_cast<QWidget*>(box.ProcInfoLabel),
                           static_cast<QWidget*>(box.MemInfoLabel), static_cast<QWidget*>(box.AboutOKButton)})
            QVERIFY2(box.rect().contains(w->geometry()), qPrintable(w->objectName()));
        const QString second = box.AboutLabel->text().section(u'\n', 1, 1);
        // The link must start at least 8 pixels past the width of the label's second line,
        // measured in the label's own font, so it sits beside that text.
        QVERIFY(box.MailMeLabel->x() >= 8 + box.AboutLabel->fontMetrics().horizontalAdvance(second));
        QVERIFY(!box.OSInfoLabel->geometry().intersects(box.ProcInfoLabel->geometry()));
        // The memory line and the OK button may share a row only if the line ends left of the
        // button.
        QVERIFY(!box.MemInfoLabel->geometry().intersects(box.AboutOKButton->geometry()) ||
                box.MemInfoLabel->geometry().right() < box.AboutOKButton->x());

        // Both the click handler and the label's linkActivated signal go through the opener: the
        // first gives exactly the home page, the second adds another entry.
        box.MailMeLabelClick();
        QCOMPARE(opened, QList<QUrl>{TAboutForm::homePage()});
        emit box.MailMeLabel->linkActivated(TAboutForm::homePage().toString());
        QCOMPARE(opened.size(), 2);

        QTest::mouseClick(box.AboutOKButton, Qt::LeftButton);
        QCOMPARE(box.result(), int(QDialog::Accepted));
    }

    // A line too long for the box is shortened on screen, and the full text from osLine stays
    // readable as the tooltip.
    void longSystemNameIsShortenedNotCut()
    {
        FakeSystemInfo system;
        system.os.productName = u"A Very Long Distribution Name With Many Words In It 2026.12 LTS"_s;
        system.os.kernelName = u"Linux"_s;
        system.os.kernelVersion = u"6.18.44-very-long-local-version-string"_s;
        TAboutForm box(system, nullptr, [](const QUrl&) {});
        QVERIFY(box.rect().contains(box.OSInfoLabel->geometry()));
        QCOMPARE(box.OSInfoLabel->toolTip(), AboutLines::osLine(system.os));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
