// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/scramble.h"

namespace {
// Fixed forever, like the starting key.
constexpr std::uint16_t kMultiplier = 52845;
constexpr std::uint16_t kAddend = 22719;

std::uint16_t nextKey(unsigned char scrambled, std::uint16_t key)
{
    // The sum is widened to unsigned 32 bits, so the product wraps with defined results instead of
    // overflowing int. The mask keeps the low 16 bits, which that wrap leaves intact.
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(scrambled + key) * kMultiplier + kAddend) & 0xFFFF);
}
} // namespace

QByteArray ScrambleText(const QByteArray& text, std::uint16_t key)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each byte is XORed with the key's high byte. For example, with key 0x1234 the byte 0x41
        // becomes 0x53.
        const auto c = static_cast<unsigned char>(static_cast<unsigned char>(text[i]) ^ (key >> 8));
        out[i] = static_cast<char>(c);
        key = nextKey(c, key);
    }
    return out;
}

QByteArray UnscrambleText(const QByteArray& text, std::uint16_t key)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        out[i] = static_cast<char>(c ^ (key >> 8));
        // The key is fed the scrambled byte, just as in ScrambleText, so both keys run in step.
        key = nextKey(c, key);
    }
    return out;
}
