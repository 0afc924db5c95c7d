#pragma once

#include "edit/edit_pictures.h"

#include <QString>
#include <QStringList>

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

// The texts of the event type list and of the shutdown list; an item's position is the value stored.
const QStringList& typeItems();
const QStringList& shutTypeItems();

} // namespace PageStyle
