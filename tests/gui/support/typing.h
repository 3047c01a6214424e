#pragma once
// Typing into a field as the user does: the focus arrives as by Tab, which selects the whole
// text, so that what is typed replaces it.

#include <QLineEdit>
#include <QTest>

namespace vh::test {

inline void typeInto(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace vh::test
