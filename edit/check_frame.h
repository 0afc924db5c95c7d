#pragma once

#include <QWidget>

class QCheckBox;

// A framed panel whose title is a check box sitting on the frame's upper line, as a group title does. The
// check box stays a control of its own: what it switches is up to the panel's owner. The panel's contents go
// into a layout set on it; the room for the title and the frame is kept by the panel's contents margins.
class CheckFrame : public QWidget
{
    Q_OBJECT
public:
    // `title` becomes a child of the panel.
    CheckFrame(QCheckBox* title, QWidget* parent = nullptr);

    QCheckBox* titleBox() const { return m_title; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMargins();
    void placeTitle();
    // Where the frame is drawn: from the middle of the title down to the bottom.
    QRect frameRect() const;

    QCheckBox* m_title;
};
