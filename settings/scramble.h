// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QByteArray>

#include <cstdint>

// A light scrambling of the stored mail password, so it does not stand in the settings file as it is typed.
// It keeps honest eyes off the password; it is no encryption (the system keyring is used where there is one).
namespace Scramble {
// The starting key; fixed forever, or stored passwords could no longer be read.
inline constexpr std::uint16_t kPasswordKey = 20983;
} // namespace Scramble

// Both run byte by byte with a 16-bit running key that is fed with the scrambled byte, so one undoes the other.
QByteArray ScrambleText(const QByteArray& text, std::uint16_t key);
QByteArray UnscrambleText(const QByteArray& text, std::uint16_t key);
