// The File menu's commands and the year table's Save and Close: each is the loan session's.

#include <QAction>

#include "core/formats/config_file.h"
#include "gui/base/app_state.h"
#include "gui/main/loan_panel.h"
#include "gui/main/mdi_form.h"

namespace vh::ui {

void MDIForm1::newLoan() { state_.session.newLoan(); }

void MDIForm1::Open1() { state_.session.open(); }

void MDIForm1::OpenRecent(const QString& path) { state_.session.openRecent(path.toStdString()); }

// Un-minimises, shows, raises and activates the window before anything else, so the file opens in
// front. An empty path only brings the window forward.
void MDIForm1::openHandedOverFile(const QString& path) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    if (!path.isEmpty()) state_.session.openFile(path.toStdString());
}

// Counts a completed save and the case with no loan to save as success. Any other outcome returns
// false, so a caller can stop on it.
bool MDIForm1::Save1() {
    const SaveOutcome outcome = state_.session.save();
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::NothingLoaded;
}

void MDIForm1::Saveas() { state_.session.saveAs(); }

void MDIForm1::closeLoan() {
    if (state_.session.closeLoan()) panel_->focusFirstField();
}

QString MDIForm1::configurationFile() const { return QString::fromStdString(state_.session.configurationFile()); }

// Item k shows configuration entry k-1 with its ampersands doubled, so the caption shows them as
// text rather than as mnemonics. The raw path stays in the item's data for OpenRecent. An empty
// entry hides the item, and an item that is not found by name is skipped.
void MDIForm1::RecentOpenedFileName() {
    const Configuration config = readConfiguration(state_.session.configurationFile());
    for (int k = 1; k <= kRecentFileCount; ++k) {
        QAction* item = action(QString("MRecentFile%1").arg(k));
        if (!item) continue;
        const QString entry = QString::fromStdString(config.recent[static_cast<std::size_t>(k - 1)]);
        item->setText(QString(entry).replace('&', "&&"));
        item->setData(entry);
        item->setVisible(!entry.isEmpty());
    }
}

}  // namespace vh::ui
