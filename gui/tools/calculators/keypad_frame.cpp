/*
 * A keypad calculator in a group box: a display label above a grid of buttons placed in twips.
 * Each button's caption maps through keypadKeyFromCaption to a KeypadKey. A click, or a keyboard
 * key that maps to the same key, goes through press. press runs pressKey on the held KeypadState,
 * replaces that state with the outcome's, shows its Readout and warns when there is a message. A
 * key typed on the keyboard also flashes the matching button.
 */
#include "gui/tools/calculators/keypad_frame.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "gui/base/accessible_names.h"
#include "gui/base/layout_units.h"
#include "gui/platform/platform.h"
#include "gui/tools/calculators/calculator_layout.h"

namespace vh::ui {

namespace {

// The buttons' grid, in twips inside the frame.
constexpr int kKeypadLeft = 120;
// A button at column c and row r sits at 120 + 720c, 960 + 615r twips; "Clear" spans two columns,
// so it is (2 − 1) × 720 + 600 = 1320 twips wide.
constexpr int kKeypadTop = 960;
constexpr int kColumnPitch = 720;
constexpr int kRowPitch = 615;
constexpr int kButtonWidth = 600;
constexpr int kButtonHeight = 480;

// How long a button pressed from the keyboard shows as pressed.
constexpr int kFlashMs = 80;

// What a screen reader says of a sign, and the keys that press it; a digit is its own name and key.
struct Spoken {
    const char* caption;
    const char* name;
    const char* keys;
};
// Only signs are listed; a digit caption matches no entry and keeps its own text as the key it
// names.
constexpr Spoken kSpoken[] = {
    {"/", "Divide", "/"},
    {"X", "Multiply", "* or X"},
    {"-", "Subtract", "-"},
    {"+", "Add", "+"},
    {"=", "Equals", "= or Enter"},
    {"%", "Percent", "%"},
    {".", "Decimal Point", ". or ,"},
    {"Del", "Delete Entry", "Backspace or Delete"},
    {"Clear", "Clear Calculator", "Escape"},
};

// For "X", the name becomes "Multiply" and the description "Key: * or X"; for "7", only the
// description "Key: 7" is set here.
void nameKey(QPushButton* button) {
    const QString caption = button->text();
    QString keys = caption;
    for (const Spoken& s : kSpoken) {
        if (caption != QLatin1String(s.caption)) continue;
        nameField(button, s.name);
        keys = s.keys;
    }
    button->setAccessibleDescription("Key: " + keys);
}

std::optional<KeypadKey> keyFromKeyboard(const QKeyEvent& event) {
    // Any modifier other than keypad or Shift turns the key down, so Ctrl or Alt with a digit goes
    // on to the group box. Shift is allowed so that shifted signs such as + and % count.
    if ((event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::NoModifier) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return KeypadKey{KeypadKeyKind::Operator, '='};
        case Qt::Key_Backspace:
        case Qt::Key_Delete: return KeypadKey{KeypadKeyKind::CancelEntry, 0};
        case Qt::Key_Escape: return KeypadKey{KeypadKeyKind::Cancel, 0};
        default: break;
    }
    const QString text = event.text();
    // Dead keys and keys without text give no single character and press nothing.
    if (text.size() != 1) return std::nullopt;
    const QChar c = text.front();
    // The keyboard's own signs for the buttons' captions; a keypad's "," is its decimal point.
    if (c == QLatin1Char('*') || c == QLatin1Char('x')) return keypadKeyFromCaption("X");
    if (c == QLatin1Char(',')) return keypadKeyFromCaption(".");
    const char ascii = c.toLatin1();
    // toLatin1 gives 0 for a character outside Latin-1, which is turned down.
    if (ascii == 0) return std::nullopt;
    return keypadKeyFromCaption(std::string_view(&ascii, 1));
}

}  // namespace

KeypadFrame::KeypadFrame(Messages& messages, QWidget* parent) : QGroupBox("Calculator", parent), messages_(messages) {
    setObjectName("Calculator1");
    // A click on the display gives the keypad the keyboard too.
    setFocusPolicy(Qt::ClickFocus);

    Readout_ = new QLabel(QString::fromStdString(state_.Readout), this);
    Readout_->setObjectName("Readout");
    // The display spans the four columns: 3 × 720 + 600 = 2760 twips wide.
    Readout_->setGeometry(twips(kKeypadLeft), twips(300), twips(3 * kColumnPitch + kButtonWidth), twips(480));
    Readout_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout_->setFrameShape(QFrame::Panel);
    Readout_->setFrameShadow(QFrame::Sunken);
    Readout_->setAutoFillBackground(true);
    Readout_->setIndent(4);
    QPalette pal = Readout_->palette();
    pal.setColor(QPalette::Window, Qt::white);
    Readout_->setPalette(pal);
    QFont big = Readout_->font();
    big.setPixelSize(pointPixels(12));
    big.setBold(true);
    Readout_->setFont(big);
    nameResult(Readout_, "Calculator Display");

    // Digits run 7-8-9 on the top row down to 1-2-3, as on a keypad.
    const char* const rows[3][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const QString digit = rows[row][column];
            addButton("Number(" + digit + ")", digit, column, row);
        }
    addButton("Number(0)", "0", 0, 3);
    addButton("Decimal", ".", 1, 3);
    addButton("Operator(4)", "=", 2, 3);
    addButton("Operator(0)", "/", 3, 0);
    addButton("Operator(2)", "X", 3, 1);
    addButton("Operator(3)", "-", 3, 2);
    addButton("Operator(1)", "+", 3, 3);
    addButton("Percent", "%", 0, 4);
    addButton("CancelEntry", "Del", 1, 4);
    // Clear spans columns 2 and 3 of the last row.
    addButton("Cancel", "Clear", 2, 4, 2);
    setFixedSize(twips(kCalculator1Width), twips(kFrameHeight));
}

QPushButton* KeypadFrame::addButton(const QString& name, const QString& caption, int column, int row, int columns) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(twips(kKeypadLeft + column * kColumnPitch), twips(kKeypadTop + row * kRowPitch),
                        twips((columns - 1) * kColumnPitch + kButtonWidth), twips(kButtonHeight));
    // The key is worked out once, from the caption; a caption with no key makes a button whose
    // click does nothing.
    const std::optional<KeypadKey> key = keypadKeyFromCaption(caption.toStdString());
    connect(button, &QPushButton::clicked, this, [this, key] {
        if (key) press(*key);
    });
    nameKey(button);
    // Creation order is the tab order that buttons() reports.
    buttons_ << button;
    return button;
}

