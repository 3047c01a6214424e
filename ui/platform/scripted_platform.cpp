/*
 * Replays prepared answers and file names in order and records each question and title asked. When
 * the answers run out, the reply is Cancel; when the names run out, the name is empty, as with a
 * cancelled dialog.
 */
#include "ui/platform/scripted_platform.h"

namespace vh::ui {

Answer ScriptedMessages::askYesNoCancel(const QString& text, const QString& title) {
    shown.push_back({"question", title, text});
    if (answers.empty()) return Answer::Cancel;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedFileDialogs::openFileName(const QString& title, const QString&, const QString&) {
    titlesAsked << title;
    if (names.empty()) return {};
    QString n = names.front();
    names.pop_front();
    return n;
}

QString ScriptedFileDialogs::saveFileName(const QString& title, const QString& filter, const QString&,
                                          const QString& initialPath) {
    // Save dialogs draw from the same queue of names and log of titles as open dialogs.
    return openFileName(title, filter, initialPath);
}

}  // namespace vh::ui
