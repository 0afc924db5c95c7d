// Build tool: renders an SVG picture into PNG files of the given sizes ("<out>_<size>.png"), so the program can show
// its tray icon from PNG while it waits, without the SVG library in memory.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: svg_to_png <picture.svg> <output stem> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg_to_png: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int side = args[i].toInt(&ok);
        if (!ok || side <= 0 || side > 4096) {
            std::fprintf(stderr, "svg_to_png: not a size: %s\n", qPrintable(args[i]));
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            const QSizeF size = QSizeF(renderer.defaultSize()).scaled(side, side, Qt::KeepAspectRatio);
            renderer.render(&painter,
                            QRectF((side - size.width()) / 2, (side - size.height()) / 2, size.width(), size.height()));
        }
        const QString out = args[2] + u'_' + QString::number(side) + u".png";
        if (!image.save(out, "PNG")) {
            std::fprintf(stderr, "svg_to_png: cannot write %s\n", qPrintable(out));
            return 1;
        }
    }
    return 0;
}
