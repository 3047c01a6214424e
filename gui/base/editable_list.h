#pragma once
// The one way the program makes a list the user may also type into: what is typed is a value
// for this window, neither added to the list nor completed to one of its entries ("2" would
// read as 28, "3" as 31).

class QComboBox;
class QWidget;

namespace vh::ui {

QComboBox* editableList(QWidget* parent, const char* name);

}  // namespace vh::ui
