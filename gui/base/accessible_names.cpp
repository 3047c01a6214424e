#include "gui/base/accessible_names.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/base/accessible_kinds.h"

namespace vh::ui {

QString captionWords(const QString& caption) {
    QString words = caption;
    // "&&" is a shown "&"; a single one marks the access key.
    words.replace(QLatin1String("&&"), QLatin1String("\x01"));
    words.remove(QLatin1Char('&'));
    words.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    words = words.simplified();
    while (words.endsWith(QLatin1Char(':'))) words = words.chopped(1).trimmed();
    return words;
}

void nameByCaption(QWidget* field, QLabel* caption, const QString& part) {
    caption->setBuddy(field);
    const QString words = captionWords(caption->text());
    const QString name = part.isEmpty() ? words : part + QLatin1String(": ") + words;
    if (auto* result = qobject_cast<QLabel*>(field))
        nameResult(result, name);
    else
        nameField(field, name);
}

void nameField(QWidget* field, const QString& name) {
    field->setAccessibleName(name);
    // The entry field of a list the user types into is a control of its own on the bus.
    if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit()) list->lineEdit()->setAccessibleName(name);
}

void nameResult(QLabel* result, const QString& name) {
    setAccessibleKind(result, AccessibleKind::Result);
    result->setAccessibleName(name);
}

void namePicture(QLabel* picture, const QString& name) {
    setAccessibleKind(picture, AccessibleKind::Picture);
    picture->setAccessibleName(name);
}

void nameChart(QWidget* chart, const QString& name, const QString& description) {
    setAccessibleKind(chart, AccessibleKind::Chart);
    chart->setAccessibleName(name);
    chart->setAccessibleDescription(description);
}

void describeWindow(QWidget* window, const QString& purpose) { window->setAccessibleDescription(purpose); }

}  // namespace vh::ui
