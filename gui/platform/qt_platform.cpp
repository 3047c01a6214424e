/*
 * Implements the platform interfaces with Qt dialogs and desktop services, parenting each box and
 * dialog to the active window. QtPrinter keeps one high-resolution QPrinter, so the choices of the
 * setup, paper and print dialogs carry over to later reports. Its report calls go to a PageWriter
 * that the first such call creates and endDocument finishes and drops. A preview instead paints a
 * fresh PageWriter on the target printer each time the preview dialog asks for pages.
 */
#include "gui/platform/qt_platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QUrl>

#include "gui/platform/page_writer.h"

namespace vh::ui {

void QtMessages::message(const QString& text, const QString& title) {
    QMessageBox::information(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

void QtMessages::warning(const QString& text, const QString& title) {
    QMessageBox::warning(QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

Answer QtMessages::askYesNoCancel(const QString& text, const QString& title) {
    const auto b = QMessageBox::question(QApplication::activeWindow(), title, text,
                                         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (b == QMessageBox::Yes) return Answer::Yes;
    if (b == QMessageBox::No) return Answer::No;
    return Answer::Cancel;
}

void QtMessages::beep() { QApplication::beep(); }

namespace {

// "Loan File (*.vdh;*.VDH)|*.vdh;*.VDH|..." as Qt's name filters: "Loan File (*.vdh *.VDH)", ...
QStringList nameFilters(const QString& filter) {
    // A filter without "|" is taken as Qt's own ";;"-separated form.
    if (!filter.contains('|')) return filter.split(";;", Qt::SkipEmptyParts);
    QStringList out;
    const QStringList parts = filter.split('|');
    // Parts are taken in pairs; a trailing description without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const qsizetype open = description.lastIndexOf('(');
        // The description's own parenthesised patterns are replaced by the rebuilt list: "Loan
        // File (*.vdh;*.VDH)" with "*.vdh;*.VDH" becomes "Loan File (*.vdh *.VDH)". The check open
        // > 0 keeps a description that starts with "(".
        if (open > 0 && description.endsWith(')')) description = description.left(open).trimmed();
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        if (patterns == "*.*") patterns = "*";  // every file, also those without an extension
        out << description + " (" + patterns + ")";
    }
    return out;
}

QString runDialog(QFileDialog& dialog, const QString& filter) {
    const QStringList filters = nameFilters(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
    // A cancelled dialog, or one that was accepted with no file selected, yields an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

}  // namespace

QString QtFileDialogs::openFileName(const QString& title, const QString& filter, const QString& initialPath) {
    QFileDialog dialog(QApplication::activeWindow(), title, initialPath);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runDialog(dialog, filter);
}

QString QtFileDialogs::saveFileName(const QString& title, const QString& filter, const QString& defaultExtension,
                                    const QString& initialPath) {
    QFileDialog dialog(QApplication::activeWindow(), title, initialPath);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suffix is added only to a typed name that has no extension of its own.
    dialog.setDefaultSuffix(defaultExtension);
    return runDialog(dialog, filter);
}

QtPrinter::QtPrinter() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}
QtPrinter::~QtPrinter() = default;

void QtPrinter::showSetup() {
    QPageSetupDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.exec();
}

void QtPrinter::setLetterPaper() { printer_->setPageSize(QPageSize(QPageSize::Letter)); }

bool QtPrinter::showPrintDialog() {
    // Any document left from an earlier print is dropped, so the first call after this dialog
    // starts a new one.
    document_.reset();
    QPrintDialog dialog(printer_.get(), QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Printing to a file stays offered: it is how a report becomes a PDF.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

PageWriter& QtPrinter::document() {
    // Creating the writer begins painting on the printer, which starts the document.
    if (!document_) document_ = std::make_unique<PageWriter>(printer_.get());
    return *document_;
}

bool QtPrinter::endDocument() {
    // With nothing printed there is nothing to send, and that counts as success.
    if (!document_) return true;
    const bool sent = document_->finish();
    // The writer is dropped even after a failure, so the next report starts a new document.
    document_.reset();
    return sent;
}

void QtPrinter::preview(const std::function<void(PrintSurface&)>& report) {
    QPrintPreviewDialog dialog(printer_.get(), QApplication::activeWindow());
    // The lambda holds `report` by reference, which is valid because exec blocks inside this call;
    // each page request paints a new PageWriter on the target.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&report](QPrinter* target) {
        PageWriter sheets(target);
        report(sheets);
        sheets.finish();
    });
    dialog.exec();
}

void QtPrinter::setFontName(const std::string& name) { document().setFontName(name); }
void QtPrinter::setFontSize(int points) { document().setFontSize(points); }
void QtPrinter::setBold(bool bold) { document().setBold(bold); }
void QtPrinter::printAt(int column, const std::string& text) { document().printAt(column, text); }
void QtPrinter::endLine() { document().endLine(); }
// Before the first report call these const methods create no document: page 1, and no failure.
int QtPrinter::pageNumber() const { return document_ ? document_->pageNumber() : 1; }
void QtPrinter::newPage() { document().newPage(); }
bool QtPrinter::failed() const { return document_ && document_->failed(); }
void QtPrinter::printImage(const QImage& image) { document().printImage(image); }
void QtPrinter::fitWidthOf(const std::function<void(PrintSurface&)>& report) { document().fitWidthOf(report); }

bool QtUrlOpener::open(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

}  // namespace vh::ui
