// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// A prepared plain-text message as an event keeps it.
struct MailMessage
{
    QString to; // "box@host" or "Name <box@host>"
    QString subject;
    QString body; // any line ends
};

// A mail address taken apart: the mailbox the server is given and the display name that may go with it.
struct MailAddress
{
    QString displayName;
    QString mailbox; // its domain in ASCII (IDNA) form

    friend bool operator==(const MailAddress&, const MailAddress&) = default;
};

// Reads "box@host", "<box@host>" or "Name <box@host>" (the part inside the angle brackets is the mailbox).
// Nothing when there is no mailbox or it holds characters that cannot go into a command or a header as they are.
std::optional<MailAddress> parseMailAddress(const QString& entry);

// The text of a message as the Internet message format wants it: Date, From, To, Subject, Message-ID, X-Mailer and
// the MIME headers, a blank line, then the body in UTF-8, every line ended by CRLF. Nothing from the subject or an
// address can start a header line of its own; a subject or name outside ASCII is encoded (RFC 2047); a body outside
// printable ASCII, or with a line too long for mail, goes as quoted-printable. Empty when an address is unusable.
// `messageId` is the whole field value, angle brackets included.
QByteArray buildMessage(const QString& from, const MailMessage& message, const QDateTime& date,
                        const QByteArray& messageId);

// The message as it goes after DATA: every line that begins with "." gets a second one, and a line with a single
// "." ends it.
QByteArray smtpDataPayload(const QByteArray& message);

// "Thu, 05 Mar 2026 09:04:05 +0100": the date in English, whatever the user's language, with the zone offset.
QByteArray formatMailDate(const QDateTime& date);

// A fresh unique "<...@domain>" for the Message-ID field, the domain taken from the sender's address.
QByteArray makeMessageId(const MailAddress& from);
