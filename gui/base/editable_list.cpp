/*
 * Makes the program's typed-into list: NoInsert keeps typed text out of the entries, and no
 * completer leaves it as typed.
 */
#include "gui/base/editable_list.h"

#include <QComboBox>

namespace vh::ui {

QComboBox* editableList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    return list;
}

}  // namespace vh::ui
