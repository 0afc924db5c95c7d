#include "resources/artwork.h"

#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>

using namespace Qt::StringLiterals;

// Outside the namespace: the macro declares a function of the global namespace.
static void initArtworkResources()
{
    Q_INIT_RESOURCE(nudgel);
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

// Draws one SVG file, centred and scaled to the square the icon is given.
class SvgPictureEngine final : public QIconEngine
{
public:
    explicit SvgPictureEngine(std::shared_ptr<QSvgRenderer> renderer) : m_renderer(std::move(renderer)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const QRectF target = fitted(rect);
        if (mode != QIcon::Disabled) {
            m_renderer->render(painter, target);
            return;
        }
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QImage image((target.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            m_renderer->render(&p);
        }
        greyAndFade(image, kDisabledOpacity);
        image.setDevicePixelRatio(ratio);
        painter->drawImage(target.topLeft(), image);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in device pixels already: QIcon multiplies by `scale` before it asks.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap result(size);
        result.fill(Qt::transparent);
        {
            QPainter painter(&result);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        result.setDevicePixelRatio(scale);
        return result;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return m_renderer->defaultSize().scaled(size, Qt::KeepAspectRatio);
    }

    QIconEngine* clone() const override { return new SvgPictureEngine(m_renderer); }
    QString key() const override { return u"NudgelSvgPicture"_s; }

private:
    QRectF fitted(const QRect& rect) const
    {
        const QSizeF size = QSizeF(m_renderer->defaultSize()).scaled(rect.size(), Qt::KeepAspectRatio);
        return {rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2,
                size.width(), size.height()};
    }

    std::shared_ptr<QSvgRenderer> m_renderer;
};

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
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        return {};
    return QIcon(new SvgPictureEngine(std::move(renderer)));
}

QIcon icon(QStringView name)
{
    if (name == u"NUD_ICON_ENABLED")
        return picture(u"nudgel");
    if (name == u"NUD_ICON_DISABLED")
        return picture(u"nudgel_disabled");
    return {};
}

QIcon applicationIcon()
{
    return icon(u"NUD_ICON_ENABLED");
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
