#pragma once
// The platform seams as tests drive them: queued answers, recorded messages, a fixed clock.

#include <QDateTime>
#include <QImage>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "gui/platform/platform.h"
#include "tests/support/recording_report_printer.h"

namespace vh::ui {

struct RecordedMessage {
    QString kind;  // "message", "warning", "question", "beep"
    QString title;
    QString text;
};

class ScriptedMessages : public Messages {
public:
    void message(const QString& text, const QString& title) override { show({"message", title, text}); }
    void warning(const QString& text, const QString& title) override { show({"warning", title, text}); }
    // The next queued answer; Cancel when none is queued.
    Answer askYesNoCancel(const QString& text, const QString& title) override;
    void beep() override { shown.push_back({"beep", {}, {}}); }

    std::deque<Answer> answers;
    std::vector<RecordedMessage> shown;
    // Runs while a message or question stands, once it is recorded: a test may hold it open there,
    // as a message box holds the program in its own event loop.
    std::function<void(const RecordedMessage&)> whileShown;

private:
    void show(const RecordedMessage& m) {
        shown.push_back(m);
        if (whileShown) whileShown(m);
    }
};

class ScriptedFileDialogs : public FileDialogs {
public:
    // The next queued name; empty (cancelled) when none is queued.
    QString openFileName(const QString& title, const QString& filter, const QString& initialPath) override;
    QString saveFileName(const QString& title, const QString& filter, const QString& defaultExtension,
                         const QString& initialPath) override;

    std::deque<QString> names;
    QStringList titlesAsked;
    // What each dialog was shown with, in order.
    QStringList kindsAsked;  // "open" or "save"
    QStringList filtersAsked;
    QStringList extensionsAsked;  // empty for an open dialog
    QStringList initialPathsAsked;
};

// Sheets that keep what is printed on them: the texts and lines, and the images.
template <class Surface>
class RecordingSurface : public Surface {
public:
    void setFontName(const std::string& name) override { printed.setFontName(name); }
    void setFontSize(int points) override { printed.setFontSize(points); }
    void setBold(bool bold) override { printed.setBold(bold); }
    void printAt(int column, const std::string& text) override { printed.printAt(column, text); }
    void endLine() override { printed.endLine(); }
    int pageNumber() const override { return printed.pageNumber(); }
    void newPage() override { printed.newPage(); }
    bool failed() const override { return printed.failed(); }
    void printImage(const QImage& image) override {
        printed.addImageLine();
        images.push_back(image);
    }

    RecordingReportPrinter printed;
    std::vector<QImage> images;
};

// Records the documents printed on it (what was printed since the last print dialog); its print
// dialog takes the answer set in `acceptDialog`.
class ScriptedPrinter : public RecordingSurface<Printer> {
public:
    void showSetup() override { ++setupShown; }
    void setLetterPaper() override { letterPaper = true; }
    bool showPrintDialog() override;
    bool endDocument() override;
    void preview(const std::function<void(PrintSurface&)>& report) override;

    int setupShown = 0;
    bool letterPaper = false;
    int dialogsShown = 0;
    bool acceptDialog = true;
    // The printer fails once a document holds this many lines (-1: never).
    int failAfterLines = -1;
    int documentsEnded = 0;
    int previewsShown = 0;
    RecordingReportPrinter previewed;
};

class ScriptedUrlOpener : public UrlOpener {
public:
    bool open(const QString& url) override {
        opened << url;
        return true;
    }
    QStringList opened;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return now_; }
    void set(const QDate& date, const QTime& time = QTime(9, 30)) { now_ = QDateTime(date, time); }

private:
    QDateTime now_{QDate(2006, 6, 20), QTime(9, 30)};
};

class ScriptedPlatform {
public:
    Platform& platform() { return platform_; }

    ScriptedMessages messages;
    ScriptedFileDialogs files;
    ScriptedPrinter printer;
    ScriptedUrlOpener urls;
    FixedClock clock;

private:
    Platform platform_{messages, files, printer, urls, clock};
};

}  // namespace vh::ui
