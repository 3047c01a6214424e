/*
 * Gives the scripted seams their behaviour: each question or file dialog is recorded and then
 * answered from the front of a queue the test fills beforehand, with Cancel or an empty name once
 * that queue is spent. Each file dialog appends one entry to every one of its five "asked" lists,
 * so entry k of each list describes the same dialog. The printer begins a fresh recording at each
 * print dialog, and a preview records onto sheets of its own, so `printed` never holds preview
 * output.
 */
#include "tests/gui/support/scripted_platform.h"

namespace vh::ui {

Answer ScriptedMessages::askYesNoCancel(const QString& text, const QString& title) {
    show({"question", title, text});
    if (answers.empty()) return Answer::Cancel;
    // Answers are used in the order queued: with {Yes, No} queued, the first question gets Yes,
    // the second No, and a third Cancel.
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

namespace {

// An empty QString is what a cancelled dialog returns, so running out of names reads as the user
// cancelling.
QString nextName(std::deque<QString>& names) {
    if (names.empty()) return {};
    QString n = names.front();
    names.pop_front();
    return n;
}

}  // namespace

QString ScriptedFileDialogs::openFileName(const QString& title, const QString& filter, const QString& initialPath) {
    titlesAsked << title;
    kindsAsked << "open";
    filtersAsked << filter;
    // An open dialog has no default extension; the empty entry keeps extensionsAsked the same
    // length as the other lists.
    extensionsAsked << QString();
    initialPathsAsked << initialPath;
    return nextName(names);
}

QString ScriptedFileDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultExtension,
                                          const QString& initialPath) {
    titlesAsked << title;
    kindsAsked << "save";
    filtersAsked << filter;
    extensionsAsked << defaultExtension;
    initialPathsAsked << initialPath;
    return nextName(names);
}

bool ScriptedPrinter::showPrintDialog() {
    ++dialogsShown;
    // A fresh recorder drops everything from the previous document. failAfterLines is then set
    // again on it, so the limit counts this document's lines only. This reset happens even when
    // acceptDialog refuses the dialog.
    printed = RecordingReportPrinter();
    printed.failAfterLines = failAfterLines;
    images.clear();
    return acceptDialog;
}

bool ScriptedPrinter::endDocument() {
    ++documentsEnded;
    // Reports the document as failed once the recorder has passed failAfterLines lines.
    return !printed.failed();
}

void ScriptedPrinter::preview(const std::function<void(PrintSurface&)>& report) {
    ++previewsShown;
    // Only the sheets' text record is kept, in `previewed`; images drawn in the preview are not
    // stored in `images`.
    RecordingSurface<PrintSurface> sheets;
    report(sheets);
    previewed = sheets.printed;
}

}  // namespace vh::ui
