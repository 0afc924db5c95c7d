// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// Every picture of the program must read on the window colour of a light desktop and of a dark one, and a
// disabled picture must never stand out more than its enabled self.
#include "resources/artwork.h"
#include "tests/support/contrast.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using TestSupport::contrast;
using TestSupport::luminance;

namespace {
// The picture drawn over a window of colour `window`, at a size where its details show.
QImage onWindow(const QIcon& icon, QIcon::Mode mode, QColor window)
{
    const QSize size = icon.actualSize(QSize(256, 256)).width() > 64 ? icon.actualSize(QSize(256, 256)) : QSize(64, 64);
    QImage image(size, QImage::Format_RGB32);
    image.fill(window);
    QPainter painter(&image);
    icon.paint(&painter, image.rect(), Qt::AlignCenter, mode);
    return image;
}

struct Reading
{
    double legibleShare = 0; // of the whole picture: pixels at 3:1 or more against the background
    double meanContrast = 0; // how far the picture stands out, on average over every pixel
    double meanLuminance = 0;
};

// Against the background the eye sees: the window colour, or a picture's own background where it has one
// (its corner).
Reading read(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    Reading r;
    const double pixels = double(image.width()) * image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const double c = contrast(p, background);
            if (c >= 3.0)
                r.legibleShare += 1 / pixels;
            r.meanContrast += c / pixels;
            r.meanLuminance += luminance(p) / pixels;
        }
    }
    return r;
}

const QColor kLightWindow(0xef, 0xef, 0xef);
const QColor kDarkWindow(0x35, 0x35, 0x35);
} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureReadsInBothPalettes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("window");
        Artwork::picture(u"nudgel"); // makes the resources known
        QDirIterator files(u":/pictures"_s, {u"*.svg"_s});
        int count = 0;
        while (files.hasNext()) {
            const QString name = QFileInfo(files.next()).completeBaseName();
            QTest::addRow("%s on light", qPrintable(name)) << name << kLightWindow;
            QTest::addRow("%s on dark", qPrintable(name)) << name << kDarkWindow;
            ++count;
        }
        QVERIFY(count > 0);
    }
    void everyPictureReadsInBothPalettes()
    {
        QFETCH(QString, name);
        QFETCH(QColor, window);
        const QIcon icon = Artwork::picture(name);
        QVERIFY(!icon.isNull());
        const Reading enabled = read(onWindow(icon, QIcon::Normal, window));
        // A tenth of the square in clear contrast is a shape one can make out; an invisible or washed-out
        // picture stays far below.
        QVERIFY2(enabled.legibleShare >= 0.10, qPrintable(u"legible share %1"_s.arg(enabled.legibleShare)));

        const Reading disabled = read(onWindow(icon, QIcon::Disabled, window));
        QVERIFY2(disabled.meanContrast < enabled.meanContrast,
                 qPrintable(u"disabled %1, enabled %2"_s.arg(disabled.meanContrast).arg(enabled.meanContrast)));
        if (window == kDarkWindow)
            QVERIFY(disabled.meanLuminance <= enabled.meanLuminance);
    }

    void namedPicturesExist()
    {
        for (QStringView name : {u"NUD_ICON_ENABLED", u"NUD_ICON_DISABLED"})
            QVERIFY(!Artwork::icon(name).isNull());
        QVERIFY(Artwork::icon(u"NO_SUCH_ICON").isNull());
        // Every window carries its icon at each size on the X server: the tray's large sizes stay out of it.
        const QList<QSize> windowSizes = Artwork::applicationIcon().availableSizes();
        QVERIFY(windowSizes.contains(QSize(16, 16)) && windowSizes.contains(QSize(32, 32)));
        QCOMPARE(windowSizes.last(), QSize(64, 64));
        QCOMPARE(Artwork::icon(u"NUD_ICON_ENABLED").availableSizes().last(), QSize(256, 256));
        QVERIFY(Artwork::picture(u"no_such_picture").isNull());
        QCOMPARE(Artwork::wizardPicture(2.0).deviceIndependentSize(), QSizeF(118, 226));
        QCOMPARE(Artwork::wizardPicture(2.0).size(), QSize(236, 452));
        QCOMPARE(Artwork::aboutBanner(1.0).size(), QSize(361, 67));
    }

    void trayIconsDiffer()
    {
        // The switched-off state must be told apart at a glance, even at the tray's 16 pixels.
        const QImage on = Artwork::icon(u"NUD_ICON_ENABLED").pixmap(16, 16).toImage();
        const QImage off = Artwork::icon(u"NUD_ICON_DISABLED").pixmap(16, 16).toImage();
        int differing = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                differing += contrast(on.pixel(x, y), off.pixel(x, y)) >= 2.0 ? 1 : 0;
        QVERIFY2(differing >= 30, qPrintable(QString::number(differing)));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
