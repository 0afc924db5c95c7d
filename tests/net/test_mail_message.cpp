// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/mail_message.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
// Fixed send time with a zone offset of 3600 seconds, so every Date header in these tests is
// predictable and ends in "+0100".
const QDateTime kDate(QDate(2026, 3, 5), QTime(9, 4, 5), QTimeZone(3600));
// Fixed Message-ID handed straight to buildMessage, so built messages are byte-for-byte
// repeatable.
const QByteArray kId = "<id1@example.test>";

// Wraps buildMessage with a fixed sender, date and id, so only the To field, the Subject and the
// body vary between rows.
QByteArray build(const QString& to, const QString& subject, const QString& body)
{
    return buildMessage(u"alice@example.test"_s, {to, subject, body}, kDate, kId);
}

// Everything up to and including the CRLF that ends the last header line. For example, in "A:
// b\r\n\r\nx" the blank line starts at 4, so left(6) gives "A: b\r\n".
QByteArray headerBlock(const QByteArray& message)
{
    return message.left(message.indexOf("\r\n\r\n") + 2);
}

// Everything after the four bytes of the blank line. With the same example "A: b\r\n\r\nx", mid(8)
// gives "x".
QByteArray bodyOf(const QByteArray& message)
{
    return message.mid(message.indexOf("\r\n\r\n") + 4);
}

// The value of one header field with its continuation lines joined back (unfolded).
QByteArray field(const QByteArray& message, const QByteArray& name)
{
    // A leading CRLF lets the first header line match the same "\r\nName:" key as the others. The
    // CRLF inside the key also keeps "To:" from matching inside "X-To:" or inside another field's
    // value.
    const QByteArray headers = "\r\n" + headerBlock(message);
    const QByteArray key = QByteArray("\r\n") + name + ':';
    const qsizetype start = headers.indexOf(key);
    if (start < 0)
        return {};
    // Starts after the key's own CRLF, so the first CRLF found is the one that ends this field's
    // first line.
    qsizetype end = headers.indexOf("\r\n", start + 2);
    // A line that begins with a space or tab continues the field, so end moves on to the next
    // CRLF. headerBlock keeps the final CRLF, so the loop stops when end + 2 reaches the size.
    while (end + 2 < headers.size() && (headers.at(end + 2) == ' ' || headers.at(end + 2) == '\t'))
        end = headers.indexOf("\r\n", end + 2);
    // Takes the text between the colon and the field's last CRLF. Removing the CRLFs of folded
    // lines keeps their leading white space, so "a\r\n b" joins to "a b". A missing field gives an
    // empty array.
    QByteArray value = headers.mid(start + key.size(), end - start - key.size());
    return value.replace("\r\n", "").trimmed();
}

// Decodes a run of RFC 2047 "B" encoded words separated by white space. Each word must hold whole characters.
QString decodeWords(const QByteArray& value, bool* wholeCharacters)
{
    *wholeCharacters = true;
    QString out;
    // simplified() collapses folding white space into single spaces, so splitting on one space
    // yields one encoded word per item.
    for (const QByteArray& word : value.simplified().split(' ')) {
        // Any word that is not exactly a UTF-8 "B" word, or that is longer than the 75-character
        // limit for encoded words, returns a marker text instead. The caller's QCOMPARE then fails
        // and shows the offending word.
        if (!word.startsWith("=?UTF-8?B?") || !word.endsWith("?=") || word.size() > 75)
            return u"<not an encoded word: %1>"_s.arg(QString::fromLatin1(word));
        // Drops the 10-byte "=?UTF-8?B?" prefix and the 2-byte "?=" suffix, leaving only the
        // base64 text.
        const QByteArray bytes = QByteArray::fromBase64(word.mid(10, word.size() - 12));
        const QString text = QString::fromUtf8(bytes);
        *wholeCharacters = *wholeCharacters && text.toUtf8() == bytes && !text.contains(QChar::ReplacementCharacter);
        out += text;
    }
    return out;
}

