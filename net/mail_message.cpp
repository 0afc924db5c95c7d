// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "net/mail_message.h"

#include <QStringList>
#include <QUrl>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {
// Turns an address list entry, a subject and a body into the bytes of a plain-text mail, and
// prepares those bytes for the SMTP DATA phase. buildMessage parses both addresses, splits the
// body into lines, decides between 7bit and quoted-printable, then writes the headers through the
// helpers: addresses go through addressField and phrase, the subject through flattenHeaderText and
// then foldedAscii or encodedWords. No state is shared between calls; only makeMessageId produces
// a different result on each call.
constexpr char kCrlf[] = "\r\n";
// Header lines are folded before this length where the text allows it.
constexpr int kFoldAt = 78;
// The hard limit of a line in a mail message, without its CRLF.
constexpr int kMaxLine = 998;
// Bytes of UTF-8 per encoded word: 45 bytes give 60 base64 characters, 72 with the "=?UTF-8?B?" frame.
constexpr int kEncodedWordBytes = 45;
// Quoted-printable lines, soft break included.
constexpr int kQpLine = 76;

// Tab and every byte outside 0x20..0x7e count as not printable; an empty text passes.
bool isPrintableAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// The characters a display-name word may carry without quoting.
bool isAtext(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           QStringView(u"!#$%&'*+-/=?^_`{|}~").contains(c);
}

// CR and LF (a CRLF pair counting once) and other control characters become spaces, so header text stays on its
// own line.
QString flattenHeaderText(const QString& text)
{
    QString flat = text;
    flat.replace(u"\r\n"_s, u" "_s);
    for (QChar& c : flat) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = u' ';
    }
    return flat;
}

// RFC 2047 encoded words, "B" encoding, cut between characters and folded onto continuation lines.
QByteArray encodedWords(const QString& text)
{
    // Characters are gathered into chunks of at most 45 UTF-8 bytes. A chunk is closed before the
    // character that would overflow it, so no character is split between two words. For example,
    // sixteen 3-byte characters give 45 bytes, then 3 bytes. An empty text yields an empty result.
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken as one character so its UTF-8 form is complete; a lone high
        // surrogate at the end is taken alone.
        const qsizetype len = (text.at(i).isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const QByteArray utf8 = text.mid(i, len).toUtf8();
        if (chunk.size() + utf8.size() > kEncodedWordBytes) {
            words.append(chunk);
            chunk.clear();
        }
        chunk += utf8;
        i += len;
    }
    if (!chunk.isEmpty())
        words.append(chunk);
    QByteArray out;
    for (const QByteArray& word : words) {
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + word.toBase64() + "?=";
    }
    return out;
}

// Printable ASCII folded at spaces so that lines stay near kFoldAt characters. `used` is the length of what
// precedes the text on its first line (the field name).
QByteArray foldedAscii(const QString& text, int used)
{
    QByteArray out;
    qsizetype lineLength = used;
    const QByteArray bytes = text.toLatin1();
    qsizetype i = 0;
    while (i < bytes.size()) {
        // One piece: the spaces before a word and the word itself.
        qsizetype end = i;
        while (end < bytes.size() && bytes.at(end) == ' ')
            ++end;
        while (end < bytes.size() && bytes.at(end) != ' ')
            ++end;
        const QByteArray piece = bytes.mid(i, end - i);
        // A fold happens only before a piece that begins with a space, and only once the line
        // holds more than the field name. A single long word therefore stays where it is. With
        // used 9 and 70 characters on the line, " wonderful" makes 80 > 78 and moves to a new
        // line, leading space included, so lineLength becomes 10.
        if (lineLength + piece.size() > kFoldAt && lineLength > used && piece.startsWith(' ')) {
            out += kCrlf;
            lineLength = 0;
        }
        out += piece;
        lineLength += piece.size();
        i = end;
    }
    return out;
}

bool hasUnfoldableRun(const QString& text)
{
    const QStringList words = text.split(u' ');
    for (const QString& word : words) {
        // A word longer than 920 characters (998 - 78) cannot be kept under the hard line limit by
        // folding at spaces, so the caller encodes it instead.
        if (word.size() > kMaxLine - kFoldAt)
            return true;
    }
    return false;
}

// The value of an unstructured field (the subject).
QByteArray unstructuredValue(const QString& text, int used)
{
    const QString flat = flattenHeaderText(text);
    // Text that looks like an encoded word would be decoded by the reader: it goes encoded itself.
    if (isPrintableAscii(flat) && !flat.contains(u"=?"_s) && !hasUnfoldableRun(flat))
        return foldedAscii(flat, used);
    // An empty subject stays empty here, because it passes the ASCII test and folding gives
    // nothing.
    return encodedWords(flat);
}

