// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include <QWidget>

class QCheckBox;

// A framed panel whose title is a check box sitting on the frame's upper line, as a group title does. The
// check box stays a control of its own: what it switches is up to the panel's owner. The panel's contents go
// into a layout set on it; the room for the title and the frame is kept by the panel's contents margins. Every
// frame of the editing dialogs that a check box switches is one of these; in a Designer form the check box is a
// child of the frame outside its layout, and the form's owner names it the title.
class CheckFrame : public QWidget
{
    Q_OBJECT
public:
    explicit CheckFrame(QWidget* parent = nullptr);
    // `title` becomes a child of the panel.
    explicit CheckFrame(QCheckBox* title, QWidget* parent = nullptr);

    QCheckBox* titleBox() const { return m_title; }
    void setTitleBox(QCheckBox* title);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateMargins();
    void placeTitle();
    // The rectangle to hand the style so that its frame line runs through the middle of the title.
    QRect frameRect() const;
    // How far below the top of the rectangle it is given the style draws a group frame's upper line (some styles
    // keep room there for a title of their own).
    int styleFrameInset() const;

    QCheckBox* m_title = nullptr;
    mutable int m_inset = -1;
};