// Minimal quoted-printable decoder: "=" followed by CRLF is a soft line break and is dropped,
// "=XX" becomes the byte with hex value XX, and every other byte is copied.
QByteArray decodeQuotedPrintable(const QByteArray& encoded)
{
    QByteArray out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) != '=') {
            out += encoded.at(i);
        } else if (encoded.mid(i + 1, 2) == "\r\n") {
            // Together with the loop's ++i this skips all three bytes of "=\r\n".
            i += 2; // soft break
        } else {
            // Example: "=C3" appends the single byte 0xC3.
            out += char(encoded.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        }
    }
    return out;
}
} // namespace

// Each *_data slot fills the rows for the slot of the same name. The slots check buildMessage,
// parseMailAddress, smtpDataPayload, formatMailDate and makeMessageId.
class TestMailMessage : public QObject
{
    Q_OBJECT

private slots:
    void wholeMessage();
    void body_data();
    void body();
    void bodyOutsideAsciiIsQuotedPrintable_data();
    void bodyOutsideAsciiIsQuotedPrintable();
    void subject_data();
    void subject();
    void nothingStartsANewHeaderLine_data();
    void nothingStartsANewHeaderLine();
    void parseAddress_data();
    void parseAddress();
    void addressFields_data();
    void addressFields();
    void dataPayload_data();
    void dataPayload();
    void date_data();
    void date();
    void messageId();
};

void TestMailMessage::wholeMessage()
{
    // Pins the exact layout: field order, CRLF after every line, one blank line, then the body
    // with LF turned into CRLF and a final CRLF added.
    QCOMPARE(build(u"Bob Example <bob@example.test>"_s, u"Tea at four"_s, u"line one\nline two"_s),
             QByteArray("Date: Thu, 05 Mar 2026 09:04:05 +0100\r\n"
                        "From: alice@example.test\r\n"
                        "To: Bob Example <bob@example.test>\r\n"
                        "Subject: Tea at four\r\n"
                        "Message-ID: <id1@example.test>\r\n"
                        "X-Mailer: Nudgel! 4.1\r\n"
                        "MIME-Version: 1.0\r\n"
                        "Content-Type: text/plain; charset=UTF-8\r\n"
                        "Content-Transfer-Encoding: 7bit\r\n"
                        "\r\n"
                        "line one\r\n"
                        "line two\r\n"));
}

void TestMailMessage::body_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("expected");
    // Each line-end style (LF, CR, CRLF) becomes CRLF, and a body that does not end in a line end
    // gets one.
    QTest::newRow("LF") << u"a\nb"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("CRLF") << u"a\r\nb"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("CR") << u"a\rb"_s << QByteArray("a\r\nb\r\n");
    QTest::newRow("mixed, trailing line end") << u"a\r\n\nb\r\n"_s << QByteArray("a\r\n\r\nb\r\n");
    // An empty body stays empty: no lone CRLF is added.
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("one empty line") << u"\n"_s << QByteArray("\r\n");
    // The message keeps its dots; they are doubled only on the wire.
    QTest::newRow("dot lines") << u".\n.leading\n..two"_s << QByteArray(".\r\n.leading\r\n..two\r\n");
    // A pure ASCII body keeps its tabs and trailing spaces, since it stays 7bit.
    QTest::newRow("tabs and trailing spaces") << u"\tindented  \nx"_s << QByteArray("\tindented  \r\nx\r\n");
}

void TestMailMessage::body()
{
    QFETCH(QString, body);
    QFETCH(QByteArray, expected);
    const QByteArray message = build(u"bob@example.test"_s, u"s"_s, body);
    QCOMPARE(bodyOf(message), expected);
    // Every row here is short printable ASCII, which keeps the 7bit encoding.
    QCOMPARE(field(message, "Content-Transfer-Encoding"), QByteArray("7bit"));
}

// Each row forces quoted-printable: text beyond ASCII, a control character, a 1200-character line
// beyond the mail line limit, or 300 "€" signs. Each "€" is three UTF-8 bytes, nine characters
// once encoded, so that line is 2700 characters and needs soft breaks.
void TestMailMessage::bodyOutsideAsciiIsQuotedPrintable_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("umlauts") << u"Grüße aus Köln\nzweite Zeile"_s;
    QTest::newRow("emoji and a trailing space") << u"tea 🍵 \nnext"_s;
    QTest::newRow("control character") << u"bell\x07here"_s;
    QTest::newRow("equals signs") << u"a=b ü"_s;
    QTest::newRow("line too long for mail") << QString(1200, u'x');
    QTest::newRow("long line outside ASCII") << QString(300, u'€');
}

