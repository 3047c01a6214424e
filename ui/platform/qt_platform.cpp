/*
 * Shows the program's messages, questions and file dialogs with Qt, and also page setup and
 * opening links. Each dialog runs modally over whichever window is active, and each reply is
 * turned into the program's own values.
 */
#include "ui/platform/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QUrl>

namespace vh::ui {

void QtMessages::message(const QString& text, const QString& title) {
    QMessageBox::information(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

void QtMessages::warning(const QString& text, const QString& title) {
    QMessageBox::warning(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

// Yes is the default button; any other reply than Yes or No, such as closing the box, counts as
// Cancel.
Answer QtMessages::askYesNoCancel(const QString& text, const QString& title) {
    const auto b = QMessageBox::question(QApplication::activeWindow(), title, text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (b == QMessageBox::Yes) return Answer::Yes;
    if (b == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

void QtMessages::beep() { QApplication::beep(); }

QString QtFileDialogs::openFileName(const QString& title, const QString& filter, const QString& initialPath) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, initialPath, filter);
}

QString QtFileDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultExtension,
                                    const QString& initialPath) {
    QFileDialog dialog(QApplication::activeWindow(), title, initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(defaultExtension);
    // A cancelled dialog, or one with nothing selected, gives an empty name; the default suffix is
    // added when the typed name has no extension.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

// One printer lives as long as this object, so page settings chosen in showSetup carry over to
// later calls.
QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>()) {}
QtPrinter::~QtPrinter() = default;

void QtPrinter::showSetup() {
    QPageSetupDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.exec();
}

// The result is whatever QDesktopServices reports for opening the URL.
bool QtUrlOpener::open(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace vh::ui
