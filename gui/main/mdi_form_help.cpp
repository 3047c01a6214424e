// The help windows: Instruction and the read-me open beside the main window, the About window
// inside its area; one instance each, brought forward when opened again.

#include <QCoreApplication>
#include <QMdiArea>

#include "gui/base/app_state.h"
#include "gui/base/layout_units.h"
#include "gui/base/window_placement.h"
#include "gui/help/about_window.h"
#include "gui/help/instruction_window.h"
#include "gui/help/readme_window.h"
#include "gui/main/mdi_form.h"

namespace vh::ui {

namespace {

// Its date is the one the help windows show.
QString programFile() { return QCoreApplication::applicationFilePath(); }

}  // namespace

void MDIForm1::showInstruction() {
    if (raiseExisting(instruction_)) return;
    auto* window = new Instruction(this);
    placeBelowCentreOf(window, this, 1200);
    instruction_ = window;
    window->show();
    window->activateWindow();
}

void MDIForm1::showReadme() {
    if (raiseExisting(readme_)) return;
    auto* window = new frmReadme(programFile(), this);
    placeBelowCentreOf(window, this, 500);
    readme_ = window;
    window->show();
    window->activateWindow();
}

void MDIForm1::showAbout() {
    if (about_) {
        mdi_->setActiveSubWindow(about_);
        return;
    }
    auto* window = new frmInfo(platform_, programFile(), state_.maker);
    connect(window, &frmInfo::readmeRequested, this, &MDIForm1::showReadme);
    mdi_->addSubWindow(window);
    window->move(twips(1100), twips(250));
    about_ = window;
    window->show();
    mdi_->setActiveSubWindow(window);
}

void MDIForm1::closeHelpWindows() {
    for (QPointer<QWidget>* window : {&instruction_, &readme_})
        if (*window) (*window)->close();
    if (about_) about_->close();
}

}  // namespace vh::ui