void TestMailMessage::bodyOutsideAsciiIsQuotedPrintable()
{
    QFETCH(QString, body);
    const QByteArray message = build(u"bob@example.test"_s, u"s"_s, body);
    QCOMPARE(field(message, "Content-Transfer-Encoding"), QByteArray("quoted-printable"));
    QCOMPARE(field(message, "Content-Type"), QByteArray("text/plain; charset=UTF-8"));
    const QByteArray encoded = bodyOf(message);
    // Splitting on '\n' leaves the CR at the end of each line, hence 77. The empty piece after the
    // final '\n' passes every check.
    for (const QByteArray& line : encoded.split('\n')) {
        QVERIFY2(line.size() <= 77, line.constData()); // 76 plus the CR
        for (const char c : line)
            QVERIFY(c == '\r' || (c >= 0x20 && c <= 0x7e));
        // Space or tab right before a line end is not allowed in quoted-printable, so it must be
        // encoded instead.
        QVERIFY(!line.endsWith(" \r") && !line.endsWith("\t\r"));
    }
    // Decoding must give back the UTF-8 of the body with LF turned into CRLF plus a final CRLF.
    // For "bell\x07here", which has no '\n', only the final CRLF is added.
    QCOMPARE(QString::fromUtf8(decodeQuotedPrintable(encoded)), QString(body).replace(u'\n', u"\r\n"_s) + u"\r\n"_s);
}

void TestMailMessage::subject_data()
{
    QTest::addColumn<QString>("subject");
    // encoded tells whether the Subject must come back as RFC 2047 words or as the literal text.
    QTest::addColumn<bool>("encoded");
    QTest::newRow("plain") << u"Tea at four"_s << false;
    QTest::newRow("empty") << QString() << false;
    // 40 × "word " trimmed is 199 characters. It must be folded at its spaces and not encoded.
    QTest::newRow("long ASCII, folded") << u"word "_s.repeated(40).trimmed() << false;
    QTest::newRow("umlauts") << u"Grüße aus Köln"_s << true;
    // Ends in a space, which the field reader's trimmed() would lose unless the text is encoded.
    QTest::newRow("long beyond ASCII") << u"Ünïcödé "_s.repeated(30) << true;
    QTest::newRow("emoji across word bounds") << u"🍵"_s.repeated(40) << true;
    // Plain text that looks like an encoded word is expected encoded, so decoding gives back the
    // literal characters.
    QTest::newRow("looks like an encoded word") << u"=?UTF-8?B?SGk=?="_s << true;
    // 1500 characters without a space cannot be folded, so the row expects encoded words.
    QTest::newRow("one huge word") << QString(1500, u'x') << true;
}

void TestMailMessage::subject()
{
    QFETCH(QString, subject);
    QFETCH(bool, encoded);
    const QByteArray message = build(u"bob@example.test"_s, subject, u"b"_s);
    const QByteArray value = field(message, "Subject");
    for (const QByteArray& line : headerBlock(message).split('\n'))
        QVERIFY2(line.size() <= 999, "no header line beyond the mail line limit");
    if (!encoded) {
        QCOMPARE(QString::fromLatin1(value), subject);
        for (const QByteArray& line : headerBlock(message).split('\n'))
            QVERIFY(line.size() <= 79 || !line.contains(' '));
        return;
    }
    bool whole = false;
    // decodeWords joins words with nothing between them, so a split across words must neither add
    // nor lose characters.
    QCOMPARE(decodeWords(value, &whole), subject);
    QVERIFY2(whole, "an encoded word splits a character");
}

void TestMailMessage::nothingStartsANewHeaderLine_data()
{
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("subject");
    QTest::newRow("CRLF in the subject") << u"bob@example.test"_s << u"Hi\r\nBcc: eve@evil.test"_s;
    QTest::newRow("LF in the subject") << u"bob@example.test"_s << u"Hi\nBcc: eve@evil.test"_s;
    QTest::newRow("CR in the subject") << u"bob@example.test"_s << u"Hi\rBcc: eve@evil.test"_s;
    QTest::newRow("blank line in the subject") << u"bob@example.test"_s << u"Hi\r\n\r\nfake body"_s;
    QTest::newRow("line break in the display name") << u"Bob\r\nBcc: eve@evil.test <bob@example.test>"_s << u"s"_s;
}

