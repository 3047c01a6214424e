#pragma once
// What the windows need from the desktop, behind small interfaces: a Qt implementation for the
// program and a scripted one that tests drive. Windows receive a Platform; none creates its own.

#include <QDateTime>
#include <QString>
#include <functional>

#include "core/common/date.h"
#include "core/engine/report_printer.h"

class QImage;

namespace vh::ui {

enum class Answer { Ok, Yes, No, Cancel };

class Messages {
public:
    virtual ~Messages() = default;
    // A message box with an OK button.
    virtual void message(const QString& text, const QString& title) = 0;
    // A message box with an OK button and the exclamation icon.
    virtual void warning(const QString& text, const QString& title) = 0;
    // Yes, No and Cancel with the question icon (the save prompt).
    virtual Answer askYesNoCancel(const QString& text, const QString& title) = 0;
    virtual void beep() = 0;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or an empty text when the user cancelled. `filter` alternates descriptions
    // and patterns separated by "|" ("Loan File (*.vdh)|*.vdh|All files (*.*)|*.*"), the first
    // one selected. The open dialog accepts only an existing file; the save dialog asks before
    // replacing one and adds `defaultExtension` to a name without one.
    virtual QString openFileName(const QString& title, const QString& filter, const QString& initialPath) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter, const QString& defaultExtension,
                                 const QString& initialPath) = 0;
};

// What a report is printed onto: a document of sheets, or a preview of one.
class PrintSurface : public ReportPrinter {
public:
    // A window's image below what is printed, at most as wide as the sheet.
    virtual void printImage(const QImage& image) = 0;
    // Before anything is printed: `report` is composed once without printing, and the sheets are
    // scaled down where needed to hold its widest line with room to spare. A surface without
    // sheets ignores it.
    virtual void fitWidthOf(const std::function<void(PrintSurface&)>& report) { (void)report; }
};

// The system printer. A document begins with the first thing printed after the print dialog
// and ends with endDocument, which sends it; a text running past the bottom of a sheet goes on
// on the next one.
class Printer : public PrintSurface {
public:
    // The printer-setup dialog; its choice is the printer later reports go to.
    virtual void showSetup() = 0;
    // Letter paper (8.5 x 11 inches) for what is printed next.
    virtual void setLetterPaper() = 0;
    // The print dialog (no page range, no selection); false when the user cancelled it.
    virtual bool showPrintDialog() = 0;
    // Sends the document; false when the printer failed.
    virtual bool endDocument() = 0;
    // Shows what `report` prints in a print preview, from whose own button it may be printed.
    virtual void preview(const std::function<void(PrintSurface&)>& report) = 0;
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Hands a web address, a mailto: address or a file to the desktop's default program.
    virtual bool open(const QString& url) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Today's date as the loan files count days.
DateValue todayFrom(const Clock& clock);

struct Platform {
    Messages& messages;
    FileDialogs& files;
    Printer& printer;
    UrlOpener& urls;
    Clock& clock;
};

}  // namespace vh::ui
