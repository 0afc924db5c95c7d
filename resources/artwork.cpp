#include "resources/artwork.h"

#include <QFile>

using namespace Qt::StringLiterals;

// Outside the namespace: the macro declares a function of the global namespace.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(nudgel);
}

namespace Artwork {
namespace {
QIcon iconFromFiles(const QString& stem)
{
    initArtworkResources();
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = u":/icons/%1_%2.png"_s.arg(stem).arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}
} // namespace

QIcon icon(QStringView name)
{
    if (name == u"NUD_ICON_ENABLED")
        return iconFromFiles(u"nud_icon_enabled"_s);
    if (name == u"NUD_ICON_DISABLED")
        return iconFromFiles(u"nud_icon_disabled"_s);
    return {};
}

QIcon applicationIcon()
{
    return icon(u"NUD_ICON_ENABLED");
}

QPixmap aboutBanner(qreal devicePixelRatio)
{
    initArtworkResources();
    const QIcon banner(u":/pictures/about_banner.png"_s);
    return banner.pixmap(QSize(361, 67), devicePixelRatio);
}

QPixmap wizardPicture(qreal devicePixelRatio)
{
    initArtworkResources();
    const QIcon picture(u":/pictures/wizard_stopwatch.png"_s);
    return picture.pixmap(QSize(118, 226), devicePixelRatio);
}
} // namespace Artwork
