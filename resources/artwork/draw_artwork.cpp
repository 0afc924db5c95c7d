// Draws the program's pictures: the two tray icons at every size a tray or a menu asks for, the banner of the
// About box and the stopwatch on the left of the Events Wizard. The pictures in resources/ were made with it:
//   QT_QPA_PLATFORM=offscreen nudgel_draw_artwork <resources folder>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QTextStream>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QColor kInk(0x30, 0x34, 0x3a);
const QColor kLeaf(0xff, 0xff, 0xff);
const QColor kBinding(0xc8, 0x2a, 0x2a);
const QColor kDigit(0x1f, 0x5f, 0xd0);
const QColor kFace(0xfb, 0xf6, 0xe4);
const QColor kHands(0x22, 0x22, 0x22);
const QColor kStop(0xd8, 0x1e, 0x1e);

// A length in pixels for a picture `n` pixels wide, from its size on a 32-pixel drawing, never thinner than 1.
double px(int n, double at32)
{
    return std::max(1.0, at32 * n / 32.0);
}

// A line width in whole pixels, so that lines fall on the pixel grid.
int lineWidth(int n)
{
    return std::max(1, int(std::lround(n / 24.0)));
}

void drawLeaf(QPainter& p, int n)
{
    // The calendar leaf stands at the top left; its edges sit on whole pixels so it stays sharp when small.
    const int left = int(std::lround(0.04 * n));
    // Larger pictures leave room above the leaf for the rings that hold it.
    const int top = int(std::lround((n >= 32 ? 0.07 : 0.03) * n));
    const int right = int(std::lround(0.68 * n));
    const int bottom = int(std::lround(0.74 * n));
    const QRect leaf(left, top, right - left, bottom - top);
    const int line = lineWidth(n);
    const int bindingHeight = std::max(3, int(std::lround(0.17 * n)));

    p.fillRect(leaf, kLeaf);
    p.fillRect(QRect(left, top, leaf.width(), bindingHeight), kBinding);
    p.setPen(QPen(kInk, line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left + line / 2.0, top + line / 2.0, leaf.width() - line, leaf.height() - line));
    if (n >= 32) {
        // Rings that hold the leaf on its pad.
        p.setPen(QPen(kInk, px(n, 1.4), Qt::SolidLine, Qt::RoundCap));
        for (double x : {left + leaf.width() * 0.3, left + leaf.width() * 0.7})
            p.drawLine(QPointF(x, std::max(px(n, 1.0), top - 0.05 * n)), QPointF(x, top + bindingHeight * 0.55));
    }

    // The blue 1, drawn as a shape so it looks the same whatever fonts the machine has; its stem sits on
    // whole pixels.
    const int digitTop = top + bindingHeight + std::max(1, int(std::lround(0.06 * n)));
    const int digitBottom = bottom - line - std::max(1, int(std::lround(0.05 * n)));
    const double h = digitBottom - digitTop;
    const int stem = std::max(2, int(std::lround(0.11 * n)));
    const int stemLeft = int(std::lround(left + leaf.width() * 0.42 - stem / 2.0));
    const int stemRight = stemLeft + stem;
    QPainterPath one;
    one.moveTo(stemLeft, digitTop + h * 0.2);
    one.lineTo(stemLeft + stem * 0.3, digitTop);
    one.lineTo(stemRight, digitTop);
    one.lineTo(stemRight, digitBottom);
    one.lineTo(stemLeft, digitBottom);
    one.lineTo(stemLeft, digitTop + h * 0.36);
    one.lineTo(stemLeft - stem * 0.9, digitTop + h * 0.46);
    one.lineTo(stemLeft - stem * 0.9, digitTop + h * 0.28);
    one.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kDigit);
    p.drawPath(one);
    if (n >= 22) {
        // A foot under the stem.
        const int foot = std::max(1, int(std::lround(0.06 * n)));
        const int reach = std::max(1, int(std::lround(stem * 0.7)));
        p.fillRect(QRect(stemLeft - reach, digitBottom - foot, stem + 2 * reach, foot), kDigit);
    }
}

