// Systems without posix_spawn: Qt starts the program detached.
#include "platform/spawn.h"

#include <QProcess>

bool spawnDetached(const QString& program, const QStringList& arguments, const QString& folder)
{
    return QProcess::startDetached(program, arguments, folder);
}
