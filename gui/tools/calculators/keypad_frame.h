#pragma once
// The keypad calculator `Calculator1`: the display `Readout` and its buttons, each press handed
// to the keypad model. While the keypad has the focus, the keyboard's digits, point, operators,
// Enter (=), Backspace (Del) and Escape (Clear) press the same buttons.

#include <QGroupBox>

#include "core/tools/calculators/keypad.h"

class QLabel;
class QPushButton;

namespace vh::ui {

class Messages;

class KeypadFrame : public QGroupBox {
    Q_OBJECT
public:
    KeypadFrame(Messages& messages, QWidget* parent = nullptr);

    // One button press, as its click does.
    void press(KeypadKey key);
    QString readout() const;
    // The buttons in the order a tab moves through them.
    QList<QPushButton*> buttons() const { return buttons_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* addButton(const QString& name, const QString& caption, int column, int row, int columns = 1);
    QPushButton* buttonFor(const KeypadKey& key) const;

    Messages& messages_;
    KeypadState state_;
    QLabel* Readout_ = nullptr;
    QList<QPushButton*> buttons_;
};

}  // namespace vh::ui
