/*
 * Builds the fixed-size how-to dialog from two constant tables. Each Section becomes a boxed frame
 * with a heading, its step lines and an optional blue note, with a sunken rule between frames.
 * Each remark becomes a blue, word-wrapped label below the sections. The widest step block,
 * measured while the sections are built, sets the remarks' width, so the sections must come first.
 * Object names are numbered from 1 per section and per remark, such as Frame1, Steps1 and Remark1.
 */
#include "gui/help/instruction_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/base/accessible_names.h"
#include "gui/base/widget_looks.h"

namespace vh::ui {

namespace {

// Colour of the section notes and of the remarks.
const QColor kBlue(0, 0, 255);

// The step lines are joined with newlines into one label per section.
struct Section {
    const char* heading;
    QStringList lines;
    const char* note;  // in blue under the steps, or nullptr
};

// The texts are the program's own, typing slips included.
const Section kSections[] = {
    {"How To Do A Fixed Rate or Biweekly Loan Calculation",
     {R"(1. Select "Fixed Rate" or "Biweekly" in the Loan Type box.)",
      "2. Input Amount of Loan, Starting Interest Rate, Starting Date, and Term.", "",
      "3. Input any other information in Loan Description for you to identify the loan.",
      "4. Do the calculation by click the <New Loan Calculation> button.",
      "5. You can now view amortization table by clicking a numeric button."},
     "Note: Double click in the Starting Date box will put today's date in the box."},
    {"How to Do An Adjustable Rate Loan Calculation",
     {R"(1. Do the same as in a fixed rate loan calculation, but select "Adjustable Rate".)",
      "2. Go to the amortiztion table of a particular year by clicking a numeric button.",
      "3. Change the interest rate.  If your monthly is different from what it calculated for you,",
      "    you may manually input the new monthly payment."},
     nullptr},
    {"How To Do A Loan With Extra Payments",
     {"1. Go to the amortization table of a particular year by clicking a numeric button.",
      "2. Input extra payments in the amortization table or through the Extra Principal",
      "    Payment Option button.",
      "3. You should see how much interest you would save with the extra payment."},
     nullptr},
};

const char* const kRemarks[] = {
    R"("Interest Saved" is calculated by comparing the interests with and without extra payment.)",
    R"("Monthly Payment" in this program only include regular interest and principle payments and does not )"
    "include extra payment and escrow payment.",
};

// Every text goes through here, so each one is plain text that the mouse can select but the
// keyboard cannot reach.
QLabel* addText(QWidget* parent, QLayout* layout, const QString& name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);  // "<New Loan Calculation>" is no markup
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(label);
    return label;
}

}  // namespace

Instruction::Instruction(QWidget* parent) : QDialog(parent) {
    setObjectName("Instruction");
    setWindowTitle("Vardenholt Instruction");
    describeWindow(this, "How to calculate a fixed rate, biweekly or adjustable rate loan and a loan with extra "
                         "payments, step by step.");
    // A fixed dialog: no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // Set on the dialog, so every child label inherits 12-pixel bold unless it is given a font of
    // its own.
    QFont bold = font();
    bold.setPixelSize(12);
    bold.setBold(true);
    setFont(bold);
    QFont heading = bold;
    heading.setPixelSize(13);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 10);
    column->setSpacing(8);
    // Widest step block so far, in pixels; the remark labels below are sized from it.
    int textWidth = 0;
    int index = 1;
    for (const Section& s : kSections) {
        // A rule goes between sections, not before the first. It takes the number of the section
        // above it, so Line1 separates Frame1 from Frame2.
        if (index > 1) {
            auto* line = new QFrame(this);
            line->setObjectName(QString("Line%1").arg(index - 1));
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            column->addWidget(line);
        }
        auto* frame = new QFrame(this);
        frame->setObjectName(QString("Frame%1").arg(index));
        frame->setFrameShape(QFrame::Box);
        auto* inside = new QVBoxLayout(frame);
        inside->setContentsMargins(10, 6, 10, 8);
        inside->setSpacing(4);
        addText(frame, inside, QString("Heading%1").arg(index), s.heading)->setFont(heading);
        QLabel* steps = addText(frame, inside, QString("Steps%1").arg(index), s.lines.join('\n'));
        // Only the step blocks count toward the width; the headings and notes are left out.
        textWidth = std::max(textWidth, steps->sizeHint().width());
        // Sections with a null note get no note label.
        if (s.note) setTextColour(addText(frame, inside, QString("Note%1").arg(index), s.note), kBlue);
        column->addWidget(frame);
        ++index;
    }

    column->addSpacing(4);
    // Restarted so the remarks are numbered from 1, apart from the sections.
    index = 1;
    for (const char* remark : kRemarks) {
        QLabel* label = addText(this, column, QString("Remark%1").arg(index++), remark);
        setTextColour(label, kBlue);
        label->setWordWrap(true);
        // As wide as the sections, so that the longer remark wraps within the window.
        label->setFixedWidth(textWidth + 22);
    }

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Command1");
    // Enter presses OK from anywhere in the dialog.
    ok->setDefault(true);
    ok->setMinimumWidth(96);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    column->addLayout(buttons);
    // The layout holds the dialog at its size hint, so the user cannot resize it and its size
    // always follows the content.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Its size is known before the main window places it.
    adjustSize();
    ok->setFocus();
}

}  // namespace vh::ui
