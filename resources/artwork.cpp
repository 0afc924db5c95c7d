#include "resources/artwork.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// Outside the namespace: the macro declares a function of the global namespace.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(nudgel);
}

namespace Artwork {
namespace {
// An icon drawn from PNG files of several sizes, each read only when a size near it is asked for. The files are
// read as PNG without guessing: an icon made with QIcon::addFile (or a QPixmap::load) has every image-format
// plugin loaded to guess the format of its files, libraries the waiting program would then keep mapped.
class PngIconEngine final : public QIconEngine
{
public:
    explicit PngIconEngine(QList<std::pair<int, QString>> files) : m_files(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        // Told the format and not to guess it, the reader asks no plugin: PNG is built into Qt.
        QImageReader reader(fileFor(size), "png");
        reader.setAutoDetectImageFormat(false);
        QPixmap picture = QPixmap::fromImage(reader.read());
        if (picture.isNull())
            return picture;
        if (picture.size() != size)
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // The modes (disabled, selected) as Qt draws them for any other icon.
        return mode == QIcon::Normal ? picture : QIcon(picture).pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int largest = m_files.isEmpty() ? 0 : m_files.last().first;
        return size.boundedTo(QSize(largest, largest));
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& [side, path] : std::as_const(m_files))
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new PngIconEngine(m_files); }
    QString key() const override { return u"NudgelPng"_s; }

private:
    // The smallest picture at least as large as asked for, else the largest.
    QString fileFor(const QSize& size) const
    {
        for (const auto& [side, path] : m_files) {
            if (side >= std::max(size.width(), size.height()))
                return path;
        }
        return m_files.isEmpty() ? QString() : m_files.last().second;
    }

    QList<std::pair<int, QString>> m_files; // by size, smallest first
};

QIcon iconFromFiles(const QString& stem)
{
    initArtworkResources();
    QList<std::pair<int, QString>> files;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = u":/icons/%1_%2.png"_s.arg(stem).arg(size);
        if (QFile::exists(path))
            files.append({size, path});
    }
    return files.isEmpty() ? QIcon() : QIcon(new PngIconEngine(std::move(files)));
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
