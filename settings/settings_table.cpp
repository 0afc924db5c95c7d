// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "settings/settings_table.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
// This makes a row whose stored name is the member's own name. #member turns the name into a
// string literal, and the empty u"" before it makes the whole a UTF-16 literal. Names a member
// cannot have, such as "15File", are written out by hand.
#define NUD_SETTING(member)                                                                                            \
    SettingDef                                                                                                         \
    {                                                                                                                  \
        u"" #member, &Settings::member                                                                                 \
    }

// This holds every stored value, in the order LoadSettings reads them and a new store is first
// filled. The size must grow with each new row. find and rowOf take the first match, so a name or
// member given twice would leave the later row out of their reach. EvNum has no member; its number
// comes from the saver's count.
constexpr std::array<SettingDef, 67> kAll = {
    NUD_SETTING(Index),
    NUD_SETTING(Sound),
    NUD_SETTING(Show),
    NUD_SETTING(SoundFile),
    SettingDef{u"EvNum", EventCount{}},
    NUD_SETTING(Ding15),
    NUD_SETTING(Ding30),
    NUD_SETTING(Ding1h),
    NUD_SETTING(Repeat),
    SettingDef{u"15File", &Settings::File15},
    SettingDef{u"30File", &Settings::File30},
    SettingDef{u"1hFile", &Settings::File1h},
    NUD_SETTING(Sound15),
    NUD_SETTING(Sound30),
    NUD_SETTING(Sound1h),
    NUD_SETTING(User),
    NUD_SETTING(Pas),
    NUD_SETTING(Server),
    NUD_SETTING(Port),
    NUD_SETTING(Timeout),
    NUD_SETTING(SyncServer),
    NUD_SETTING(SyncPort),
    NUD_SETTING(SyncTimeout),
    NUD_SETTING(SMTPServer),
    NUD_SETTING(SMTPPort),
    NUD_SETTING(ReturnAddress),
    NUD_SETTING(ClockLeft),
    NUD_SETTING(ClockTop),
    NUD_SETTING(ClockVisible),
    NUD_SETTING(ClockOnTop),
    NUD_SETTING(SecVisible),
    NUD_SETTING(ClockColor),
    NUD_SETTING(ClockFSize),
    NUD_SETTING(ClockFName),
    NUD_SETTING(ClockFColor),
    NUD_SETTING(ClockFB),
    NUD_SETTING(ClockFI),
    NUD_SETTING(ClockFU),
    NUD_SETTING(ClockFS),
    NUD_SETTING(StickerLeft),
    NUD_SETTING(StickerTop),
    NUD_SETTING(StickerColor),
    NUD_SETTING(StickerFSize),
    NUD_SETTING(StickerFName),
    NUD_SETTING(StickerFColor),
    NUD_SETTING(StickerFB),
    NUD_SETTING(StickerFI),
    NUD_SETTING(StickerFU),
    NUD_SETTING(StickerFS),
    NUD_SETTING(StickerText),
    NUD_SETTING(ShowSticker),
    NUD_SETTING(Disable),
    NUD_SETTING(CalVis),
    NUD_SETTING(CalWL),
    NUD_SETTING(CalWT),
    NUD_SETTING(BreakRC),
    NUD_SETTING(CAFile),
    NUD_SETTING(Autostart),
    NUD_SETTING(DesktopNotify),
    NUD_SETTING(LastSeen),
    NUD_SETTING(ShowMissed),
    NUD_SETTING(SnoozeMinutes),
    NUD_SETTING(MachineId),
    NUD_SETTING(CalDavUrl),
    NUD_SETTING(CalDavUser),
    NUD_SETTING(CalDavPas),
    NUD_SETTING(CalDavEvery),
};
#undef NUD_SETTING

// The values each saver writes, in the order it writes them. Every entry must be a row of the table above,
// and none may come twice; the compiler checks both.
constexpr std::array<SettingMember, 40> kSaveSettings = {
    &Settings::Index,      &Settings::Sound,         &Settings::Show,          &Settings::SoundFile,
    EventCount{},          &Settings::Ding15,        &Settings::Ding30,        &Settings::Ding1h,
    &Settings::Repeat,     &Settings::File15,        &Settings::File30,        &Settings::File1h,
    &Settings::Sound15,    &Settings::Sound30,       &Settings::Sound1h,       &Settings::User,
    &Settings::Pas,        &Settings::Server,        &Settings::Port,          &Settings::Timeout,
    &Settings::SyncServer, &Settings::SyncPort,      &Settings::SyncTimeout,   &Settings::SMTPServer,
    &Settings::SMTPPort,   &Settings::ReturnAddress, &Settings::StickerText,   &Settings::ShowSticker,
    &Settings::BreakRC,    &Settings::CAFile,        &Settings::Autostart,     &Settings::DesktopNotify,
    &Settings::LastSeen,   &Settings::ShowMissed,    &Settings::SnoozeMinutes, &Settings::MachineId,
    &Settings::CalDavUrl,  &Settings::CalDavUser,    &Settings::CalDavPas,     &Settings::CalDavEvery,
};

