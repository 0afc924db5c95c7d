#pragma once

class EvTable;
class QBoxLayout;
class QComboBox;
class QWidget;
struct Settings;

// "Perform on: this machine / every machine" for the current event (its EvHost). It follows the table's cursor by
// itself; a third item names another machine when the event was made there and acts only there.
namespace HostChoice {

// Creates the label and cfgHostCombo on `page` in a row added to `column`, and keeps the combo in step with the
// current event.
QComboBox* add(EvTable& table, const Settings& settings, QWidget* page, QBoxLayout* column);

} // namespace HostChoice
