#include "edit/edit_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QPixmap>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace EditPictures {
namespace {

int gridOf(Picture picture);

// A colour as drawn: greyed with the same lightness when the picture is disabled.
QColor ink(const QColor& color, bool disabled)
{
    if (!disabled)
        return color;
    const int grey = qGray(color.rgb());
    return QColor(160 + grey / 4, 160 + grey / 4, 160 + grey / 4, color.alpha());
}

// A letter: a white sheet folded over, as an envelope shows from the front.
void drawEnvelope(QPainter& p, const QRectF& r, const QColor& paper, const QColor& outline)
{
    p.setPen(QPen(outline, 1));
    p.setBrush(paper);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({r.topLeft(), QPointF(r.center().x(), r.top() + r.height() * 0.6), r.topRight()}));
}

// A broad arrow from `from` to `to` (its tip), in a straight line.
void drawArrow(QPainter& p, QPointF from, QPointF to, const QColor& fill, const QColor& edge)
{
    const QLineF line(from, to);
    const QPointF unit = (to - from) / line.length();
    const QPointF normal(-unit.y(), unit.x());
    const double head = 7;
    const QPointF base = to - unit * head;
    QPolygonF arrow({from + normal * 2, base + normal * 2, base + normal * 5.5, to, base - normal * 5.5,
                     base - normal * 2, from - normal * 2});
    p.setPen(QPen(edge, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(fill);
    p.drawPolygon(arrow);
}

// An in-tray, open at the top with a dip in its front edge.
void drawTray(QPainter& p, const QColor& fill, const QColor& outline)
{
    QPainterPath tray;
    tray.moveTo(2.5, 19.5);
    tray.lineTo(9.5, 19.5);
    tray.lineTo(11.5, 23.5);
    tray.lineTo(20.5, 23.5);
    tray.lineTo(22.5, 19.5);
    tray.lineTo(29.5, 19.5);
    tray.lineTo(29.5, 29.5);
    tray.lineTo(2.5, 29.5);
    tray.closeSubpath();
    p.setPen(QPen(outline, 1));
    p.setBrush(fill);
    p.drawPath(tray);
}

// The head of an arrow that runs counter-clockwise along the ellipse `ring` and ends at `degrees`.
void drawArcHead(QPainter& p, const QRectF& ring, double degrees, const QColor& color)
{
    const double a = qDegreesToRadians(degrees);
    const QPointF centre = ring.center();
    const QPointF at(centre.x() + ring.width() / 2 * std::cos(a), centre.y() - ring.height() / 2 * std::sin(a));
    const QPointF along(-std::sin(a), -std::cos(a));
    const QPointF across(std::cos(a), -std::sin(a));
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(QPolygonF({at + along * 4.5, at + across * 3.5 - along * 0.5, at - across * 3.5 - along * 0.5}));
}

// Every picture is drawn on a square grid (16 or 32, see gridOf), scaled to the rectangle it is given.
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
    case Picture::IncomingMail: {
        drawTray(p, c(0x4a6fa5), outline);
        drawEnvelope(p, QRectF(3.5, 4.5, 17, 12), c(0xffffff), outline);
        drawArrow(p, QPointF(25.5, 3), QPointF(25.5, 20), c(0x2f9e44), c(0x1e6b2e));
        break;
    }
    case Picture::OutgoingMail: {
        drawEnvelope(p, QRectF(2.5, 9.5, 19, 14), c(0xffffff), outline);
        drawArrow(p, QPointF(15, 16.5), QPointF(31, 16.5), c(0x1f6fd0), c(0x154c8f));
        break;
    }
    case Picture::MailTimeout: {
        QPainterPath glass;
        glass.moveTo(9, 6);
        glass.lineTo(23, 6);
        glass.lineTo(23, 8.5);
        glass.lineTo(17.5, 16);
        glass.lineTo(23, 23.5);
        glass.lineTo(23, 26);
        glass.lineTo(9, 26);
        glass.lineTo(9, 23.5);
        glass.lineTo(14.5, 16);
        glass.lineTo(9, 8.5);
        glass.closeSubpath();
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0xdbeefc));
        p.drawPath(glass);
        p.setPen(Qt::NoPen);
        p.setBrush(c(0xe8b84a));
        p.drawPolygon(QPolygonF({QPointF(11.5, 9.5), QPointF(20.5, 9.5), QPointF(16, 15)}));
        p.drawPolygon(QPolygonF({QPointF(10, 25.5), QPointF(22, 25.5), QPointF(16, 20)}));
        p.setPen(QPen(c(0xe8b84a), 1));
        p.drawLine(QPointF(16, 15), QPointF(16, 22));
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0x8a5a2b));
        p.drawRoundedRect(QRectF(6.5, 2.5, 19, 3.5), 1, 1);
        p.drawRoundedRect(QRectF(6.5, 26, 19, 3.5), 1, 1);
        break;
    }
    case Picture::TimeSync: {
        const QColor green = c(0x2f9e44);
        p.setPen(QPen(green, 2.4, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        const QRectF ring(3, 3, 26, 26);
        p.drawArc(ring, 25 * 16, 125 * 16);
        p.drawArc(ring, 205 * 16, 125 * 16);
        drawArcHead(p, ring, 150, green);
        drawArcHead(p, ring, 330, green);
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0xfbf3d8));
        p.drawEllipse(QRectF(8.5, 8.5, 15, 15));
        p.setPen(QPen(c(0x22262b), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 16), QPointF(16, 11));
        p.drawLine(QPointF(16, 16), QPointF(19.5, 17.5));
        break;
    }
    case Picture::RemoteConnection: {
        // The socket.
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0xdee2e6));
        p.drawRoundedRect(QRectF(21.5, 7.5, 8, 17), 1.5, 1.5);
        p.setBrush(c(0x343a40));
        p.drawRect(QRectF(23, 12, 3, 2));
        p.drawRect(QRectF(23, 18, 3, 2));
        // The cable and the plug, drawn out of it.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c(0x343a40), 2.4, Qt::SolidLine, Qt::RoundCap));
        QPainterPath cable;
        cable.moveTo(5, 16);
        cable.cubicTo(1, 16, 4, 26, 1, 30);
        p.drawPath(cable);
        p.setPen(QPen(outline, 1));
        p.setBrush(c(0xadb5bd));
        p.drawRect(QRectF(13.5, 11.5, 4, 3));
        p.drawRect(QRectF(13.5, 17.5, 4, 3));
        p.setBrush(c(0x495057));
        p.drawRoundedRect(QRectF(5, 9.5, 9, 13), 2, 2);
        // The break between them.
        p.setPen(QPen(c(0xe03131), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18.5, 4), QPointF(19.5, 8));
        p.drawLine(QPointF(19.5, 24), QPointF(18.5, 28));
        break;
    }
    }
}

// The side of the grid a picture is drawn on: the small pictures on 16, the page pictures on 32.
int gridOf(Picture picture)
{
    switch (picture) {
    case Picture::IncomingMail:
    case Picture::OutgoingMail:
    case Picture::MailTimeout:
    case Picture::TimeSync:
    case Picture::RemoteConnection:
        return 32;
    default:
        return 16;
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
        const double grid = gridOf(m_picture);
        painter->scale(side / grid, side / grid);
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

PictureView::PictureView(EditPictures::Picture picture, int side, QWidget* parent)
    : QWidget(parent), m_picture(picture), m_icon(EditPictures::icon(picture)), m_side(side)
{
    setFixedSize(side, side);
}

QSize PictureView::sizeHint() const
{
    return {m_side, m_side};
}

void PictureView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    m_icon.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