void KeypadFrame::press(KeypadKey key) {
    KeypadOutcome outcome = pressKey(state_, key);
    // The whole state is replaced by the outcome's, and the display always shows the new Readout.
    state_ = std::move(outcome.state);
    Readout_->setText(QString::fromStdString(state_.Readout));
    if (outcome.message)
        messages_.warning(QString::fromStdString(*outcome.message), QString::fromLatin1(kKeypadMessageTitle));
}

QString KeypadFrame::readout() const { return Readout_->text(); }

QPushButton* KeypadFrame::buttonFor(const KeypadKey& key) const {
    for (QPushButton* button : buttons_) {
        const auto own = keypadKeyFromCaption(button->text().toStdString());
        // A key matches the first button whose caption gives the same kind and symbol; with no
        // match, nullptr.
        if (own && own->kind == key.kind && own->symbol == key.symbol) return button;
    }
    return nullptr;
}

void KeypadFrame::keyPressEvent(QKeyEvent* event) {
    const std::optional<KeypadKey> key = keyFromKeyboard(*event);
    if (!key) {
        // Keys that press no button are left to the group box.
        QGroupBox::keyPressEvent(event);
        return;
    }
    event->accept();
    if (QPushButton* button = buttonFor(*key)) {
        button->setDown(true);
        // The timer uses the button as its context, so it is dropped if the button is deleted
        // first. With no matching button, the press still happens, without a flash.
        QTimer::singleShot(kFlashMs, button, [button] { button->setDown(false); });
    }
    press(*key);
}

}  // namespace vh::ui