// A display name as a phrase: as it is when it is plain words, quoted when it holds special characters,
// encoded when it goes beyond ASCII.
QByteArray phrase(const QString& name)
{
    // Control characters fail the ASCII test, so such a name is encoded rather than written raw.
    if (!isPrintableAscii(name) || name.contains(u"=?"_s))
        return encodedWords(name);
    bool plain = true;
    for (const QChar c : name)
        plain = plain && (c == u' ' || isAtext(c));
    if (plain)
        return name.toLatin1();
    QByteArray quoted = "\"";
    for (const QChar c : name) {
        if (c == u'"' || c == u'\\')
            quoted += '\\';
        quoted += c.toLatin1();
    }
    return quoted + '"';
}

QByteArray addressField(const MailAddress& address)
{
    if (address.displayName.isEmpty())
        return address.mailbox.toUtf8();
    return phrase(address.displayName) + " <" + address.mailbox.toUtf8() + '>';
}

QString unquoted(const QString& name)
{
    // Only a name that both starts and ends with a quote is unquoted; a backslash keeps the next
    // character, and a trailing lone backslash is kept.
    if (name.size() < 2 || !name.startsWith(u'"') || !name.endsWith(u'"'))
        return name;
    QString out;
    const QString inner = name.mid(1, name.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner.at(i) == u'\\' && i + 1 < inner.size())
            ++i;
        out += inner.at(i);
    }
    return out;
}

bool isMailboxChar(QChar c)
{
    // Characters above 0x7f pass, so UTF-8 local parts are accepted; space, controls, DEL and the
    // listed specials are not.
    return c.unicode() > 0x20 && c.unicode() != 0x7f && !QStringView(u"<>()\",;\\").contains(c);
}

QByteArray quotedPrintableLine(const QByteArray& line)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    qsizetype lineLength = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line.at(i));
        const bool last = i + 1 == line.size();
        QByteArray token;
        // Space and tab stay literal except as the last byte, so trailing whitespace survives
        // transport; "=" and every byte outside 33..126 become "=XX".
        if ((byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last)) {
            token = QByteArray(1, static_cast<char>(byte));
        } else {
            token = QByteArray("=") + kHex[byte >> 4] + kHex[byte & 0xf];
        }
        // Room for the "=" of a soft break at the end of every line that goes on.
        if (lineLength + token.size() > kQpLine - 1) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += token;
        lineLength += token.size();
    }
    return out;
}

QList<QByteArray> bodyLines(const QString& body)
{
    QString text = body;
    // Lone CR and CRLF both become LF. One trailing newline is dropped, so "a\n" gives one line; a
    // body of just "\n" gives one empty line.
    text.replace(u"\r\n"_s, u"\n"_s);
    text.replace(u'\r', u'\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    QList<QByteArray> lines;
    // This checks the original body, so only a truly empty body gives no lines.
    if (body.isEmpty())
        return lines;
    const QStringList parts = text.split(u'\n');
    for (const QString& part : parts)
        lines.append(part.toUtf8());
    return lines;
}

bool sendsAsIs(const QList<QByteArray>& lines)
{
    for (const QByteArray& line : lines) {
        if (line.size() > kMaxLine)
            return false;
        for (const char c : line) {
            // A byte of 0x80 or above fails whether char is signed (below 0x20) or unsigned (above
            // 0x7e).
            if ((c < 0x20 || c > 0x7e) && c != '\t')
                return false;
        }
    }
    return true;
}
} // namespace

std::optional<MailAddress> parseMailAddress(const QString& entry)
{
    const QString trimmed = entry.trimmed();
    MailAddress address;
    const qsizetype open = trimmed.indexOf(u'<');
    if (open >= 0) {
        const qsizetype close = trimmed.indexOf(u'>', open + 1);
        if (close < 0)
            return std::nullopt;
        address.mailbox = trimmed.mid(open + 1, close - open - 1).trimmed();
        address.displayName = unquoted(flattenHeaderText(trimmed.left(open)).simplified());
    } else {
        address.mailbox = trimmed;
    }
    if (address.mailbox.isEmpty())
        return std::nullopt;
    for (const QChar c : std::as_const(address.mailbox)) {
        if (!isMailboxChar(c))
            return std::nullopt;
    }
    // The split is at the last "@", since "@" itself is a mailbox character. A mailbox with no "@"
    // is kept as it is.
    const qsizetype at = address.mailbox.lastIndexOf(u'@');
    if (at >= 0) {
        const QString local = address.mailbox.left(at);
        const QString domain = address.mailbox.mid(at + 1);
        if (local.isEmpty() || domain.isEmpty())
            return std::nullopt;
        if (!isPrintableAscii(domain)) {
            // Only the domain is converted to ASCII form; an empty result means the conversion
            // failed. The local part keeps its UTF-8.
            const QByteArray ace = QUrl::toAce(domain);
            if (ace.isEmpty())
                return std::nullopt;
            address.mailbox = local + u'@' + QString::fromLatin1(ace);
        }
    }
    return address;
}

