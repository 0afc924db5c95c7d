// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/user_path.h"

#include <QDeadlineTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace UserPath {
namespace {
// How often a wait looks whether it was cancelled.
constexpr int kSliceMs = 100;

// Turns an errno value into the system's message, decoded from the local 8-bit encoding; every
// failure without its own wording is reported this way.
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Sorts a file by its mode into three kinds. Regular files are read straight through and the
// deadline is checked between chunks. FIFOs, character devices and sockets are streams that are
// polled before each read or write. Folders, block devices and anything else are Other, and `what`
// carries a phrase for messages; it is empty for the first two kinds.
Look lookAt(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return {Kind::Regular, {}};
    if (S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode) || S_ISSOCK(st.st_mode))
        return {Kind::Stream, {}};
    if (S_ISDIR(st.st_mode))
        return {Kind::Other, u"a folder"_s};
    if (S_ISBLK(st.st_mode))
        return {Kind::Other, u"a block device"_s};
    return {Kind::Other, u"not a file"_s};
}

// Owns one descriptor and closes it when the scope ends, so every early return in read and
// writeThrough closes what was opened. A negative value, such as a failed open, is never closed.
// Copying is deleted so the descriptor is closed only once.
class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

// Waits until the descriptor is ready for `events`; false when the time is up or the wait was cancelled.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline, const std::function<bool()>& cancelled)
{
    // Cancellation is checked before every poll, so a cancel is noticed within about kSliceMs. A
    // remaining time below zero means the deadline never expires and every slice lasts kSliceMs.
    // For example, with 250 ms left the polls last 100, 100 and 50 ms, and then remainingTime is 0
    // and the wait fails. A poll result of 0 only ends one slice, and EINTR loops.
    for (;;) {
        if (cancelled && cancelled())
            return false;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return false;
        pollfd p{fd, events, 0};
        const int rc = ::poll(&p, 1, static_cast<int>(left < 0 ? kSliceMs : std::min<qint64>(left, kSliceMs)));
        if (rc > 0)
            return true;
        if (rc < 0 && errno != EINTR)
            return true; // the read or write that follows says what is wrong
    }
}
// Writes all of `bytes` into a descriptor opened without blocking, waiting for room until the deadline (then
// `late` is the answer).
QString writeAll(int fd, const QByteArray& bytes, const QDeadlineTimer& deadline,
                 const std::function<bool()>& cancelled, const QString& late)
{
    // `done` counts the bytes already taken, so a partial write moves on from where it stopped.
    // Empty `bytes` returns success at once without waiting, and an empty string always means
    // success.
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (!waitFor(fd, POLLOUT, deadline, cancelled))
            return cancelled && cancelled() ? u"cancelled"_s : late;
        const ssize_t put = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (put < 0) {
            // EAGAIN means the room poll reported was gone before the write, so the loop waits
            // again.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return errno == ENOSPC ? u"no space left"_s : errorText(errno);
        }
        done += put;
    }
    return {};
}
} // namespace

// Follows links because it uses stat. A path that does not exist gives the default Look, and other
// failures give Other with the reason.
Look look(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            return {};
        return {Kind::Other, errno == ELOOP ? u"a loop of links"_s : errorText(errno)};
    }
    return lookAt(st);
}

