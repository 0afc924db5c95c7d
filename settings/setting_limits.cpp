// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/setting_limits.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <limits>

namespace SettingLimits {
namespace {
struct Limit
{
    QStringView name;
    Range range;
};

constexpr Range kPort{0, 65535};
// What the Properties dialog lets the user choose, in minutes.
constexpr Range kTimeout{1, 5};
constexpr Range kFontSize{kMinFontSize, kMaxFontSize};
constexpr Range kCoordinate{-kMaxCoordinate, kMaxCoordinate};
constexpr Range kColor{0, 0xFFFFFF};

constexpr std::array kLimits = {
    Limit{u"EvNum", {0, std::numeric_limits<qint32>::max()}},
    Limit{u"Port", kPort},
    Limit{u"Timeout", kTimeout},
    Limit{u"SyncPort", kPort},
    Limit{u"SyncTimeout", kTimeout},
    Limit{u"SMTPPort", kPort},
    Limit{u"ClockLeft", kCoordinate},
    Limit{u"ClockTop", kCoordinate},
    Limit{u"ClockColor", kColor},
    Limit{u"ClockFSize", kFontSize},
    Limit{u"ClockFColor", kColor},
    Limit{u"StickerLeft", kCoordinate},
    Limit{u"StickerTop", kCoordinate},
    Limit{u"StickerColor", kColor},
    Limit{u"StickerFSize", kFontSize},
    Limit{u"StickerFColor", kColor},
    Limit{u"CalWL", kCoordinate},
    Limit{u"CalWT", kCoordinate},
    Limit{u"SnoozeMinutes", {5, 60}},
    // Minutes between two calendar syncs: at most one a week.
    Limit{u"CalDavEvery", {0, 7 * 24 * 60}},
};
} // namespace

std::optional<Range> rangeOf(QStringView name)
{
    for (const Limit& limit : kLimits) {
        if (limit.name == name)
            return limit.range;
    }
    return std::nullopt;
}

qint32 bound(QStringView name, qint32 value)
{
    const std::optional<Range> range = rangeOf(name);
    return range ? std::clamp(value, range->min, range->max) : value;
}

QString boundNote(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= kMaxNoteBytes)
        return text;
    qsizetype end = kMaxNoteBytes;
    // Back off over continuation bytes so no character is cut in half.
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    return QString::fromUtf8(bytes);
}

} // namespace SettingLimits
