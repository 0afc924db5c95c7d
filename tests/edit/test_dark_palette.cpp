// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

// The editing dialogs' own drawing in a light and a dark palette: the frames switched by a check box keep their
// lines, and a disabled picture button never draws brighter than an enabled one.
#include "edit/check_frame.h"
#include "edit/edit_pictures.h"
#include "tests/support/contrast.h"
#include "tests/support/dark_palette.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using TestSupport::contrast;
using TestSupport::darkPalette;
using TestSupport::luminance;

namespace {

// The brightest contrast against the window colour along a column of the image, over its middle half.
double strongestAlongColumn(const QImage& image, int x, QRgb window)
{
    double best = 1;
    for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y)
        best = std::max(best, contrast(image.pixel(x, y), window));
    return best;
}

// How clearly the left and right lines of a frame show: the strongest contrast in the outer few columns.
double strongestLine(const QImage& image, QRgb window)
{
    double best = 1;
    for (int x = 0; x < 4; ++x) {
        best = std::max(best, strongestAlongColumn(image, x, window));
        best = std::max(best, strongestAlongColumn(image, image.width() - 1 - x, window));
    }
    return best;
}

double meanLuminance(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += luminance(image.pixel(x, y));
    return sum / (double(image.width()) * image.height());
}
} // namespace

class TestDarkPalette : public QObject
{
    Q_OBJECT

    QPalette m_light;

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(u"Fusion"_s));
        m_light = QApplication::style()->standardPalette();
    }
    void cleanup() { QApplication::setPalette(m_light); }

    void frameKeepsItsLines_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    void frameKeepsItsLines()
    {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? darkPalette() : m_light);
        CheckFrame frame(new QCheckBox(u"Hourly"_s));
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(new QLabel(u"Sound file"_s));
        frame.resize(300, 90);
        // What the style draws for a plain group of the same size: the lines a user knows from every dialog.
        QGroupBox group(u"Hourly"_s);
        group.resize(frame.size());
        const QRgb window = frame.palette().color(QPalette::Window).rgb();
        const double own = strongestLine(frame.grab().toImage(), window);
        const double usual = strongestLine(group.grab().toImage(), window);
        QVERIFY2(own >= 1.15 && own >= usual * 0.95, qPrintable(u"frame %1, group box %2"_s.arg(own).arg(usual)));
    }

    void disabledPictureButtonIsNeverBrighter_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("picture");
        for (auto picture : {EditPictures::Picture::Browse, EditPictures::Picture::Test}) {
            QTest::addRow("light %d", int(picture)) << false << int(picture);
            QTest::addRow("dark %d", int(picture)) << true << int(picture);
        }
    }
    void disabledPictureButtonIsNeverBrighter()
    {
        QFETCH(bool, dark);
        QFETCH(int, picture);
        QApplication::setPalette(dark ? darkPalette() : m_light);
        QToolButton button;
        button.setIcon(EditPictures::icon(static_cast<EditPictures::Picture>(picture)));
        button.resize(button.sizeHint());
        const QRgb window = button.palette().color(QPalette::Button).rgb();
        const QImage enabled = button.grab().toImage();
        button.setEnabled(false);
        const QImage disabled = button.grab().toImage();
        // Over the picture's square in the middle of the button.
        const QRect middle(QPoint(0, 0), button.iconSize());
        const QRect square =
            middle.translated((button.width() - middle.width()) / 2, (button.height() - middle.height()) / 2);
        const double on = meanLuminance(enabled.copy(square));
        const double off = meanLuminance(disabled.copy(square));
        const double background = luminance(window);
        // Standing out from the button less when disabled, whichever way the palette runs.
        QVERIFY2(std::abs(off - background) <= std::abs(on - background),
                 qPrintable(u"disabled %1, enabled %2, button %3"_s.arg(off).arg(on).arg(background)));
        if (dark)
            QVERIFY2(off <= on, qPrintable(u"disabled %1, enabled %2"_s.arg(off).arg(on)));
    }
};

QTEST_MAIN(TestDarkPalette)
#include "test_dark_palette.moc"