QPointF clockCentre(int n)
{
    return {std::round(0.665 * n), std::round(0.655 * n)};
}

double clockRadius(int n)
{
    return 0.325 * n;
}

void drawClock(QPainter& p, int n)
{
    const QPointF c = clockCentre(n);
    const double r = clockRadius(n);
    const double line = lineWidth(n);
    p.setPen(QPen(kInk, line));
    p.setBrush(kFace);
    p.drawEllipse(c, r - line / 2, r - line / 2);

    if (n >= 24) {
        p.setPen(QPen(kInk, px(n, 1.0), Qt::SolidLine, Qt::RoundCap));
        for (int hour = 0; hour < 12; hour += 3) {
            const double a = hour * M_PI / 6;
            const QPointF dir(std::sin(a), -std::cos(a));
            p.drawLine(c + dir * (r * 0.72), c + dir * (r * 0.86));
        }
    }
    // Three o'clock: both hands lie on the pixel grid, so they stay sharp at every size.
    const int hand = std::max(1, int(std::lround(n / 16.0)));
    const QPointF hub(hand % 2 ? std::floor(c.x()) + 0.5 : std::round(c.x()),
                      hand % 2 ? std::floor(c.y()) + 0.5 : std::round(c.y()));
    p.setPen(QPen(kHands, hand, Qt::SolidLine, n < 24 ? Qt::SquareCap : Qt::RoundCap));
    p.drawLine(hub, hub + QPointF(0, -std::round(r * 0.66)));
    p.drawLine(hub, hub + QPointF(std::round(r * 0.5), 0));
    if (n >= 24) {
        p.setPen(Qt::NoPen);
        p.setBrush(kHands);
        p.drawEllipse(hub, hand * 0.9, hand * 0.9);
    }
}

void drawStopSign(QPainter& p, int n)
{
    // A red disc with a white cross over the clock: the engine is switched off.
    const QPointF c = clockCentre(n);
    const double r = clockRadius(n) + (n < 24 ? 0.5 : px(n, 0.5));
    p.setPen(QPen(QColor(0x8a, 0x10, 0x10), n < 24 ? 1.0 : px(n, 1.0)));
    p.setBrush(kStop);
    p.drawEllipse(c, r - 0.5, r - 0.5);
    const double arm = r * 0.5;
    p.setPen(QPen(Qt::white, std::max(2.0, px(n, 3.2)), Qt::SolidLine, n < 24 ? Qt::SquareCap : Qt::RoundCap));
    p.drawLine(c + QPointF(-arm, -arm), c + QPointF(arm, arm));
    p.drawLine(c + QPointF(-arm, arm), c + QPointF(arm, -arm));
}

QImage drawIcon(int n, bool disabled)
{
    QImage image(n, n, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawLeaf(p, n);
    drawClock(p, n);
    if (disabled)
        drawStopSign(p, n);
    return image;
}

void drawStopwatch(QPainter& p, QPointF c, double r)
{
    // Crown and the two side buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x55, 0x5a, 0x62));
    p.drawRoundedRect(QRectF(c.x() - r * 0.14, c.y() - r * 1.32, r * 0.28, r * 0.2), r * 0.05, r * 0.05);
    p.drawRect(QRectF(c.x() - r * 0.06, c.y() - r * 1.16, r * 0.12, r * 0.2));
    for (double side : {-1.0, 1.0}) {
        p.save();
        p.translate(c);
        p.rotate(side * 40);
        p.drawRoundedRect(QRectF(-r * 0.08, -r * 1.2, r * 0.16, r * 0.24), r * 0.04, r * 0.04);
        p.restore();
    }
    // Case and dial.
    QRadialGradient metal(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    metal.setColorAt(0, QColor(0xf0, 0xf2, 0xf5));
    metal.setColorAt(1, QColor(0x8a, 0x90, 0x98));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0x40, 0x44, 0x4a), 1.2));
    p.drawEllipse(c, r, r);
    p.setBrush(QColor(0xff, 0xfd, 0xf5));
    p.setPen(QPen(QColor(0x60, 0x64, 0x6a), 0.8));
    p.drawEllipse(c, r * 0.82, r * 0.82);
    for (int tick = 0; tick < 60; ++tick) {
        const double a = tick * M_PI / 30;
        const QPointF dir(std::sin(a), -std::cos(a));
        const bool major = tick % 5 == 0;
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), major ? 1.3 : 0.6));
        p.drawLine(c + dir * (r * (major ? 0.62 : 0.70)), c + dir * (r * 0.76));
    }
    // The red second hand runs, the black one counts minutes.
    const double sec = 40 * M_PI / 30;
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(M_PI / 6), -std::cos(M_PI / 6)) * (r * 0.45));
    p.setPen(QPen(kStop, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c - QPointF(std::sin(sec), -std::cos(sec)) * (r * 0.15),
               c + QPointF(std::sin(sec), -std::cos(sec)) * (r * 0.74));
    p.setPen(Qt::NoPen);
    p.setBrush(kStop);
    p.drawEllipse(c, r * 0.06, r * 0.06);
}

