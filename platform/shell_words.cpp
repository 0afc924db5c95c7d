// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/shell_words.h"

std::optional<QStringList> splitShellWords(QStringView text)
{
    QStringList words;
    QString word;
    bool inWord = false; // a word has begun (even an empty one, written as '' or "")
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // Blanks end a word only once one has begun, so runs of blanks make no empty words, while
        // '' still makes one.
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord)
                words.append(std::exchange(word, QString()));
            inWord = false;
            continue;
        }
        inWord = true;
        if (c == u'\\') {
            if (++i == n)
                return std::nullopt;
            if (text[i] != u'\n') // a backslash before a line break joins the lines
                word += text[i];
        } else if (c == u'\'') {
            // Everything up to the next single quote is copied with no escapes, so 'a\b' gives
            // a\b.
            const qsizetype end = text.indexOf(u'\'', i + 1);
            if (end < 0)
                return std::nullopt;
            word += text.mid(i + 1, end - i - 1);
            i = end;
        } else if (c == u'"') {
            // Reaching the end of the text before the closing double quote means the quote is left
            // open.
            for (++i;; ++i) {
                if (i == n)
                    return std::nullopt;
                const QChar d = text[i];
                if (d == u'"')
                    break;
                if (d == u'\\' && i + 1 < n) {
                    const QChar next = text[i + 1];
                    if (next == u'$' || next == u'`' || next == u'"' || next == u'\\' || next == u'\n') {
                        ++i;
                        if (next != u'\n')
                            word += next;
                        continue;
                    }
                }
                word += d;
            }
        } else {
            word += c;
        }
    }
    // Empty text, or text of blanks only, gives an empty list rather than nothing.
    if (inWord)
        words.append(word);
    return words;
}
