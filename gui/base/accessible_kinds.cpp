/*
 * Publishes chosen widgets to Qt's accessibility layer under a role of their own.
 * setAccessibleKind stores the kind in a dynamic property and installs kindFactory; from then on,
 * whenever Qt needs an interface for a widget, the factory builds a KindAccessible for any widget
 * whose property is nonzero. A Result label is read as read-only text over its current text. A
 * Picture gets a press action that sends it a synthetic click. A nameless result is named at query
 * time from the sibling caption whose buddy it is, with the widget's part property in front.
 */
#include "gui/base/accessible_kinds.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>

#include "gui/base/accessible_names.h"

namespace vh::ui {

namespace {

// An unset property reads as 0 through toInt, which the factory takes as "no kind"; this is why
// the enum starts at 1.
constexpr char kKindProperty[] = "vhAccessibleKind";
constexpr char kPartProperty[] = "vhAccessiblePart";

// Declared here because KindAccessible::text calls it before its definition below.
QString captionName(const QWidget* widget);

QAccessible::Role roleOf(AccessibleKind kind) {
    switch (kind) {
        case AccessibleKind::Result: return QAccessible::StaticText;
        case AccessibleKind::Picture: return QAccessible::Button;
        case AccessibleKind::Chart: return QAccessible::Chart;
    }
    // Reached only for an int outside the three enumerators, which the factory's cast can produce
    // from a property set to another value.
    return QAccessible::Client;
}

// A click where the pointer would give it: press and release in the middle.
void click(QWidget* widget) {
    // The centre in local coordinates, mapped to global coordinates because QMouseEvent takes
    // both.
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    // sendEvent delivers at once, so PictureClicks' filter sees the release and opens the
    // calculators before click returns.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The release reports no buttons still held, as a real release would.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

class KindAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    KindAccessible(QWidget* widget, AccessibleKind kind) : QAccessibleWidget(widget, roleOf(kind)), kind_(kind) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // Only a Result whose object really is a QLabel gets the text interface; anything else
        // falls back to the plain widget interface.
        if (type == QAccessible::TextInterface && label()) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // Read from the label on every request, so a figure that changes is never stale.
        if (t == QAccessible::Value && label()) return content();
        // nameByCaption clears the accessible name, so the caption path applies; a name set
        // explicitly (nameResult) wins.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return captionName(widget());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (label()) {
            s.readOnly = true;
            s.selectableText = true;
        }
        return s;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Prepended so pressing is the first, default action offered.
        if (kind_ == AccessibleKind::Picture) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (kind_ == AccessibleKind::Picture && action == pressAction()) return click(widget());
        QAccessibleWidget::doAction(action);
    }

    // The figure as text, read-only: no cursor, no selection.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = content();
        // Out-of-range ends are clamped: for content "12.50", text(1, -1) gives end 5 and returns
        // "2.50"; a start past the end gives empty text.
        if (end < 0 || end > all.size()) end = static_cast<int>(all.size());
        return start < 0 || start > end ? QString() : all.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(content().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }

private:
    QLabel* label() const {
        // qobject_cast returns null for a Result that is not a QLabel, which turns off the text
        // features.
        return kind_ == AccessibleKind::Result ? qobject_cast<QLabel*>(object()) : nullptr;
    }
    QString content() const {
        const QLabel* l = label();
        return l ? l->text() : QString();
    }

    AccessibleKind kind_;
};

// The caption whose buddy the widget is, as it reads now, after the part it belongs to.
QString captionName(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    if (!parent) return {};
    // Only siblings are searched, and the first caption whose buddy is this widget wins.
    for (const QLabel* caption : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (caption->buddy() != widget) continue;
        const QString part = widget->property(kPartProperty).toString();
        const QString words = captionWords(caption->text());
        // Part "Owning" with caption "&Payment:" gives "Owning: Payment".
        return part.isEmpty() ? words : part + QLatin1String(": ") + words;
    }
    return {};
}

QAccessibleInterface* kindFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // A missing property gives 0, so the factory returns null and Qt builds its own interface.
    const int kind = widget->property(kKindProperty).toInt();
    if (kind == 0) return nullptr;
    return new KindAccessible(widget, static_cast<AccessibleKind>(kind));
}

}  // namespace

void setAccessibleKind(QWidget* widget, AccessibleKind kind) {
    // Installed once however often it is asked for.
    QAccessible::installFactory(kindFactory);
    widget->setProperty(kKindProperty, static_cast<int>(kind));
    // A label sends its text to the bus as it is built, which makes Qt's own interface for it.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<KindAccessible*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// Read by captionName only when a screen reader asks, so it may be set before or after the
// caption.
void setAccessiblePart(QWidget* widget, const QString& part) { widget->setProperty(kPartProperty, part); }

}  // namespace vh::ui
