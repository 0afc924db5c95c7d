// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "app/script_commands.h"

#include "app/remote_copy.h"
#include "engine/event_file.h"
#include "engine/event_listing.h"
#include "engine/event_store.h"
#include "engine/history_texts.h"
#include "engine/performance_record.h"
#include "settings/json_settings_store.h"

#include <QCoreApplication>
#include <cstdio>
#include <limits>

using namespace Qt::StringLiterals;

namespace ScriptCommands {
namespace {
// Writes the text as UTF-8 bytes and flushes at once, so what went to stdout is out before a later
// message on stderr, and the reverse.
void print(FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// What the listing needs of the settings, read without changing the file.
struct SettingsSeen
{
    bool disabled = false;
    QString machineId;
};

// Defaults stand when the settings file cannot be opened: the engine counts as switched on and the
// machine identity is empty.
SettingsSeen readSettings()
{
    SettingsSeen seen;
    JsonSettingsStore store(JsonSettingsStore::defaultPath());
    if (!store.open(false))
        return seen;
    // A missing "Disable" counts as 0; any other number than 0 counts as disabled.
    seen.disabled = store.readNumber(u"Disable").value_or(0) != 0;
    seen.machineId = store.readText(u"MachineId").value_or(QString());
    store.close(); // nothing was written, so nothing is saved
    return seen;
}

int answer(const CommandLineRequest& request, const QString& text)
{
    print(stdout, text);
    // Only --next with an empty answer exits 1 (nothing due); an empty list or history still exits
    // 0.
    return request.action == CommandLineRequest::Action::Next && text.isEmpty() ? 1 : 0;
}

// The history as the performance record holds it, read without changing it.
int readHistory(const CommandLineRequest& request)
{
    QString problem;
    const std::unique_ptr<PerformanceRecord> record =
        PerformanceRecord::openReadOnly(EventStore::defaultFolder() + u"/history.db"_s, &problem);
    if (!record) {
        print(stderr, u"nudgel: "_s +
                          QCoreApplication::translate("ScriptCommands", "cannot read the history %1").arg(problem) +
                          u'\n');
        return 1;
    }
    // The largest int as the count asks for every entry the record holds, with no cap.
    const QList<Performance> entries = record->latest(std::numeric_limits<int>::max());
    return answer(request, request.json ? HistoryTexts::listJson(entries) : HistoryTexts::listText(entries));
}
} // namespace

int run(const CommandLineRequest& request)
{
    const bool list = request.action == CommandLineRequest::Action::List;
    const bool history = request.action == CommandLineRequest::Action::History;
    // List and History pass the json flag as their one argument; Next takes none.
    const QVariantList arguments = list || history ? QVariantList{request.json} : QVariantList{};
    RemoteCopy::Reply reply;
    if (list) {
        // The running copy writes the listing into a pipe as it makes it: a large one never waits whole.
        reply = RemoteCopy::callStreaming(u"ListTo"_s, arguments, stdout, RemoteCopy::tellWaiting);
        // Done with a text means the stream broke off partway: part of the listing may already be
        // on stdout, and the text says why.
        if (reply.outcome == RemoteCopy::Outcome::Done && !reply.text.isEmpty()) {
            print(stderr,
                  u"nudgel: "_s +
                      QCoreApplication::translate("ScriptCommands", "the listing stopped early: %1").arg(reply.text) +
                      u'\n');
            return 1;
        }
        if (reply.outcome == RemoteCopy::Outcome::Done)
            return 0;
    }
    // A running copy of an older version knows only the listing in one answer.
    if (!list || reply.unknownRequest) {
        reply = RemoteCopy::call(list      ? u"List"_s
                                 : history ? u"History"_s
                                           : u"Next"_s,
                                 arguments, RemoteCopy::kAnswerTimeoutMs, RemoteCopy::tellWaiting);
    }
    if (reply.outcome == RemoteCopy::Outcome::Done)
        return answer(request, reply.text);
    // A copy that runs but fails or keeps silent is an error. The remaining outcomes, no session
    // bus or no copy running, fall through to reading the files here.
    if (reply.outcome == RemoteCopy::Outcome::NoAnswer || reply.outcome == RemoteCopy::Outcome::Failed) {
        print(
            stderr,
            u"nudgel: "_s +
                QCoreApplication::translate("ScriptCommands", "the running copy does not answer: %1").arg(reply.text) +
                u'\n');
        return 1;
    }
    if (history)
        return readHistory(request);

    const QString path = EventStore::defaultFolder() + u"/nudgel.dat"_s;
    // Read only, waiting up to kBusyWaitMs while another program holds the file; a damaged file is
    // reported below and left where it is.
    const EventFile::LoadResult file = EventFile::read(path, EventFile::kBusyWaitMs, EventFile::ReadMode::ReadOnly);
    if (file.status == EventFile::LoadStatus::Damaged) {
        print(stderr, u"nudgel: "_s +
                          QCoreApplication::translate("ScriptCommands",
                                                      "cannot read the event file %1: it is not an event file")
                              .arg(path) +
                          u'\n');
        return 1;
    }
    if (file.status == EventFile::LoadStatus::Refused) {
        print(stderr,
              u"nudgel: "_s +
                  QCoreApplication::translate("ScriptCommands", "cannot read the event file: %1").arg(file.problem) +
                  u'\n');
        return 1;
    }
    // A salvage note is printed before the Unavailable check, so it is shown even when the read
    // then fails; on a Loaded read the salvaged records are listed after it.
    if (file.salvage)
        print(stderr, u"nudgel: "_s + file.salvage->text() + u'\n');
    if (file.status == EventFile::LoadStatus::Unavailable) {
        print(stderr, u"nudgel: "_s +
                          QCoreApplication::translate(
                              "ScriptCommands", "cannot read the event file %1 now: another program holds it, or it "
                                                "may not be read")
                              .arg(path) +
                          u'\n');
        return 1;
    }
    // The machine identity from the settings lets the listing and the next-due choice tell this
    // machine's events apart.
    const LocalTime now = RealClock::instance().now();
    const SettingsSeen settings = readSettings();
    if (list) {
        // Printed as it is made: a large table is never held as one text.
        EventListing::writeList(file.records, now, settings.machineId, request.json, [](const QByteArray& piece) {
            // Each piece counts as written only when fwrite took every byte of it.
            return std::fwrite(piece.constData(), 1, static_cast<size_t>(piece.size()), stdout) ==
                   static_cast<size_t>(piece.size());
        });
        // The pieces went out unflushed, so the flush here pushes out the tail.
        std::fflush(stdout);
        return 0;
    }
    // An empty text from nextText gives exit code 1 through answer().
    return answer(request, EventListing::nextText(
                               EventListing::nextDue(file.records, now, settings.disabled, settings.machineId)));
}
} // namespace ScriptCommands
