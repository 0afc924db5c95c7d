// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QString>

// Every user setting of the program, one member per stored value, named like the value it is stored under.
// The initialisers are the defaults of a first start. The stored event count `EvNum` is not among them: the
// event table is its one source, and the savers write it from there.
// Colours are packed numbers: red in the lowest byte, then green, then blue.
struct Settings
{
    QString Index = QStringLiteral("ANameIndex");
    bool Sound = true;
    bool Show = true;
    QString SoundFile;
    bool Ding15 = false;
    bool Ding30 = false;
    bool Ding1h = false;
    bool Repeat = false;
    // Stored as "15File", "30File" and "1hFile" (names a member cannot have).
    QString File15;
    QString File30;
    QString File1h;
    bool Sound15 = false;
    bool Sound30 = false;
    bool Sound1h = false;
    QString User;
    QString Pas; // plain in memory; never stored or shown as it is
    QString Server;
    int Port = 110;
    int Timeout = 3;
    QString SyncServer;
    int SyncPort = 37;
    int SyncTimeout = 3;
    QString SMTPServer;
    int SMTPPort = 25;
    QString ReturnAddress;
    int ClockLeft = 0;
    int ClockTop = 0;
    bool ClockVisible = false;
    bool ClockOnTop = false;
    bool SecVisible = true;
    int ClockColor = 65280;
    int ClockFSize = 14;
    QString ClockFName = QStringLiteral("Arial");
    int ClockFColor = 0;
    bool ClockFB = false;
    bool ClockFI = false;
    bool ClockFU = false;
    bool ClockFS = false;
    int StickerLeft = 0;
    int StickerTop = 0;
    int StickerColor = 65280;
    int StickerFSize = 14;
    QString StickerFName = QStringLiteral("Arial");
    int StickerFColor = 0;
    bool StickerFB = false;
    bool StickerFI = false;
    bool StickerFU = false;
    bool StickerFS = false;
    QString StickerText;
    bool ShowSticker = false;
    bool Disable = false;
    bool CalVis = false;
    int CalWL = 0;
    int CalWT = 0;
    bool BreakRC = false;
    // A certificate authority file the mail servers' certificates may also be checked against (PEM or DER).
    QString CAFile;
    // Kept after the classic values, so a file written before they existed still reads all of those.
    bool Autostart = true;     // the program starts at login (an autostart entry is kept while this is on)
    bool DesktopNotify = true; // notification lines also go to the desktop's notification service
    // The last moment the program knew it was watching the events, as local "yyyy-MM-ddTHH:mm:ss.zzz"; empty
    // until first written.
    QString LastSeen;
    bool ShowMissed = true; // list the events that passed unwatched
    int SnoozeMinutes = 5;  // the last snooze the user chose
    // This machine's identity: the host of the events that act only where they were made.
    QString MachineId;
    // The calendar collection (CalDAV) the events are kept in step with; "" for none.
    QString CalDavUrl;
    QString CalDavUser;
    QString CalDavPas;   // plain in memory; stored scrambled, never shown as it is
    int CalDavEvery = 0; // minutes between two syncs; 0 syncs only when asked

    // The desk windows that have no place of their own yet: never shown on a desktop that let the program place
    // them. Their Left/Top values are not real places, so they are not written; written, they would read as places
    // at the next start and pile the windows up in a corner. Not a stored value itself: the store holding a place
    // is what tells (LoadSettings).
    struct Unplaced
    {
        bool clock = false;
        bool sticker = false;
        bool calendar = false;
        bool any() const { return clock || sticker || calendar; }
    } NotPlaced;
};
