#include "settings/settings_table.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {
#define NUD_SETTING(member)                                                                                            \
    SettingDef                                                                                                         \
    {                                                                                                                  \
        u"" #member, &Settings::member                                                                                 \
    }

const std::array<SettingDef, 67> kAll = {
    NUD_SETTING(Index),
    NUD_SETTING(Sound),
    NUD_SETTING(Show),
    NUD_SETTING(SoundFile),
    NUD_SETTING(EvNum),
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

const std::array<QStringView, 40> kSaveSettings = {
    u"Index",     u"Sound",       u"Show",       u"SoundFile",     u"EvNum",         u"Ding15",      u"Ding30",
    u"Ding1h",    u"Repeat",      u"15File",     u"30File",        u"1hFile",        u"Sound15",     u"Sound30",
    u"Sound1h",   u"User",        u"Pas",        u"Server",        u"Port",          u"Timeout",     u"SyncServer",
    u"SyncPort",  u"SyncTimeout", u"SMTPServer", u"SMTPPort",      u"ReturnAddress", u"StickerText", u"ShowSticker",
    u"BreakRC",   u"CAFile",      u"Autostart",  u"DesktopNotify", u"LastSeen",      u"ShowMissed",  u"SnoozeMinutes",
    u"MachineId", u"CalDavUrl",   u"CalDavUser", u"CalDavPas",     u"CalDavEvery",
};

const std::array<QStringView, 17> kClockSettings = {
    u"ClockLeft",  u"ClockTop",    u"ClockVisible", u"ClockOnTop", u"ClockColor", u"ClockFSize",
    u"ClockFName", u"ClockFColor", u"ClockFB",      u"ClockFI",    u"ClockFU",    u"ClockFS",
    u"SecVisible", u"Disable",     u"CalVis",       u"CalWL",      u"CalWT",
};

const std::array<QStringView, 11> kStickerSettings = {
    u"StickerLeft",  u"StickerTop", u"StickerColor", u"ShowSticker", u"StickerFName", u"StickerFColor",
    u"StickerFSize", u"StickerFB",  u"StickerFI",    u"StickerFU",   u"StickerFS",
};

const std::array<QStringView, 2> kCalendarPosition = {u"CalWL", u"CalWT"};

const std::array<QStringView, 1> kLastSeen = {u"LastSeen"};
} // namespace

namespace SettingsTable {
std::span<const SettingDef> all()
{
    return kAll;
}

const SettingDef* find(QStringView name)
{
    for (const SettingDef& def : kAll) {
        if (def.name == name)
            return &def;
    }
    return nullptr;
}

std::span<const QStringView> saveSettingsOrder()
{
    return kSaveSettings;
}
std::span<const QStringView> clockSettingsOrder()
{
    return kClockSettings;
}
std::span<const QStringView> stickerSettingsOrder()
{
    return kStickerSettings;
}
std::span<const QStringView> calendarPositionOrder()
{
    return kCalendarPosition;
}
std::span<const QStringView> lastSeenOrder()
{
    return kLastSeen;
}
} // namespace SettingsTable
