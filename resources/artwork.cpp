// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "resources/artwork.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

// Outside the namespace: the macro declares a function of the global namespace.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(nudgel);
    Q_INIT_RESOURCE(tray_icons);
}

namespace Artwork {
namespace {
// How much of a disabled picture shows over its background.
constexpr qreal kDisabledOpacity = 0.4;

// Greys a picture with the lightness of each pixel kept, and fades it by `opacity`.
void greyAndFade(QImage& image, qreal opacity)
{
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x]; // premultiplied: grey and alpha scale together
            const int grey = qGray(p);
            const int alpha = qAlpha(p);
            line[x] =
                qRgba(qRound(grey * opacity), qRound(grey * opacity), qRound(grey * opacity), qRound(alpha * opacity));
        }
    }
}

// Reads a picture file in the format it is named with, never guessing: a guess has every image-format plugin
// loaded, libraries the program would then keep mapped.
QImage readImage(const QString& path, const char* format, QSize size = {})
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    if (size.isValid())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (!image.isNull() && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

// The parts every picture engine shares: the modes are drawn from one image of the wanted size, a disabled
// picture greyed and faded into its background.
class PictureEngine : public QIconEngine
{
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        const QSize inner = fittedSize(rect.size());
        QImage image = imageFor(inner * ratio, mode);
        Q_UNUSED(state);
        if (image.isNull())
            return;
        image.setDevicePixelRatio(ratio);
        painter->drawImage(
            QPointF(rect.x() + (rect.width() - inner.width()) / 2.0, rect.y() + (rect.height() - inner.height()) / 2.0),
            image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already: QIcon multiplies by `scale` before it asks.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        QPixmap result(size);
        result.fill(Qt::transparent);
        const QSize inner = fittedSize(size);
        const QImage image = imageFor(inner, mode);
        if (!image.isNull()) {
            QPainter painter(&result);
            painter.drawImage(QPoint((size.width() - inner.width()) / 2, (size.height() - inner.height()) / 2), image);
        }
        result.setDevicePixelRatio(scale);
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return fittedSize(size); }

protected:
    // The picture's own proportions.
    virtual QSize naturalSize() const = 0;
    // The picture drawn at exactly `size` device pixels.
    virtual QImage render(QSize size) const = 0;

private:
    QSize fittedSize(QSize box) const
    {
        const QSize natural = naturalSize();
        return natural.isEmpty() ? box : natural.scaled(box, Qt::KeepAspectRatio);
    }

    QImage imageFor(QSize size, QIcon::Mode mode) const
    {
        if (size.isEmpty())
            return {};
        QImage image = render(size);
        if (!image.isNull() && mode == QIcon::Disabled)
            greyAndFade(image, kDisabledOpacity);
        return image;
    }
};

// One SVG file, drawn at whatever size it is shown at through Qt's SVG image plugin, which is loaded with the
// first picture a window shows.
class SvgPictureEngine final : public PictureEngine
{
public:
    SvgPictureEngine(QString path, QSize natural) : m_path(std::move(path)), m_natural(natural) {}

    QIconEngine* clone() const override { return new SvgPictureEngine(m_path, m_natural); }
    QString key() const override { return u"NudgelSvgPicture"_s; }

protected:
    QSize naturalSize() const override { return m_natural; }
    QImage render(QSize size) const override { return readImage(m_path, "svg", size); }

private:
    QString m_path;
    QSize m_natural;
};

// The tray icons: bare pixels rendered from their SVG at build time, one picture per size, each taken only when a
// size near it is asked for. Neither an SVG library nor an image reader is needed: a reader's first use looks
// through every image-format plugin installed, a cost a program that is just starting should not pay.
class PixelIconEngine final : public PictureEngine
{
public:
    explicit PixelIconEngine(QList<std::pair<int, QString>> files) : m_files(std::move(files)) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& [side, path] : std::as_const(m_files))
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new PixelIconEngine(m_files); }
    QString key() const override { return u"NudgelPixels"_s; }

protected:
    QSize naturalSize() const override { return {1, 1}; }
    QImage render(QSize size) const override
    {
        const auto& [side, path] = fileFor(size);
        QImage image = readPixels(path, side);
        if (!image.isNull() && image.size() != size)
            image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return image;
    }

private:
    // Square RGBA pixels, premultiplied, row by row; a null image when the resource is not exactly that.
    static QImage readPixels(const QString& path, int side)
    {
        const QByteArray bytes = QResource(path).uncompressedData();
        if (side <= 0 || bytes.size() != qsizetype(side) * side * 4)
            return {};
        const QImage pixels(reinterpret_cast<const uchar*>(bytes.constData()), side, side, side * 4,
                            QImage::Format_RGBA8888_Premultiplied);
        return pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied); // a copy: `bytes` goes
    }

    // The smallest picture at least as large as asked for, else the largest.
    std::pair<int, QString> fileFor(const QSize& size) const
    {
        for (const auto& file : m_files) {
            if (file.first >= std::max(size.width(), size.height()))
                return file;
        }
        return m_files.isEmpty() ? std::pair<int, QString>() : m_files.last();
    }

    QList<std::pair<int, QString>> m_files; // by size, smallest first
};

// The sizes rendered at build time, up to `largest`.
QIcon iconFromFiles(const QString& stem, int largest = 256)
{
    initArtworkResources();
    QList<std::pair<int, QString>> files;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        if (size > largest)
            break;
        const QString path = u":/icons/%1_%2.rgba"_s.arg(stem).arg(size);
        if (QFile::exists(path))
            files.append({size, path});
    }
    return files.isEmpty() ? QIcon() : QIcon(new PixelIconEngine(std::move(files)));
}

QPixmap pixmapOf(QStringView name, QSize size, qreal devicePixelRatio)
{
    return picture(name).pixmap(size, devicePixelRatio);
}
} // namespace

QIcon picture(QStringView name)
{
    initArtworkResources();
    const QString path = u":/pictures/"_s + name + u".svg"_s;
    if (!QFile::exists(path))
        return {};
    QImageReader reader(path, "svg");
    reader.setAutoDetectImageFormat(false);
    const QSize natural = reader.size();
    if (!natural.isValid())
        return {};
    return QIcon(new SvgPictureEngine(path, natural));
}

QIcon icon(QStringView name)
{
    if (name == u"NUD_ICON_ENABLED")
        return iconFromFiles(u"nudgel"_s);
    if (name == u"NUD_ICON_DISABLED")
        return iconFromFiles(u"nudgel_disabled"_s);
    return {};
}

QIcon applicationIcon()
{
    // A window carries every size of its icon on the X server (_NET_WM_ICON), sent as each window is made: sizes
    // for title bars and task switchers, not the 128 and 256 pixel ones, a third of a megabyte per window.
    return iconFromFiles(u"nudgel"_s, 64);
}

QPixmap aboutBanner(qreal devicePixelRatio)
{
    return pixmapOf(u"about_banner", QSize(361, 67), devicePixelRatio);
}

QPixmap wizardPicture(qreal devicePixelRatio)
{
    return pixmapOf(u"stopwatch", QSize(118, 226), devicePixelRatio);
}
} // namespace Artwork