// Besides the clock's own values, this group carries Disable, CalVis and the calendar's place, so
// SaveClockSettings writes those as well. A member may sit in several groups; the check below
// forbids repeats only within one group.
constexpr std::array<SettingMember, 17> kClockSettings = {
    &Settings::ClockLeft,  &Settings::ClockTop,   &Settings::ClockVisible, &Settings::ClockOnTop, &Settings::ClockColor,
    &Settings::ClockFSize, &Settings::ClockFName, &Settings::ClockFColor,  &Settings::ClockFB,    &Settings::ClockFI,
    &Settings::ClockFU,    &Settings::ClockFS,    &Settings::SecVisible,   &Settings::Disable,    &Settings::CalVis,
    &Settings::CalWL,      &Settings::CalWT,
};

// StickerText is not here, so SaveStickerSettings leaves the note alone and only SaveSettings
// writes it.
constexpr std::array<SettingMember, 11> kStickerSettings = {
    &Settings::StickerLeft,  &Settings::StickerTop,    &Settings::StickerColor, &Settings::ShowSticker,
    &Settings::StickerFName, &Settings::StickerFColor, &Settings::StickerFSize, &Settings::StickerFB,
    &Settings::StickerFI,    &Settings::StickerFU,     &Settings::StickerFS,
};

constexpr std::array<SettingMember, 2> kCalendarPosition = {&Settings::CalWL, &Settings::CalWT};

constexpr std::array<SettingMember, 1> kLastSeen = {&Settings::LastSeen};

// This runs at compile time. Comparing two SettingMember values compares which alternative each
// holds and then that value, so &Settings::CalWL matches only CalWL's row.
constexpr bool inTable(const SettingMember& member)
{
    for (const SettingDef& def : kAll) {
        if (def.member == member)
            return true;
    }
    return false;
}

// Each entry must be a table row, and each is compared with every earlier entry to catch a repeat.
// The pairwise loop is quadratic, which is fine for groups of at most 40.
template <std::size_t N> constexpr bool isGroupOfTable(const std::array<SettingMember, N>& group)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!inTable(group[i]))
            return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (group[j] == group[i])
                return false;
        }
    }
    return true;
}

// A group that fails this check stops the build. These five checks are what let rowOf end in
// Q_UNREACHABLE for members taken from the groups.
static_assert(isGroupOfTable(kSaveSettings));
static_assert(isGroupOfTable(kClockSettings));
static_assert(isGroupOfTable(kStickerSettings));
static_assert(isGroupOfTable(kCalendarPosition));
static_assert(isGroupOfTable(kLastSeen));
} // namespace

namespace SettingsTable {
// The arrays are static constants, so every span handed out stays valid for the whole run.
std::span<const SettingDef> all()
{
    return kAll;
}

// This searches by stored name, not member name: "15File" finds File15's row, while "File15" finds
// nothing. It returns null for an unknown name, and SaveValue then writes nothing.
const SettingDef* find(QStringView name)
{
    for (const SettingDef& def : kAll) {
        if (def.name == name)
            return &def;
    }
    return nullptr;
}

// This turns a group entry into its named row for writeValue. The member must come from one of the
// group arrays, the only ones checked to be rows.
const SettingDef& rowOf(const SettingMember& member)
{
    for (const SettingDef& def : kAll) {
        if (def.member == member)
            return def;
    }
    Q_UNREACHABLE(); // every group entry is a row: checked when compiling
}

// Each group is handed out in write order. The savers stop at the first failing write, so when a
// store fails part-way, the earlier entries are the ones written.
std::span<const SettingMember> saveSettingsGroup()
{
    return kSaveSettings;
}
std::span<const SettingMember> clockSettingsGroup()
{
    return kClockSettings;
}
std::span<const SettingMember> stickerSettingsGroup()
{
    return kStickerSettings;
}
std::span<const SettingMember> calendarPositionGroup()
{
    return kCalendarPosition;
}
std::span<const SettingMember> lastSeenGroup()
{
    return kLastSeen;
}
} // namespace SettingsTable
