// Start-up (ReloadMDIForm1) and exit (CloseVardenholt): the window where it was left, the last
// loan file or the command line's reopened, and the configuration written at the end.

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "common/file_ops.h"
#include "common/record_file.h"
#include "formats/config_file.h"
#include "formats/loan_file_save.h"
#include "formats/loan_records.h"
#include "session/old_format_conversion.h"
#include "session/startup_rules.h"
#include "formats/working_files.h"
#include "ui/base/app_state.h"
#include "ui/base/layout_units.h"
#include "ui/main/loan_panel.h"
#include "ui/main/mdi_form.h"
#include "ui/main/year_buttons.h"
#include "ui/platform/platform.h"
#include "ui/yeartable/month_display.h"

namespace vh::ui {

namespace {

// Pixels are multiplied by this to give twips, the unit of the saved window edges; a
// 1024-pixel-wide screen is 15360 twips.
constexpr int kTwips = 15;

// Without a primary screen, the fallback rectangle at the origin is exactly the window's own size.
QRect screenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, MDIForm1::kWidth, MDIForm1::kHeight);
}

}  // namespace

void MDIForm1::ReloadMDIForm1(const QString& commandLinePath) {
    const Configuration config = readConfiguration(configurationFile().toStdString());
    const QRect screen = screenRect();
    // The saved edge is placed in twips against the screen and window extents, then divided back
    // to pixels and offset by the screen's origin.
    const int left = placeWindowEdge(config.left, screen.width() * kTwips, kWidth * kTwips) / kTwips;
    const int top = placeWindowEdge(config.top, screen.height() * kTwips, kHeight * kTwips) / kTwips;
    move(screen.x() + left, screen.y() + top);

    panel_->setFileName(QString::fromStdString(config.lastFile));
    const std::string folder = state_.programFolder.toStdString();
    state_.WorkingFilePath = QString::fromStdString(workingFilePath(folder));
    // A path from the command line replaces the last file named in the configuration.
    if (!commandLinePath.isEmpty()) panel_->setFileName(commandLinePath);

    const QString fileName = panel_->fileName();
    const std::string working = state_.WorkingFilePath.toStdString();
    if (fileName.isEmpty()) {
        // With no file name there is no loan, shown by an empty working path.
        state_.WorkingFilePath.clear();
    } else if (!copyLoanFile(fileName.toStdString(), working) || fileSize(working).value_or(0) < kRecordSize) {
        platform_.messages.message(fileName + "\n" + kInvalidLoanFileMessage, kProductName);
    } else {
        RecordFile file;
        std::optional<Record> signature;
        std::optional<Record> description;
        // If the working copy does not open, both records stay empty and the check receives a null
        // signature.
        if (file.open(working, true)) {
            signature = file.read(kSignatureRecord);
            description = file.read(kDescriptionRecord);
        }
        file.close();
        // A rejected file loses its working copy and its name, so the exit record does not keep it
        // as the last file.
        if (!passesLoanFileCheck(signature ? &*signature : nullptr)) {
            removeFile(working);
            state_.WorkingFilePath.clear();
            panel_->clearFileName();
        } else {
            if (description) panel_->setDescription(QString::fromStdString(trimSpaces(getText(*description, 0, kRecordSize))));
            yearButtons()->resetCaptions();
            ShowLoanTerms();
            // Loading always starts at year one, and the undo copy is taken from the freshly
            // loaded working file for the year table's Undo.
            state_.ShownYear = 1;
            dialogFileName_ = fileName;
            state_.UndoCopyPath = QString::fromStdString(undoCopyPath(folder));
            copyFileAtomically(working, state_.UndoCopyPath.toStdString());
            CurrentYear();
        }
    }
    // Runs whatever happened to the file, as does the screen-size check below, which compares in
    // twips.
    RecentOpenedFileName();
    if (screenTooSmall(screen.width() * kTwips, screen.height() * kTwips))
        platform_.messages.message("You Must Set Your Screen Resolution to 800x600 or Higher.", kProductName);
}

// True means the exit must stop; false means the working files are gone and the configuration is
// written.
bool MDIForm1::CloseVardenholt() {
    closeChartWindows();
    if (loanLoaded()) {
        // The question comes up only for a loan never given a file name or one whose table has
        // unsaved changes.
        if (panel_->fileName().isEmpty() || (table_ && table_->hasUnsavedChanges())) {
            const Answer a = askToSave();
            if (a == Answer::Cancel) return true;
            // A cancel in the save dialog lets the exit go on; a save that failed does not, as
            // the working file with the unsaved loan would go next.
            if (a == Answer::Yes && saveLoan(false) == SaveOutcome::Failed) return true;
            // Refusing to save clears the name, so the exit record stores no last file.
            if (a == Answer::No) panel_->clearFileName();
        }
    } else {
        panel_->clearFileName();
    }
    // The table is unloaded before its working files are removed.
    unloadTable();
    removeWorkingFiles();
    const QPoint at = pos();
    // The window's position goes back into twips for the configuration, with the file name as it
    // stands now.
    writeExitRecord(configurationFile().toStdString(), edgeInTwips(at.x()), edgeInTwips(at.y()),
                    panel_->fileName().toStdString());
    return false;
}

void MDIForm1::exitCommand() {
    if (CloseVardenholt()) return;
    // The flag tells closeEvent the exit questions were already answered, so they are not asked
    // twice.
    exitConfirmed_ = true;
    close();
}

void MDIForm1::closeEvent(QCloseEvent* event) {
    // A close from anywhere else runs the exit questions here; a refusal keeps the window open.
    if (!exitConfirmed_ && CloseVardenholt()) {
        event->ignore();
        return;
    }
    // The flag is reset, and the working files are removed again on both paths before programEnded
    // is emitted.
    exitConfirmed_ = false;
    closeToolWindows();
    removeWorkingFiles();
    QMainWindow::closeEvent(event);
    emit programEnded();
}

}  // namespace vh::ui
