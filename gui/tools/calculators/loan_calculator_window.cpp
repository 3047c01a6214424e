/*
 * Builds the Calculators window, with the loan calculator frame on the left and the keypad frame
 * to its right, both sized and placed in twips. A hidden default button is made first and handed
 * to the EntryConventions object, and the loan frame registers its fields with that object. A
 * single tab order runs through the loan frame's controls and then the keypad's buttons, with
 * focus starting on the first of them.
 */
#include "gui/tools/calculators/loan_calculator_window.h"

#include <QPushButton>

#include "gui/base/accessible_names.h"
#include "gui/base/entry_conventions.h"
#include "gui/base/layout_units.h"
#include "gui/platform/platform.h"
#include "gui/tools/calculators/calculator_layout.h"
#include "gui/tools/calculators/keypad_frame.h"
#include "gui/tools/calculators/loan_calculator_frame.h"

namespace vh::ui {

frmLoanCalculator::frmLoanCalculator(AppState& /*state*/, Platform& platform, QWidget* parent)
    : QWidget(parent, Qt::Window), platform_(platform) {
    setObjectName("frmLoanCalculator");
    setWindowTitle("Calculators");
    describeWindow(this,
                   "Loan Calculator: give three of amount, rate, term and payment and Calculate gives the fourth, "
                   "for a traditional, biweekly or reverse mortgage loan, or the interest per day. Calculator: a "
                   "keypad calculator.");
    // Closing the window ends it: the next opening starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    // The small pixel size is the window's font, which children inherit unless they set their own,
    // as the loan frame's fields do.
    QFont small = font();
    small.setPixelSize(pointPixels(kSmallPoints));
    setFont(small);

    // The hidden default button, below the visible part of the window.
    auto* cmdTabKeys = new QPushButton("cmdTabKeys", this);
    cmdTabKeys->setObjectName("cmdTabKeys");
    // Its top lies 20 pixels below the window height, and the fixed size set later keeps it out of
    // view. Only the offset from the window height is in twips; the rest is in pixels.
    cmdTabKeys->setGeometry(0, twips(kWindowHeight) + 20, 80, 20);
    // The loan frame keeps a reference to this object, and the reference stays valid because both
    // share this window as owner.
    auto* conventions = new EntryConventions(this, cmdTabKeys);

    Frame2_ = new LoanCalculatorFrame(platform_.messages, *conventions, this);
    Frame2_->move(twips(kFrameLeft), twips(kFrameTop));
    Calculator1_ = new KeypadFrame(platform_.messages, this);
    // The keypad's left edge is the frame's left edge plus the loan frame's width plus the gap.
    Calculator1_->move(twips(kFrameLeft + kFrame2Width + kFrameGap), twips(kFrameTop));

    QList<QWidget*> chain = Frame2_->tabChain();
    for (QPushButton* b : Calculator1_->buttons()) chain << b;
    // Each pair links one widget to the next, so 20 widgets take 19 calls. An empty chain makes
    // none, because 0 + 1 < 0 is false.
    for (qsizetype i = 0; i + 1 < chain.size(); ++i) setTabOrder(chain[i], chain[i + 1]);

    setFixedSize(twips(kWindowWidth), twips(kWindowHeight));
    // front() is P_, the first entry of the loan frame's tab chain. The chain is never empty here.
    chain.front()->setFocus(Qt::OtherFocusReason);
}

}  // namespace vh::ui
