/*
 * Declares the Qt-backed implementations of the platform seams, and QtPlatform, which owns one of
 * each and hands out a Platform of references to them. QtPrinter also acts as a print surface
 * itself, passing each report call on to its current document.
 */
#pragma once
// The platform seams on the real desktop.

#include <QWidget>
#include <memory>

#include "gui/platform/platform.h"

class QPrinter;

namespace vh::ui {

class QtMessages : public Messages {
public:
    void message(const QString& text, const QString& title) override;
    void warning(const QString& text, const QString& title) override;
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    void beep() override;
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(const QString& title, const QString& filter, const QString& initialPath) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExtension,
                         const QString& initialPath) override;
};

class PageWriter;

class QtPrinter : public Printer {
public:
    QtPrinter();
    ~QtPrinter() override;
    void showSetup() override;
    void setLetterPaper() override;
    bool showPrintDialog() override;
    bool endDocument() override;
    void preview(const std::function<void(PrintSurface&)>& report) override;
    // Gives direct access to the QPrinter whose settings the dialogs keep.
    QPrinter& printer() { return *printer_; }

    void setFontName(const std::string& name) override;
    void setFontSize(int points) override;
    void setBold(bool bold) override;
    void printAt(int column, const std::string& text) override;
    void endLine() override;
    int pageNumber() const override;
    void newPage() override;
    bool failed() const override;
    void printImage(const QImage& image) override;
    void fitWidthOf(const std::function<void(PrintSurface&)>& report) override;

private:
    // The document being printed, begun by the first thing printed.
    PageWriter& document();

    // Lives as long as the QtPrinter, so page setup and printer choice persist from one document
    // to the next.
    std::unique_ptr<QPrinter> printer_;
    // Empty between documents; showPrintDialog and endDocument clear it.
    std::unique_ptr<PageWriter> document_;
};

class QtUrlOpener : public UrlOpener {
public:
    bool open(const QString& url) override;
};

class SystemClock : public Clock {
public:
    // The current local date and time, with no time zone conversion.
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

// Owns the Qt implementations for the program's lifetime.
class QtPlatform {
public:
    Platform& platform() { return platform_; }

private:
    QtMessages messages_;
    QtFileDialogs files_;
    QtPrinter printer_;
    QtUrlOpener urls_;
    SystemClock clock_;
    // Declared after the five members so they are built first; the references point into this
    // object, which must outlive every window given the Platform.
    Platform platform_{messages_, files_, printer_, urls_, clock_};
};

}  // namespace vh::ui
