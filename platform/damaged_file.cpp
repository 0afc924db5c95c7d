#include "platform/damaged_file.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString setAsideDamaged(const QString& path)
{
    QString target = path + u".damaged"_s;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = path + u'.' + QString::number(n) + u".damaged"_s;
    return QFile::rename(path, target) ? target : QString();
}