void TestMailMessage::nothingStartsANewHeaderLine()
{
    QFETCH(QString, to);
    QFETCH(QString, subject);
    const QByteArray message = build(to, subject, u"body"_s);
    // chopped(1) drops the final '\n', so the split yields exactly the nine header lines of
    // wholeMessage. Any extra line would mean a line break in To or Subject opened a new field.
    const QList<QByteArray> lines = headerBlock(message).chopped(1).split('\n');
    QCOMPARE(lines.size(), 9); // every field on one line: nothing broke out of its own field
    for (const QByteArray& line : lines) {
        // Every line still ends in CR, so no bare CR or LF split a field.
        QVERIFY(line.endsWith('\r'));
        QVERIFY(!line.startsWith("Bcc"));
    }
    // A blank line inside the subject must not end the headers early and push text into the body.
    QCOMPARE(bodyOf(message), QByteArray("body\r\n"));
}

void TestMailMessage::parseAddress_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("mailbox");
    // Columns: whether the entry parses, then the expected display name and mailbox when it does.
    QTest::newRow("bare") << u"bob@example.test"_s << true << QString() << u"bob@example.test"_s;
    QTest::newRow("spaces around") << u"  bob@example.test "_s << true << QString() << u"bob@example.test"_s;
    QTest::newRow("brackets only") << u"<bob@example.test>"_s << true << QString() << u"bob@example.test"_s;
    QTest::newRow("name and brackets") << u"Bob Example <bob@example.test>"_s << true << u"Bob Example"_s
                                       << u"bob@example.test"_s;
    QTest::newRow("quoted name") << u"\"Example, Bob\" <bob@example.test>"_s << true << u"Example, Bob"_s
                                 << u"bob@example.test"_s;
    // The domain is expected back in its ASCII-compatible "xn--" form.
    QTest::newRow("international domain")
        << u"bob@bücher.example"_s << true << QString() << u"bob@xn--bcher-kva.example"_s;
    // A mailbox with no "@" at all still counts as valid.
    QTest::newRow("no domain (local mailbox)") << u"postmaster"_s << true << QString() << u"postmaster"_s;
    QTest::newRow("empty") << QString() << false << QString() << QString();
    QTest::newRow("empty brackets") << u"Bob <>"_s << false << QString() << QString();
    QTest::newRow("unclosed bracket") << u"Bob <bob@example.test"_s << false << QString() << QString();
    QTest::newRow("space inside") << u"bob smith@example.test"_s << false << QString() << QString();
    // CR, LF or a stray angle bracket anywhere makes the whole entry invalid.
    QTest::newRow("command smuggled in") << u"bob@example.test>\r\nRCPT TO:<eve@evil.test"_s << false << QString()
                                         << QString();
    QTest::newRow("line end inside") << u"bob@example.test\r\nDATA"_s << false << QString() << QString();
    QTest::newRow("no local part") << u"@example.test"_s << false << QString() << QString();
    QTest::newRow("no domain after @") << u"bob@"_s << false << QString() << QString();
}

void TestMailMessage::parseAddress()
{
    QFETCH(QString, entry);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(QString, mailbox);
    const std::optional<MailAddress> address = parseMailAddress(entry);
    QCOMPARE(address.has_value(), valid);
    // Name and mailbox are compared only for valid rows.
    if (valid)
        QCOMPARE(*address, (MailAddress{name, mailbox}));
}

