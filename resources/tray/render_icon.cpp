// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Build tool: renders an SVG picture at the given sizes into "<out>_<size>.png" (for the desktop's icon theme) and
// "<out>_<size>.rgba" (for the tray), so the program shows its tray icon without the SVG library in memory.
//
// An .rgba file is the bare pixels, side × side, row by row, four bytes each in the order red, green, blue, alpha
// with the colour premultiplied by the alpha: a picture the program takes as it is, with no image reader (whose
// first use looks through every image-format plugin installed).
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {
bool writeRgba(const QImage& image, const QString& path)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (int y = 0; y < rgba.height(); ++y) {
        const auto* line = reinterpret_cast<const char*>(rgba.constScanLine(y));
        if (file.write(line, qint64(rgba.width()) * 4) != qint64(rgba.width()) * 4)
            return false;
    }
    return file.flush();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: render_icon <picture.svg> <output stem> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int side = args[i].toInt(&ok);
        if (!ok || side <= 0 || side > 4096) {
            std::fprintf(stderr, "render_icon: not a size: %s\n", qPrintable(args[i]));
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
        const QString stem = args[2] + u'_' + QString::number(side);
        for (const QString& out : {QString(stem + u".png"), QString(stem + u".rgba")}) {
            const bool written = out.endsWith(u".png") ? image.save(out, "PNG") : writeRgba(image, out);
            if (!written) {
                std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
                return 1;
            }
        }
    }
    return 0;
}
