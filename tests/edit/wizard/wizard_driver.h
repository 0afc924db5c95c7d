// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Nudgel authors

#pragma once

#include "edit/wizard/wizard_form.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

// Acting on the wizard as a user does: buttons clicked with the mouse, text typed, lists picked from.
namespace WizardDriver {

inline void next(TnudWizForm& w)
{
    QTest::mouseClick(w.wizNextButton, Qt::LeftButton);
}

inline void back(TnudWizForm& w)
{
    QTest::mouseClick(w.wizBackButton, Qt::LeftButton);
}

// Picks an item from a drop-down list: opens it with Alt+Down, walks to the item, presses Enter.
inline void pickItem(QComboBox* combo, int index)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
}

// Replaces the text of a field by typing, then leaves the field with Tab, as a user moving on would. A time
// or date field is typed into section by section from the first one, digits only ("16:45:30" types 164530).
inline void typeInto(QWidget* field, const QString& text)
{
    field->setFocus();
    QString keys = text;
    if (auto* stamp = qobject_cast<QDateTimeEdit*>(field)) {
        stamp->setSelectedSection(stamp->sectionAt(0));
        keys.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
        spin->selectAll();
    }
    QTest::keyClicks(field, keys);
    QTest::keyClick(field, Qt::Key_Tab);
}

// From the welcome page to the type page, there picks `type`, and on to its next page.
inline void toTypeAndOn(TnudWizForm& w, int type)
{
    while (w.wizPage < TnudWizForm::TypePage)
        next(w);
    pickItem(w.wizTypeCombo, type);
    next(w);
}

// Runs `run` (which shows the wizard modally) with `drive` acting as the user while the wizard is open. A
// wizard that `drive` leaves open (a failed check) is cancelled, so the run always ends.
inline bool whileOpen(const std::function<void(TnudWizForm&)>& drive, const std::function<void()>& run)
{
    bool driven = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* wizard = qobject_cast<TnudWizForm*>(QApplication::activeModalWidget());
        if (!wizard) {
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        driven = true;
        QApplication::setActiveWindow(wizard);
        (void)QTest::qWaitForWindowExposed(wizard);
        drive(*wizard);
        if (wizard->isVisible())
            wizard->reject();
    });
    run();
    return driven;
}

} // namespace WizardDriver