// Shows how one parsed address is written into To and From. Names with a comma are quoted, quotes
// and backslashes get a backslash, and names beyond ASCII are B-encoded.
void TestMailMessage::addressFields_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("field");
    QTest::newRow("bare") << u"bob@example.test"_s << QByteArray("bob@example.test");
    QTest::newRow("plain name") << u"Bob Example <bob@example.test>"_s << QByteArray("Bob Example <bob@example.test>");
    QTest::newRow("name with a comma is quoted")
        << u"\"Example, Bob\" <bob@example.test>"_s << QByteArray("\"Example, Bob\" <bob@example.test>");
    // Worked example: the display name Bob "the\cat" is written as "Bob \"the\\cat\"" inside
    // quotes.
    QTest::newRow("quote and backslash escaped")
        << u"Bob \"the\\cat\" <bob@example.test>"_s << QByteArray("\"Bob \\\"the\\\\cat\\\"\" <bob@example.test>");
    QTest::newRow("name beyond ASCII is encoded")
        << u"Jörg <j@example.test>"_s << QByteArray("=?UTF-8?B?SsO2cmc=?= <j@example.test>");
}

void TestMailMessage::addressFields()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, field);
    // The same entry is used as sender and recipient, so both fields must follow one rule.
    const QByteArray message = buildMessage(entry, {entry, u"s"_s, u"b"_s}, kDate, kId);
    // The :: prefix is needed because the local QByteArray named field hides the helper function.
    QCOMPARE(::field(message, "To"), field);
    QCOMPARE(::field(message, "From"), field);
}

// Dot-stuffing for SMTP DATA: each line that begins with '.' gets one more '.', and the payload
// ends with ".\r\n" after a CRLF. A missing final line end is added first.
void TestMailMessage::dataPayload_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("payload");
    QTest::newRow("no dots") << QByteArray("H: v\r\n\r\nbody\r\n") << QByteArray("H: v\r\n\r\nbody\r\n.\r\n");
    QTest::newRow("lone dot line") << QByteArray("H: v\r\n\r\na\r\n.\r\nb\r\n")
                                   << QByteArray("H: v\r\n\r\na\r\n..\r\nb\r\n.\r\n");
    QTest::newRow("leading dots") << QByteArray("H: v\r\n\r\n.x\r\n..y\r\n")
                                  << QByteArray("H: v\r\n\r\n..x\r\n...y\r\n.\r\n");
    // The very first byte counts as a line start.
    QTest::newRow("dot at the very start") << QByteArray(".x\r\n") << QByteArray("..x\r\n.\r\n");
    QTest::newRow("dot inside a line stays") << QByteArray("a.b\r\n") << QByteArray("a.b\r\n.\r\n");
    QTest::newRow("no final line end") << QByteArray("a") << QByteArray("a\r\n.\r\n");
}

void TestMailMessage::dataPayload()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, payload);
    QCOMPARE(smtpDataPayload(message), payload);
}

void TestMailMessage::date_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("east") << kDate << QByteArray("Thu, 05 Mar 2026 09:04:05 +0100");
    // -(3 × 3600 + 1800) = -12600 seconds, which is 3 hours 30 minutes west and is written
    // "-0330".
    QTest::newRow("west, half hour") << QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59), QTimeZone(-(3 * 3600 + 1800)))
                                     << QByteArray("Wed, 31 Dec 2025 23:59:59 -0330");
    QTest::newRow("UTC") << QDateTime(QDate(2030, 7, 1), QTime(0, 0), QTimeZone::utc())
                         << QByteArray("Mon, 01 Jul 2030 00:00:00 +0000");
}

void TestMailMessage::date()
{
    QFETCH(QDateTime, date);
    QFETCH(QByteArray, text);
    QCOMPARE(formatMailDate(date), text);
}

void TestMailMessage::messageId()
{
    // A mailbox with a domain: the id must use that domain.
    const MailAddress from{QString(), u"alice@example.test"_s};
    const QByteArray a = makeMessageId(from);
    QVERIFY2(a.startsWith('<') && a.endsWith("@example.test>") && a.size() > 20, a.constData());
    // Two calls with the same sender must give different ids.
    QVERIFY(a != makeMessageId(from));
    // A mailbox without a domain falls back to "localhost" as the id's domain.
    QVERIFY(makeMessageId({QString(), u"postmaster"_s}).endsWith("@localhost>"));
}

// No GUI application is needed. The .moc include supplies the meta-object for the Q_OBJECT class
// defined in this .cpp.
QTEST_GUILESS_MAIN(TestMailMessage)
#include "test_mail_message.moc"
