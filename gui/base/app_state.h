#pragma once
// The values the whole program shares: the program's folder, the loaded loan (its session holds
// the working file, the undo copy, the file name and the loan's program-wide values), the
// financial year the table shows and the maker's addresses. One instance, created in main() (or by a test) and handed to
// the windows.

#include <QString>

#include "core/session/loan_session.h"
#include "gui/base/maker_addresses.h"

namespace vh::ui {

struct AppState {
    QString programFolder;  // where the working files live
    LoanSession session;    // given the program's folder by the main window
    int ShownYear = 1;
    MakerAddresses maker = builtMakerAddresses();  // what the help commands open
};

// $VARDENHOLT_HOME when set and not empty, else the per-user data folder; created when missing.
// Empty when it cannot be created.
QString resolveProgramFolder();

}  // namespace vh::ui
