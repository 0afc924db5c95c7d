// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "platform/own_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace OwnFile {
namespace {
// A zeroed stat (mode 0), as left when fstat fails, falls through to "not a regular file".
QString kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return u"a pipe"_s;
    if (S_ISCHR(mode))
        return u"a character device"_s;
    if (S_ISBLK(mode))
        return u"a block device"_s;
    if (S_ISSOCK(mode))
        return u"a socket"_s;
    if (S_ISDIR(mode))
        return u"a folder"_s;
    return u"not a regular file"_s;
}

Look special(QString what, bool link)
{
    return {Kind::Special, link, std::move(what)};
}
} // namespace

Look look(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {
    };
    // lstat looks at the path itself without following a link. ENOENT or ENOTDIR (some part of the
    // path missing or not a folder) count as nothing there, and any other error means
    // Inaccessible.
    if (::lstat(name.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return {Kind::Inaccessible, false, QString::fromLocal8Bit(std::strerror(errno))};
    }
    const bool link = S_ISLNK(st.st_mode);
    // stat runs only for a link, to see what it points at. A dangling link is Missing with link
    // set, and ELOOP is a loop. After this, st holds the target's mode, so a link to a regular
    // file counts as Regular.
    if (link && ::stat(name.constData(), &st) != 0) {
        if (errno == ENOENT)
            return {Kind::Missing, true, {}};
        if (errno == ELOOP)
            return special(u"a loop of links"_s, true);
        return special(u"a link that cannot be followed ("_s + QString::fromLocal8Bit(std::strerror(errno)) + u')',
                       true);
    }
    if (S_ISREG(st.st_mode))
        return {Kind::Regular, link, {}};
    return special(link ? u"a link to "_s + kindOf(st.st_mode) : kindOf(st.st_mode), link);
}

ReadResult readRegular(const QString& path, qint64 maxBytes, bool link)
{
    ReadResult result;
    // O_NONBLOCK keeps a pipe or device put here after look() from blocking the open. O_NOCTTY
    // keeps a terminal from becoming the controlling one, and O_CLOEXEC keeps the descriptor out
    // of started programs.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT ? ReadResult::Status::Missing : ReadResult::Status::Failed;
        result.problem = path + u": "_s + QString::fromLocal8Bit(std::strerror(errno));
        return result;
    }
    struct stat st
    {
    };
    // This check on the open descriptor is what refuses something that replaced the regular file
    // between look() and the open.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.status = ReadResult::Status::Refused;
        result.problem = refusal(path, special(kindOf(st.st_mode), link));
        return result;
    }
    result.status = ReadResult::Status::Read;
    // The size is only a hint: the file may grow while it is read, so the bound is counted on what comes.
    constexpr qint64 kChunk = 64 * 1024;
    result.bytes.reserve(static_cast<qsizetype>(std::min<qint64>(st.st_size, maxBytes) + 1));
    for (;;) {
        const qsizetype had = result.bytes.size();
        // Each pass asks for at most 64 KiB and never more than maxBytes + 1 in total. With
        // maxBytes 100000, the first read wants 65536 and the second at most 34465, so byte 100001
        // alone tells TooLarge.
        const qint64 want = std::min<qint64>(kChunk, maxBytes + 1 - had);
        result.bytes.resize(had + static_cast<qsizetype>(want));
        const ssize_t got = ::read(fd, result.bytes.data() + had, static_cast<size_t>(want));
        // An interrupted read gives back the space grown for it and tries again.
        if (got < 0 && errno == EINTR) {
            result.bytes.resize(had);
            continue;
        }
        if (got < 0) {
            result = {ReadResult::Status::Failed, {}, path + u": "_s + QString::fromLocal8Bit(std::strerror(errno))};
            break;
        }
        result.bytes.resize(had + got);
        // A byte past the bound means the file is larger, so all bytes are dropped.
        if (result.bytes.size() > maxBytes) {
            result = {ReadResult::Status::TooLarge, {}, {}};
            break;
        }
        // Zero bytes is end of file; the array then holds exactly what was read.
        if (got == 0)
            break;
    }
    ::close(fd);
    return result;
}

} // namespace OwnFile