QImage drawBanner(double scale)
{
    const QSize size(361, 67);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xff, 0xff, 0xff));
    sky.setColorAt(1, QColor(0xe4, 0xea, 0xf2));
    p.fillRect(QRect(QPoint(0, 0), size), sky);

    // The name as outlines, so the picture does not depend on the fonts of the machine that shows it.
    QFont font(u"DejaVu Sans"_s);
    font.setPixelSize(44);
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    QPainterPath name;
    name.addText(0, 0, font, u"Nudgel"_s);
    QPainterPath bang;
    bang.addText(name.boundingRect().right() + 3, 0, font, u"!"_s);
    const QRectF all = name.boundingRect().united(bang.boundingRect());
    const QPointF shift(16 - all.left(), (size.height() - all.height()) / 2 - all.top());
    p.translate(shift);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawPath(name.translated(2, 2));
    p.drawPath(bang.translated(2, 2));
    p.setBrush(Qt::black);
    p.drawPath(name);
    p.setBrush(kStop);
    p.drawPath(bang);
    p.resetTransform();

    drawStopwatch(p, QPointF(size.width() - 46, size.height() / 2.0 + 4), 25);
    return image;
}

// The picture of the Events Wizard: a chrome stopwatch under a spotlight on black, as if photographed, with its
// reflection on a dark glossy floor. 118 × 226 pixels at `scale` 1.
QImage drawWizardPicture(double scale)
{
    const QSize size(118, 226);
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const QPointF c(size.width() / 2.0, 104);
    const double r = 46;

    // The light falls from above on the watch and fades to black at the edges.
    QRadialGradient spot(QPointF(c.x(), c.y() - 10), 120);
    spot.setColorAt(0, QColor(0x3a, 0x3e, 0x46));
    spot.setColorAt(0.55, QColor(0x14, 0x15, 0x18));
    spot.setColorAt(1, Qt::black);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), spot);
    // The floor line the watch stands on.
    const double floorY = c.y() + r + 6;
    QLinearGradient floor(0, floorY, 0, size.height());
    floor.setColorAt(0, QColor(0x1c, 0x1d, 0x21));
    floor.setColorAt(1, Qt::black);
    p.fillRect(QRectF(0, floorY, size.width(), size.height() - floorY), floor);

    const auto drawWatch = [&](QPainter& q) {
        // The ring of the chain and the crown above the case.
        q.setBrush(Qt::NoBrush);
        QLinearGradient ringMetal(c.x() - 12, 0, c.x() + 12, 0);
        ringMetal.setColorAt(0, QColor(0x9a, 0xa0, 0xa8));
        ringMetal.setColorAt(0.5, QColor(0xf4, 0xf6, 0xf8));
        ringMetal.setColorAt(1, QColor(0x70, 0x76, 0x7e));
        q.setPen(QPen(QBrush(ringMetal), 3.2));
        q.drawEllipse(QPointF(c.x(), c.y() - r * 1.52), r * 0.2, r * 0.17);
        q.setPen(QPen(QColor(0x30, 0x33, 0x38), 0.8));
        QLinearGradient crownMetal(c.x() - r * 0.16, 0, c.x() + r * 0.16, 0);
        crownMetal.setColorAt(0, QColor(0x7a, 0x80, 0x88));
        crownMetal.setColorAt(0.45, QColor(0xf0, 0xf2, 0xf5));
        crownMetal.setColorAt(1, QColor(0x5a, 0x60, 0x68));
        q.setBrush(crownMetal);
        q.drawRect(QRectF(c.x() - r * 0.07, c.y() - r * 1.18, r * 0.14, r * 0.22));
        q.drawRoundedRect(QRectF(c.x() - r * 0.17, c.y() - r * 1.36, r * 0.34, r * 0.2), 2, 2);
        for (double x = -r * 0.12; x <= r * 0.121; x += r * 0.06)
            q.drawLine(QPointF(c.x() + x, c.y() - r * 1.34), QPointF(c.x() + x, c.y() - r * 1.18));
        // The two side buttons.
        for (double side : {-1.0, 1.0}) {
            q.save();
            q.translate(c);
            q.rotate(side * 42);
            QLinearGradient buttonMetal(-r * 0.09, 0, r * 0.09, 0);
            buttonMetal.setColorAt(0, QColor(0x6a, 0x70, 0x78));
            buttonMetal.setColorAt(0.5, QColor(0xe8, 0xea, 0xee));
            buttonMetal.setColorAt(1, QColor(0x50, 0x56, 0x5e));
            q.setBrush(buttonMetal);
            q.drawRect(QRectF(-r * 0.05, -r * 1.14, r * 0.1, r * 0.18));
            q.drawRoundedRect(QRectF(-r * 0.1, -r * 1.26, r * 0.2, r * 0.14), 1.5, 1.5);
            q.restore();
        }

        // The chrome case: a bright rim lit from the top left, a darker bezel inside it.
        QConicalGradient chrome(c, 135);
        chrome.setColorAt(0, QColor(0xff, 0xff, 0xff));
        chrome.setColorAt(0.2, QColor(0x9c, 0xa2, 0xaa));
        chrome.setColorAt(0.45, QColor(0x4a, 0x4f, 0x56));
        chrome.setColorAt(0.6, QColor(0xb8, 0xbe, 0xc6));
        chrome.setColorAt(0.8, QColor(0x5c, 0x62, 0x6a));
        chrome.setColorAt(1, QColor(0xff, 0xff, 0xff));
        q.setPen(QPen(QColor(0x20, 0x22, 0x26), 1.0));
        q.setBrush(chrome);
        q.drawEllipse(c, r, r);
        q.setBrush(QColor(0x2a, 0x2d, 0x33));
        q.setPen(Qt::NoPen);
        q.drawEllipse(c, r * 0.88, r * 0.88);

        // The dial: warm white, a little darker towards its edge.
        QRadialGradient dial(c - QPointF(r * 0.25, r * 0.3), r * 1.1);
        dial.setColorAt(0, QColor(0xff, 0xfe, 0xf8));
        dial.setColorAt(0.7, QColor(0xf1, 0xec, 0xdc));
        dial.setColorAt(1, QColor(0xc8, 0xc2, 0xb0));
        q.setBrush(dial);
        q.drawEllipse(c, r * 0.84, r * 0.84);
        for (int tick = 0; tick < 60; ++tick) {
            const double a = tick * M_PI / 30;
            const QPointF dir(std::sin(a), -std::cos(a));
            const bool major = tick % 5 == 0;
            q.setPen(QPen(QColor(0x22, 0x22, 0x22), major ? 1.6 : 0.7, Qt::SolidLine, Qt::FlatCap));
            q.drawLine(c + dir * (r * (major ? 0.64 : 0.72)), c + dir * (r * 0.79));
        }
        // The small minute counter under the centre.
        const QPointF sub = c + QPointF(0, r * 0.34);
        q.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.7));
        q.setBrush(QColor(0xf6, 0xf2, 0xe6));
        q.drawEllipse(sub, r * 0.17, r * 0.17);
        for (int tick = 0; tick < 12; ++tick) {
            const double a = tick * M_PI / 6;
            const QPointF dir(std::sin(a), -std::cos(a));
            q.drawLine(sub + dir * (r * 0.11), sub + dir * (r * 0.16));
        }
        q.setPen(QPen(QColor(0x20, 0x20, 0x20), 1.0, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(sub, sub + QPointF(std::sin(M_PI / 3), -std::cos(M_PI / 3)) * (r * 0.13));

        // The red sweep hand, stopped at 40 seconds, with its counterweight.
        const double sec = 40 * M_PI / 30;
        const QPointF dir(std::sin(sec), -std::cos(sec));
        q.setPen(QPen(QColor(0x60, 0x00, 0x00, 90), 1.6, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(c + QPointF(1.2, 1.6) - dir * (r * 0.18), c + QPointF(1.2, 1.6) + dir * (r * 0.74));
        q.setPen(QPen(kStop, 1.4, Qt::SolidLine, Qt::RoundCap));
        q.drawLine(c - dir * (r * 0.18), c + dir * (r * 0.76));
        q.setPen(Qt::NoPen);
        q.setBrush(kStop);
        q.drawEllipse(c, r * 0.07, r * 0.07);
        q.setBrush(QColor(0x40, 0x40, 0x40));
        q.drawEllipse(c, r * 0.025, r * 0.025);

        // The glass: a soft highlight across its upper left.
        QPainterPath glass;
        glass.addEllipse(c, r * 0.84, r * 0.84);
        QPainterPath shine;
        shine.addEllipse(QPointF(c.x() - r * 0.28, c.y() - r * 0.42), r * 0.62, r * 0.36);
        QLinearGradient gloss(c - QPointF(0, r * 0.8), c);
        gloss.setColorAt(0, QColor(255, 255, 255, 150));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        q.setBrush(gloss);
        q.drawPath(glass.intersected(shine));
    };

    // The reflection first, mirrored at the floor line and fading into the dark.
    {
        QImage mirror(image.size(), QImage::Format_ARGB32_Premultiplied);
        mirror.setDevicePixelRatio(scale);
        mirror.fill(Qt::transparent);
        QPainter m(&mirror);
        m.setRenderHint(QPainter::Antialiasing);
        m.translate(0, 2 * floorY);
        m.scale(1, -1);
        drawWatch(m);
        m.resetTransform();
        m.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QLinearGradient fade(0, floorY, 0, floorY + 50);
        fade.setColorAt(0, QColor(0, 0, 0, 90));
        fade.setColorAt(1, QColor(0, 0, 0, 0));
        m.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), fade);
        m.end();
        p.drawImage(QPointF(0, 0), mirror);
    }
    // A soft shadow where the case meets the floor, then the watch itself.
    QRadialGradient shadow(QPointF(c.x(), floorY), r * 0.9);
    shadow.setColorAt(0, QColor(0, 0, 0, 200));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(QPointF(c.x(), floorY), r * 0.9, r * 0.12);
    drawWatch(p);
    return image;
}

bool save(const QImage& image, const QString& path)
{
    if (image.save(path))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: nudgel_draw_artwork <resources folder>\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= save(drawIcon(n, false), u"%1/icons/nud_icon_enabled_%2.png"_s.arg(out).arg(n));
    for (int n : {16, 22, 24, 32, 48, 64})
        ok &= save(drawIcon(n, true), u"%1/icons/nud_icon_disabled_%2.png"_s.arg(out).arg(n));
    ok &= save(drawBanner(1), u"%1/pictures/about_banner.png"_s.arg(out));
    ok &= save(drawBanner(2), u"%1/pictures/about_banner@2x.png"_s.arg(out));
    ok &= save(drawWizardPicture(1), u"%1/pictures/wizard_stopwatch.png"_s.arg(out));
    ok &= save(drawWizardPicture(2), u"%1/pictures/wizard_stopwatch@2x.png"_s.arg(out));
    return ok ? 0 : 1;
}