QByteArray buildMessage(const QString& from, const MailMessage& message, const QDateTime& date,
                        const QByteArray& messageId)
{
    const std::optional<MailAddress> sender = parseMailAddress(from);
    const std::optional<MailAddress> recipient = parseMailAddress(message.to);
    if (!sender || !recipient)
        return {};

    const QList<QByteArray> lines = bodyLines(message.body);
    const bool asIs = sendsAsIs(lines);

    QByteArray out;
    out += "Date: " + formatMailDate(date) + kCrlf;
    out += "From: " + addressField(*sender) + kCrlf;
    out += "To: " + addressField(*recipient) + kCrlf;
    // 9 is the length of "Subject: ", so the first folded line counts the field name.
    const QByteArray subject = unstructuredValue(message.subject, 9);
    out += subject.isEmpty() ? QByteArray("Subject:\r\n") : QByteArray("Subject: " + subject + kCrlf);
    // The id is flattened byte for byte so that CR or LF inside it cannot open a header line of
    // its own.
    out += "Message-ID: " + flattenHeaderText(QString::fromLatin1(messageId)).toLatin1() + kCrlf;
    out += "X-Mailer: Nudgel! 4.1\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += asIs ? "Content-Transfer-Encoding: 7bit\r\n" : "Content-Transfer-Encoding: quoted-printable\r\n";
    out += kCrlf;
    // Each line, the last included, gets its CRLF; an empty body leaves the message ending at the
    // blank line.
    for (const QByteArray& line : lines)
        out += (asIs ? line : quotedPrintableLine(line)) + kCrlf;
    return out;
}

QByteArray smtpDataPayload(const QByteArray& message)
{
    QByteArray out = message;
    // Dot-stuffing after each CRLF; the first line has no CRLF before it and is handled next.
    out.replace("\r\n.", "\r\n..");
    if (out.startsWith('.'))
        out.prepend('.');
    // The terminator must stand on its own line; an empty message yields only ".\r\n".
    if (!out.isEmpty() && !out.endsWith(kCrlf))
        out += kCrlf;
    return out + ".\r\n";
}

QByteArray formatMailDate(const QDateTime& date)
{
    static constexpr const char* kDays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate day = date.date();
    const QTime time = date.time();
    // The sign is written apart from the hours and minutes, so -90 minutes gives "-0130" and +3600
    // seconds gives "+0100".
    const int offsetMinutes = date.offsetFromUtc() / 60;
    const int absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
    // dayOfWeek runs 1 (Monday) to 7 and month 1 to 12, hence the minus one.
    const QString text = u"%1, %2 %3 %4 %5:%6:%7 %8%9%10"_s.arg(QLatin1StringView(kDays[day.dayOfWeek() - 1]))
                             .arg(day.day(), 2, 10, QLatin1Char('0'))
                             .arg(QLatin1StringView(kMonths[day.month() - 1]))
                             .arg(day.year(), 4, 10, QLatin1Char('0'))
                             .arg(time.hour(), 2, 10, QLatin1Char('0'))
                             .arg(time.minute(), 2, 10, QLatin1Char('0'))
                             .arg(time.second(), 2, 10, QLatin1Char('0'))
                             .arg(QChar(offsetMinutes < 0 ? u'-' : u'+'))
                             .arg(absMinutes / 60, 2, 10, QLatin1Char('0'))
                             .arg(absMinutes % 60, 2, 10, QLatin1Char('0'));
    return text.toLatin1();
}

QByteArray makeMessageId(const MailAddress& from)
{
    const qsizetype at = from.mailbox.lastIndexOf(u'@');
    QString domain = at >= 0 ? from.mailbox.mid(at + 1) : QString();
    // A mailbox without "@", or a default MailAddress from a failed parse, falls back to
    // localhost.
    if (domain.isEmpty() || !isPrintableAscii(domain))
        domain = u"localhost"_s;
    return '<' + QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() + '@' + domain.toLatin1() + '>';
}
