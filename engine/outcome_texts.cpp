// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "engine/outcome_texts.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QRegularExpression>

#include <array>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace OutcomeTexts {
namespace {
constexpr const char* kContext = "Outcome";

constexpr std::array<std::pair<PerformanceKind, const char*>, 9> kKinds = {{
    {PerformanceKind::Started, QT_TRANSLATE_NOOP("Outcome", "running")},
    {PerformanceKind::Performed, QT_TRANSLATE_NOOP("Outcome", "performed")},
    {PerformanceKind::PerformedLate, QT_TRANSLATE_NOOP("Outcome", "performed late")},
    {PerformanceKind::RunNow, QT_TRANSLATE_NOOP("Outcome", "run now")},
    {PerformanceKind::Failed, QT_TRANSLATE_NOOP("Outcome", "failed")},
    {PerformanceKind::Missed, QT_TRANSLATE_NOOP("Outcome", "missed")},
    {PerformanceKind::Interrupted, QT_TRANSLATE_NOOP("Outcome", "interrupted")},
    {PerformanceKind::Dismissed, QT_TRANSLATE_NOOP("Outcome", "dismissed")},
    {PerformanceKind::Snoozed, QT_TRANSLATE_NOOP("Outcome", "snoozed")},
}};

// How a registered text matches a stored one: word for word, with numbers for its placeholders (an exit code, a
// process), or with any text for them (a host, a moment), which is then shown as stored.
enum class Match
{
    Exact,
    Numbers,
    AnyText,
};

struct Known
{
    const char* source;
    Match match;
};

// Every fixed text the program writes into the record as an outcome, or as the first part of one ("login refused"
// in "login refused: 535 wrong password"). A text written anywhere else is not translated until it is added here.
constexpr Known kKnown[] = {
    // Notifications
    {QT_TRANSLATE_NOOP("Outcome", "shown"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "shown, also sent to the desktop"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "sound played (the notification window is off)"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "nothing shown (the notification window and the sound are off)"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "Until %1"), Match::AnyText},
    // Programs and addresses
    {QT_TRANSLATE_NOOP("Outcome", "nothing to start"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "started"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "started (process %1)"), Match::Numbers},
    {QT_TRANSLATE_NOOP("Outcome", "ended"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "exit code %1"), Match::Numbers},
    {QT_TRANSLATE_NOOP("Outcome", "ended by signal %1"), Match::Numbers},
    {QT_TRANSLATE_NOOP("Outcome", "ended by signal %1 (%2)"), Match::AnyText},
    {QT_TRANSLATE_NOOP("Outcome", "Cannot start"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "nothing to open"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "opened"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "Cannot open"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "no web browser is installed"), Match::Exact},
    // Shutdown
    {QT_TRANSLATE_NOOP("Outcome", "requested"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "no such kind of shutdown"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "refused"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "this system offers no way to ask for it"), Match::Exact},
    // The program itself
    {QT_TRANSLATE_NOOP("Outcome", "The program ended while it ran"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "The program's network part cannot be loaded"), Match::Exact},
    // Mail
    {QT_TRANSLATE_NOOP("Outcome", "1 message waiting"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "%1 messages waiting"), Match::Numbers},
    {QT_TRANSLATE_NOOP("Outcome", "mailbox check failed"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "no mail server is set"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the port %1 is not a port"), Match::Numbers},
    {QT_TRANSLATE_NOOP("Outcome", "accepted"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server's answer cannot be read"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server's answer is too long"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server refused the connection"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server refused the greeting"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "TLS failure"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server would not start TLS"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server offers no TLS"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "login refused"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "sender refused"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "mail refused"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server spoke out of turn"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the return address is not a mail address"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the recipient is not a mail address"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "the server does not take addresses beyond ASCII"), Match::Exact},
    // Time servers and connections
    {QT_TRANSLATE_NOOP("Outcome", "no time server is set"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "host not found"), Match::Exact},
    {QT_TRANSLATE_NOOP("Outcome", "connection refused by %1"), Match::AnyText},
    {QT_TRANSLATE_NOOP("Outcome", "time-out: %1 did not answer in time"), Match::AnyText},
    {QT_TRANSLATE_NOOP("Outcome", "the answer of %1 is not a time"), Match::AnyText},
    {QT_TRANSLATE_NOOP("Outcome", "%1 closed the connection without an answer"), Match::AnyText},
};

QString translated(const char* source)
{
    return QCoreApplication::translate(kContext, source);
}

// A registered text with placeholders as a pattern over whole stored texts: its words literally, its
// placeholders as numbers or as any text.
struct Pattern
{
    QRegularExpression expression;
    const char* source;
};

QList<Pattern> makePatterns()
{
    static const QRegularExpression placeholder(u"%[1-9]"_s);
    QList<Pattern> patterns;
    for (const Known& known : kKnown) {
        if (known.match == Match::Exact)
            continue;
        const QString source = QString::fromLatin1(known.source);
        const QString part = known.match == Match::Numbers ? u"([0-9]+)"_s : u"(.+)"_s;
        QString expression;
        qsizetype from = 0;
        for (auto it = placeholder.globalMatch(source); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            expression += QRegularExpression::escape(source.mid(from, m.capturedStart() - from)) + part;
            from = m.capturedEnd();
        }
        expression += QRegularExpression::escape(source.mid(from));
        patterns.append({QRegularExpression(QRegularExpression::anchoredPattern(expression)), known.source});
    }
    return patterns;
}

// The stored text in the user's language when it is a registered one, word for word or by its pattern.
std::optional<QString> knownText(const QString& stored)
{
    static const QHash<QString, const char*> exact = [] {
        QHash<QString, const char*> texts;
        for (const Known& known : kKnown) {
            if (known.match == Match::Exact)
                texts.insert(QString::fromLatin1(known.source), known.source);
        }
        return texts;
    }();
    static const QList<Pattern> patterns = makePatterns();
    if (const auto it = exact.constFind(stored); it != exact.cend())
        return translated(*it);
    for (const Pattern& pattern : patterns) {
        const QRegularExpressionMatch m = pattern.expression.match(stored);
        if (!m.hasMatch())
            continue;
        // In one pass, so a placeholder inside a captured text stays as it is.
        const QString text = translated(pattern.source);
        return m.lastCapturedIndex() == 1 ? text.arg(m.captured(1)) : text.arg(m.captured(1), m.captured(2));
    }
    return std::nullopt;
}
} // namespace

QString kindText(PerformanceKind kind)
{
    for (const auto& [k, source] : kKinds) {
        if (k == kind)
            return translated(source);
    }
    return QString();
}

QString detailText(const QString& stored)
{
    if (const std::optional<QString> known = knownText(stored))
        return *known;
    // Outcomes are written as parts: "started (process 12), exit code 3", "mail refused: 550 no such user". A
    // known first part is translated, and what follows it in turn; an unknown one leaves the text as stored.
    for (const QString& separator : {u", "_s, u": "_s}) {
        const qsizetype at = stored.indexOf(separator);
        if (at <= 0)
            continue;
        if (const std::optional<QString> head = knownText(stored.left(at))) {
            const QString rest = detailText(stored.mid(at + separator.size()));
            return separator == u", "_s ? QCoreApplication::translate("Outcome", "%1, %2").arg(*head, rest)
                                        : joined(*head, rest);
        }
    }
    return stored;
}

QString joined(const QString& kind, const QString& detail)
{
    return QCoreApplication::translate("Outcome", "%1: %2").arg(kind, detail);
}

QString times(const QString& outcome, int count)
{
    return QCoreApplication::translate("Outcome", "%1 (%n times)", nullptr, count).arg(outcome);
}
} // namespace OutcomeTexts
