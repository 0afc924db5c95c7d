#pragma once

#include "edit/edit_pictures.h"

#include <QString>

class QBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

// Pieces of layout that the pages of the editing dialogs share.
namespace PageStyle {

// A caption as stored ("Date && Time") as a label without an access key shows it ("Date & Time").
QString plainCaption(const QString& caption);

// A bold heading followed by a horizontal rule to the right edge, in one row.
QWidget* heading(const QString& caption, QWidget* parent, const QString& labelName = {});

// A label whose access key gives the focus to `buddy`.
QLabel* buddyLabel(const QString& caption, QWidget* buddy, QWidget* parent, const QString& name = {});

// A small button that shows a picture and names its action in its hint. Like every small picture button of
// these dialogs it takes no focus.
QToolButton* pictureButton(EditPictures::Picture picture, const QString& hint, const QString& name, QWidget* parent);

// The user's short date format, always with a four-digit year (a two-digit one cannot be typed unambiguously).
QString dateFormat();
// The user's long time format, without a time zone (which means nothing for a time of day).
QString timeFormat();

} // namespace PageStyle