ReadResult read(const QString& path, qint64 maxBytes, int timeoutMs, const std::function<bool()>& cancelled)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Opening a pipe for reading waits for a writer unless it is opened without blocking.
    const Fd fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Because of O_NONBLOCK, opening a FIFO succeeds even when nothing is writing to it.
    if (fd.get() < 0)
        return {{}, path + u": "_s + errorText(errno)};
    struct stat st
    {
    };
    // The type is taken from the opened descriptor, so the check applies to what was actually
    // opened.
    if (::fstat(fd.get(), &st) != 0)
        return {{}, path + u": "_s + errorText(errno)};
    const Look kind = lookAt(st);
    if (kind.kind == Kind::Other)
        return {{}, path + u" is "_s + kind.what + u": nothing is read from it"_s};
    const bool stream = kind.kind == Kind::Stream;
    // Integer division by one MiB. For example, a maxBytes of 10 MiB reads "more than 10 MB".
    const QString tooLarge = path + u": more than %1 MB"_s.arg(maxBytes / (1024 * 1024));
    ReadResult result;
    constexpr qint64 kChunk = 64 * 1024;
    for (;;) {
        // A pipe's read without a writer gives an end at once: it is read only once it says it has something.
        if (stream && !waitFor(fd.get(), POLLIN, deadline, cancelled))
            return {{},
                    cancelled && cancelled() ? path + u": cancelled"_s
                                             : path + u": it did not end within %1 s"_s.arg(timeoutMs / 1000)};
        const qsizetype had = result.bytes.size();
        // At most maxBytes + 1 bytes are ever asked for, so a single extra byte proves the source
        // is too large. For example, with maxBytes 100 the first want is 101, and getting 101
        // bytes fails. With exactly 100 bytes the next want is 1, the read returns 0, and the
        // result is kept.
        const qint64 want = std::min<qint64>(kChunk, maxBytes + 1 - had);
        // The buffer grows before the read and is cut back to what arrived, or to its old size on
        // error.
        result.bytes.resize(had + static_cast<qsizetype>(want));
        const ssize_t got = ::read(fd.get(), result.bytes.data() + had, static_cast<size_t>(want));
        if (got < 0) {
            result.bytes.resize(had);
            // For a stream, EAGAIN returns to waitFor, which polls again.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return {{}, path + u": "_s + errorText(errno)};
        }
        result.bytes.resize(had + got);
        if (result.bytes.size() > maxBytes)
            return {{}, tooLarge};
        // End of file, or for a pipe, every writer closed after poll reported it readable.
        if (got == 0)
            return result;
        // Regular files are never polled, so only here does their deadline count. Streams already
        // check it in waitFor.
        if (!stream && deadline.hasExpired())
            return {{}, path + u": it did not end within %1 s"_s.arg(timeoutMs / 1000)};
    }
}

// Writes to an existing FIFO or device at `path` and returns an empty string on success or words
// for the user on failure.
QString writeThrough(const QString& path, const QByteArray& bytes, int timeoutMs,
                     const std::function<bool()>& cancelled)
{
    // A reader that went away must give an error here, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    const QDeadlineTimer deadline(timeoutMs);
    const Fd fd(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Opening a FIFO for writing without blocking fails with ENXIO when no reader has it open.
    if (fd.get() < 0)
        return errno == ENXIO ? u"nothing reads from it"_s : errorText(errno);
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0)
        return errorText(errno);
    // Regular files and folders are refused, so a path naming an ordinary file is never written.
    if (lookAt(st).kind != Kind::Stream)
        return u"it is not a pipe or a device"_s;
    return writeAll(fd.get(), bytes, deadline, cancelled,
                    u"it did not take the calendar within %1 s"_s.arg(timeoutMs / 1000));
}

// The descriptor stays the caller's and is not closed here. It is switched to non-blocking, and
// that flag stays set after the call.
QString writeToStream(int fd, const QByteArray& bytes, int timeoutMs, const std::function<bool()>& cancelled)
{
    std::signal(SIGPIPE, SIG_IGN);
    const int flags = ::fcntl(fd, F_GETFL);
    // The flags are changed only when O_NONBLOCK is missing. A failure in either fcntl call
    // reports that call's errno.
    if (flags < 0 || ((flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0))
        return errorText(errno);
    return writeAll(fd, bytes, QDeadlineTimer(timeoutMs), cancelled,
                    u"nothing read it for %1 s"_s.arg(timeoutMs / 1000));
}

Pipe openPipe()
{
    int ends[2];
    // Both ends are close-on-exec. Only the read end is made non-blocking, so readAvailable can
    // drain it without stalling.
    if (::pipe2(ends, O_CLOEXEC) != 0 || ::fcntl(ends[0], F_SETFL, O_NONBLOCK) != 0)
        return {-1, -1, errorText(errno)};
    return {ends[0], ends[1], {}};
}

int duplicate(int fd)
{
    // Returns the lowest free descriptor with close-on-exec set, or -1 on failure.
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

void closeStream(int fd)
{
    // A negative value is ignored, so the -1 ends of a failed openPipe may be passed.
    if (fd >= 0)
        ::close(fd);
}

// Drains what the descriptor holds right now. A read of 0 sets `ended`, which is never cleared
// here, so the caller starts it false. EAGAIN or any other error ends the loop without setting
// `ended`.
QByteArray readAvailable(int fd, bool& ended)
{
    QByteArray out;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            out.append(chunk, got);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        ended = ended || got == 0;
        return out;
    }
}

} // namespace UserPath
