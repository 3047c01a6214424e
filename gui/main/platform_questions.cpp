/*
 * Answers the loan session's questions with the platform's message boxes and loan file dialog.
 * Each call converts between std::string and QString and shows the product name as the title.
 */
#include "gui/main/platform_questions.h"

#include "core/formats/loan_records.h"
#include "gui/base/qt_text.h"
#include "gui/main/loan_file_dialog.h"
#include "gui/platform/platform.h"

namespace vh::ui {

Reply PlatformQuestions::askYesNoCancel(const std::string& question) {
    // Any answer other than Yes or No becomes Cancel.
    switch (platform_.messages.askYesNoCancel(qs(question), kProductName)) {
        case Answer::Yes: return Reply::Yes;
        case Answer::No: return Reply::No;
        default: return Reply::Cancel;
    }
}

std::string PlatformQuestions::openFileName(const std::string& proposed) {
    return platform_.files.openFileName(kOpenTitle, kLoanFileFilter, qs(proposed)).toStdString();
}

std::string PlatformQuestions::saveFileName(const std::string& proposed) {
    return platform_.files.saveFileName(kSaveTitle, kLoanFileFilter, kLoanFileExtension, qs(proposed)).toStdString();
}

void PlatformQuestions::message(const std::string& text) { platform_.messages.message(qs(text), kProductName); }

void PlatformQuestions::warning(const std::string& text) { platform_.messages.warning(qs(text), kProductName); }

}  // namespace vh::ui
