#pragma once
// The entry-field conventions every window follows: the text is selected when a field gets the
// focus, Enter moves to the next field through the window's hidden default button, numeric
// fields take back a keystroke that makes them non-numeric, and amounts and dates are rewritten
// in their display form when the field is left.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace vh::ui {

struct FieldRules {
    bool numeric = false;         // the numeric filter
    bool acceptLoneDollar = false;  // "$" alone may stand while an amount is typed
    bool acceptLoneMinus = false;   // "-" alone may stand while a negative amount is typed
    // A further limit on a text that reads as a number (a rate of at most 100); none: any number.
    std::function<bool(double)> allowsValue;
    bool emptyShortRejects = false;  // a rejected text shorter than two characters is emptied at once
    bool moneyOnLeave = false;
    bool dateOnLeave = false;
};

// Presets for the usual fields.
FieldRules numericField();
FieldRules moneyField();
FieldRules dateField();

class EntryConventions : public QObject {
    Q_OBJECT
public:
    // `window` is the widget whose Enter key presses `defaultButton`; the button is kept out of
    // sight and out of the tab order, and its click sends one Tab keystroke.
    EntryConventions(QWidget* window, QPushButton* defaultButton);

    // Every field gets select-all on focus; the rules add the rest.
    void add(QLineEdit* field, FieldRules rules = {});

    // One keystroke sent to the widget that has the focus, as if typed.
    static void sendKey(int key, bool shift = false);
    static void sendTab() { sendKey(0x01000001 /* Qt::Key_Tab */); }

    // The filter on its own: reduces the text one Backspace at a time until it is acceptable.
    static void filterNumeric(QLineEdit* field, const FieldRules& rules);
    // The same take-back for a field with its own rule of what may stand while it is typed.
    static void takeBackUntil(QLineEdit* field, const std::function<bool(const QString&)>& acceptable,
                              bool emptyShortRejects = false);
    static bool acceptsText(const QString& text, const FieldRules& rules);

signals:
    // A field lost the focus, after its display form was applied.
    void fieldLeft(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressDefaultButton();

    QWidget* window_;
    QPointer<QPushButton> defaultButton_;
    QHash<QLineEdit*, FieldRules> fields_;
    QPointer<QLineEdit> clickEnters_;
};

}  // namespace vh::ui
