#pragma once
// The values the whole program shares about the current loan, and the program's folder.
// One instance, created in main() (or by a test) and handed to the windows.

#include <QString>

#include "common/currency.h"
#include "common/date.h"

namespace vh::ui {

struct AppState {
    QString programFolder;    // where the working files live
    QString WorkingFilePath;  // empty while no loan is loaded
    QString UndoCopyPath;
    int PaymentsPerYear = 12;
    Currency CurrentLoanAmount;
    DateValue CurrentStartDate = 0;
    int ShownYear = 1;
};

// $VARDENHOLT_HOME when set and not empty, else the per-user data folder; created when missing.
// Empty when it cannot be created.
QString resolveProgramFolder();

}  // namespace vh::ui
