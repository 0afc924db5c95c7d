// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#include "desk/first_places.h"

#include <QTest>

class TestFirstPlaces : public QObject
{
    Q_OBJECT

private slots:
    // Each row is an available desktop area, not always starting at (0,0): one lies below a
    // 24-pixel panel, one begins at x 1920 as a second screen would, and one is 1366 by 768 halved
    // both ways.
    void oneUnderTheOtherAtTheRightEdge_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::newRow("1366x768 under a top panel") << QRect(0, 24, 1366, 744);
        QTest::newRow("second screen to the right") << QRect(1920, 0, 1280, 1024);
        QTest::newRow("scale 2, small logical area") << QRect(0, 0, 683, 384);
    }
    void oneUnderTheOtherAtTheRightEdge()
    {
        QFETCH(QRect, area);
        const QSize clock(140, 24), sticker(120, 60), calendar(191, 153);
        const DeskPlaces places = firstDeskPlaces(area, clock, sticker, calendar);
        const QRect c(places.clock, clock), s(places.sticker, sticker), k(places.calendar, calendar);
        for (const QRect& r : {c, s, k}) {
            QVERIFY2(area.contains(r), "a window lies outside the available area");
            // For the first row area.right() is 1365, so each window's right edge must lie beyond
            // 1325.
            QVERIFY(area.right() - r.right() < 40); // at the right edge
        }
        QVERIFY(!c.intersects(s));
        QVERIFY(!s.intersects(k));
        QVERIFY(!c.intersects(k));
        // With the three non-overlap checks above, these stack the windows clock, sticker,
        // calendar from top to bottom.
        QVERIFY(c.top() < s.top());
        QVERIFY(s.top() < k.top());
    }

    // 150 by 100 fits the 140 by 24 clock and the 120 by 60 sticker, but the 191 by 153 calendar
    // exceeds it both ways.
    void aTinyAreaStillHoldsEveryWindow()
    {
        const QRect area(0, 0, 150, 100);
        const DeskPlaces places = firstDeskPlaces(area, {140, 24}, {120, 60}, {191, 153});
        QVERIFY(area.contains(QRect(places.clock, QSize(140, 24))));
        QVERIFY(area.contains(QRect(places.sticker, QSize(120, 60))));
        // Larger than the area: its top-left corner at least stays on it.
        QVERIFY(area.contains(places.calendar));
    }
};

QTEST_MAIN(TestFirstPlaces)
#include "test_first_places.moc"
