#pragma once
// The filter of the year table's amount fields while they are typed: empty, a lone "$" or "-",
// or a number may stand. Anything else loses its last keystroke; a single rejected character
// empties the field.

#include <QLineEdit>

#include "core/yeartable/year_table_editor.h"

namespace vh::ui {

inline void filterAmount(QLineEdit* field) {
    auto acceptable = [](const QString& t) { return YearTableEditor::acceptsAmountText(t.toStdString()); };
    for (qsizetype guard = field->text().size() + 1; guard > 0 && !acceptable(field->text()); --guard) {
        const QString text = field->text();
        if (text.size() < 2) {
            field->clear();
            break;
        }
        field->backspace();
        if (field->text() == text) field->setText(text.left(text.size() - 1));
    }
}

}  // namespace vh::ui
