#pragma once
// What a screen reader finds in a window, read through Qt's accessibility interfaces, which the
// accessibility bus publishes as they are: the controls shown that a user acts on or reads, with
// the names a screen reader says, and what is wrong with them (no name, one name twice). The
// journey tests/desktop/accessibility_test.sh reads the same through the real bus.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QHash>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <optional>

namespace vh::test {

struct AccessibleControl {
    QAccessible::Role role;
    QString name;  // what a screen reader says the control is
    QString text;  // the figure or text it shows
    QObject* object;
};

namespace detail {

inline bool shown(QAccessibleInterface* a) {
    const QAccessible::State s = a->state();
    return !s.invisible && !s.offscreen;
}

inline bool actedOn(QAccessible::Role role) {
    switch (role) {
        case QAccessible::Button:
        case QAccessible::RadioButton:
        case QAccessible::CheckBox:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::SpinBox:
        case QAccessible::ScrollBar:
        case QAccessible::Slider:
        case QAccessible::ListItem:
        case QAccessible::Cell:
        case QAccessible::PageTab:
        case QAccessible::Graphic:
        case QAccessible::Chart:
            return true;
        default:
            return false;
    }
}

// A label that shows a figure, or nothing, has no caption for a name.
inline bool isFigure(const QString& text) {
    static const QRegularExpression figure(R"(^\(?-?\$?-?[\d,]*\.?\d*\)?%?$)");
    return figure.match(text.trimmed()).hasMatch();
}

inline QString textOf(QAccessibleInterface* a) {
    if (QAccessibleTextInterface* t = a->textInterface()) return t->text(0, t->characterCount());
    return a->text(QAccessible::Name);
}

// A list's name on the bus is the entry it shows: it is named by its entry field when the user
// types into it, else by the caption whose buddy it is.
inline QString spokenName(QAccessibleInterface* a) {
    if (a->role() != QAccessible::ComboBox) return a->text(QAccessible::Name);
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* c = a->child(i); c && c->role() == QAccessible::EditableText)
            return c->text(QAccessible::Name);
    QStringList captions;
    for (const auto& [label, relation] : a->relations(QAccessible::Label))
        if (label) captions << label->text(QAccessible::Name);
    return captions.join(' ');
}

// The windows inside the main window's area are windows of their own on the bus.
inline bool innerWindow(QAccessibleInterface* a) { return qobject_cast<QMdiSubWindow*>(a->object()); }

inline void collect(QAccessibleInterface* node, QList<AccessibleControl>& found) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || !shown(child) || innerWindow(child)) continue;
        const QAccessible::Role role = child->role();
        const QString name = spokenName(child);
        if (actedOn(role) || (role == QAccessible::StaticText && (child->textInterface() || isFigure(name))))
            found.append({role, name, textOf(child), child->object()});
        // A list's entry field counts as the list itself.
        if (role != QAccessible::ComboBox) collect(child, found);
    }
}

}  // namespace detail

// What a screen reader says a control or window is, and what it says it is for.
inline QString accessibleName(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }
inline QString accessibleDescription(QObject* o) {
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
}

// The controls of `window` a user acts on or reads, as far as they are shown, without those of
// the windows inside its area.
inline QList<AccessibleControl> accessibleControls(QWidget* window) {
    QList<AccessibleControl> found;
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window)) detail::collect(root, found);
    return found;
}

// The control named `name` in `window`, or none.
inline std::optional<AccessibleControl> accessibleControl(QWidget* window, const QString& name) {
    for (const AccessibleControl& c : accessibleControls(window))
        if (c.name == name) return c;
    return std::nullopt;
}

// "unnamed <object> (shows ...)" for a control without a name, "<n> controls named '<name>'" for
// a name given twice (list items, named by their values, are not compared).
inline QStringList accessibilityFaults(QWidget* window) {
    QStringList faults;
    QHash<QString, int> names;
    for (const AccessibleControl& c : accessibleControls(window)) {
        const bool unnamed = c.name.trimmed().isEmpty() ||
                             (c.role == QAccessible::StaticText && detail::isFigure(c.name));
        if (unnamed)
            faults << "unnamed " + c.object->objectName() + " (shows '" + c.text + "')";
        else if (c.role != QAccessible::ListItem)
            ++names[c.name];
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        if (it.value() > 1) faults << QString("%1 controls named '%2'").arg(it.value()).arg(it.key());
    return faults;
}

}  // namespace vh::test
