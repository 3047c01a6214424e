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

namespace {

// On this desktop's bus a list's own name is the entry it shows, and a screen reader names it by
// the label that labels it: a list whose caption stands elsewhere gets one that is never shown.
QLabel* unseenCaption(QComboBox* list) {
    const QString name = list->objectName() + QLatin1String("AccessibleCaption");
    QWidget* parent = list->parentWidget();
    auto* caption = parent->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (!caption) {
        caption = new QLabel(parent);
        caption->setObjectName(name);
        caption->hide();
        caption->setBuddy(list);
    }
    return caption;
}

// `field` named `name`; a list without an entry field needs a caption unless it has one.
void setName(QWidget* field, const QString& name, bool captioned) {
    field->setAccessibleName(name);
    auto* list = qobject_cast<QComboBox*>(field);
    if (!list) return;
    // The entry field of a list the user types into is a control of its own on the bus.
    if (list->lineEdit())
        list->lineEdit()->setAccessibleName(name);
    else if (!captioned && list->parentWidget())
        unseenCaption(list)->setText(name);
}

}  // namespace

void nameByCaption(QWidget* field, QLabel* caption, const QString& part) {
    caption->setBuddy(field);
    if (auto* result = qobject_cast<QLabel*>(field)) {
        // Named by the caption as it reads when a screen reader asks: captions that change with
        // the loan (a reverse mortgage's) need no second call.
        setAccessibleKind(result, AccessibleKind::Result);
        setAccessiblePart(result, part);
        result->setAccessibleName({});
        return;
    }
    const QString words = captionWords(caption->text());
    setName(field, part.isEmpty() ? words : part + QLatin1String(": ") + words, true);
}

void nameField(QWidget* field, const QString& name) { setName(field, name, false); }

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
