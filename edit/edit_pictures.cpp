#include "edit/edit_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace EditPictures {
namespace {

// A colour as drawn: greyed with the same lightness when the picture is disabled.
QColor ink(const QColor& color, bool disabled)
{
    if (!disabled)
        return color;
    const int grey = qGray(color.rgb());
    return QColor(160 + grey / 4, 160 + grey / 4, 160 + grey / 4, color.alpha());
}

// Every picture is drawn on a 16 × 16 grid, scaled to the rectangle it is given.
void drawPicture(QPainter& p, Picture picture, bool disabled)
{
    const auto c = [disabled](QRgb rgb) { return ink(QColor(rgb), disabled); };
    const QColor outline = c(0x3a3f46);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case Picture::EventsTab: {
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0xffffff));
        p.drawRect(QRectF(1.5, 2.5, 11, 11));
        p.setBrush(c(0xc8302a));
        p.drawRect(QRectF(1.5, 2.5, 11, 3));
        p.setBrush(c(0xfbf3d8));
        p.drawEllipse(QRectF(7.5, 7.5, 8, 8));
        p.setPen(QPen(c(0x22262b), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.5, 11.5), QPointF(11.5, 9.2));
        p.drawLine(QPointF(11.5, 11.5), QPointF(13.2, 11.5));
        break;
    }
    case Picture::ParametersTab: {
        QPainterPath bell;
        bell.moveTo(3, 12);
        bell.cubicTo(4.5, 10.5, 4, 8, 4.5, 6.5);
        bell.cubicTo(5, 3.5, 11, 3.5, 11.5, 6.5);
        bell.cubicTo(12, 8, 11.5, 10.5, 13, 12);
        bell.closeSubpath();
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0xf0b429));
        p.drawPath(bell);
        p.setBrush(c(0xb7791f));
        p.drawEllipse(QRectF(6.5, 12, 3, 3));
        p.drawEllipse(QRectF(7, 1.5, 2, 2));
        break;
    }
    case Picture::StickerTab: {
        QPainterPath note;
        note.moveTo(2.5, 2.5);
        note.lineTo(13.5, 2.5);
        note.lineTo(13.5, 10);
        note.lineTo(10, 13.5);
        note.lineTo(2.5, 13.5);
        note.closeSubpath();
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0xfff27a));
        p.drawPath(note);
        p.setBrush(c(0xe0c63a));
        QPainterPath fold;
        fold.moveTo(13.5, 10);
        fold.lineTo(10, 10);
        fold.lineTo(10, 13.5);
        fold.closeSubpath();
        p.drawPath(fold);
        p.setPen(QPen(c(0x8a7a2a), 1));
        for (double y : {5.5, 7.5, 9.5})
            p.drawLine(QPointF(4.5, y), QPointF(y > 9 ? 8.5 : 11.5, y));
        break;
    }
    case Picture::ConnectionTab: {
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0x4a90d9));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setPen(QPen(c(0xe8f2fc), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.8, 6, 12.4));
        p.drawLine(QPointF(8, 1.8), QPointF(8, 14.2));
        p.drawLine(QPointF(1.8, 8), QPointF(14.2, 8));
        p.drawLine(QPointF(3, 4.8), QPointF(13, 4.8));
        p.drawLine(QPointF(3, 11.2), QPointF(13, 11.2));
        break;
    }
    case Picture::Add: {
        p.setPen(QPen(c(0x1e7a34), 1));
        p.setBrush(c(0x37b24d));
        QPainterPath plus;
        plus.addRect(QRectF(6, 2, 4, 12));
        plus.addRect(QRectF(2, 6, 12, 4));
        plus.setFillRule(Qt::WindingFill);
        p.drawPath(plus.simplified());
        break;
    }
    case Picture::Remove: {
        p.setPen(QPen(c(0xc92a2a), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    case Picture::Browse: {
        p.setPen(QPen(c(0x9a6b12), 1));
        p.setBrush(c(0xe8b84a));
        p.drawRect(QRectF(1.5, 4.5, 12, 9));
        p.drawRect(QRectF(1.5, 3, 5, 2));
        p.setBrush(c(0xf7d77e));
        QPainterPath flap;
        flap.moveTo(3.5, 7.5);
        flap.lineTo(15, 7.5);
        flap.lineTo(13.5, 13.5);
        flap.lineTo(1.5, 13.5);
        flap.closeSubpath();
        p.drawPath(flap);
        break;
    }
    case Picture::Test: {
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0x5c6670));
        QPainterPath speaker;
        speaker.moveTo(1.5, 6);
        speaker.lineTo(4.5, 6);
        speaker.lineTo(8.5, 2.5);
        speaker.lineTo(8.5, 13.5);
        speaker.lineTo(4.5, 10);
        speaker.lineTo(1.5, 10);
        speaker.closeSubpath();
        p.drawPath(speaker);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c(0x1f6fd0), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(7, 5, 5, 6), -50 * 16, 100 * 16);
        p.drawArc(QRectF(7, 2.5, 8, 11), -50 * 16, 100 * 16);
        break;
    }
    }
}

class DrawnIconEngine final : public QIconEngine
{
public:
    explicit DrawnIconEngine(Picture picture) : m_picture(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 16.0, side / 16.0);
        drawPicture(*painter, m_picture, mode == QIcon::Disabled);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        QPixmap result = pixmap(size * scale, mode, state);
        result.setDevicePixelRatio(scale);
        return result;
    }

    QIconEngine* clone() const override { return new DrawnIconEngine(m_picture); }
    QString key() const override { return QStringLiteral("NudgelEditPicture"); }

private:
    Picture m_picture;
};

} // namespace

QIcon icon(Picture picture)
{
    return QIcon(new DrawnIconEngine(picture));
}

QIcon tabPicture(int page)
{
    static constexpr Picture kTabs[] = {Picture::EventsTab, Picture::ParametersTab, Picture::StickerTab,
                                        Picture::ConnectionTab};
    if (page < 0 || page >= 4)
        return {};
    return icon(kTabs[page]);
}

} // namespace EditPictures
