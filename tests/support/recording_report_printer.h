#pragma once
// A ReportPrinter that keeps what a report prints: each line's texts at their columns with the
// font they were printed in, and the sheet each line is on. Plain C++, for the core's tests and
// the windows' alike.

#include <algorithm>
#include <string>
#include <vector>

#include "core/engine/report_printer.h"

namespace vh {

struct PrintedText {
    int column = 0;
    std::string text;
    bool bold = false;
    int size = 0;
    std::string font;
};

struct PrintedLine {
    int page = 1;
    std::vector<PrintedText> texts;  // empty for an empty line
    bool image = false;              // a window's image takes the line

    // The text at a column, empty when none stands there.
    std::string at(int column) const {
        for (const auto& t : texts)
            if (t.column == column) return t.text;
        return {};
    }
};

class RecordingReportPrinter : public ReportPrinter {
public:
    void setFontName(const std::string& name) override { font_ = name; }
    void setFontSize(int points) override { size_ = points; }
    void setBold(bool bold) override { bold_ = bold; }
    void printAt(int column, const std::string& text) override {
        current_.page = page_;
        current_.texts.push_back({column, text, bold_, size_, font_});
    }
    void endLine() override {
        current_.page = page_;
        lines.push_back(current_);
        current_ = {};
    }
    int pageNumber() const override { return page_; }
    void newPage() override {
        if (!current_.texts.empty()) endLine();
        ++page_;
    }
    bool failed() const override { return failAfterLines >= 0 && static_cast<int>(lines.size()) >= failAfterLines; }
    void addImageLine() {
        if (!current_.texts.empty()) endLine();
        lines.push_back({page_, {}, true});
    }

    // "@6 Year 1  Total: | @50 $1,000.00" for one line.
    static std::string describe(const PrintedLine& line) {
        std::string out;
        for (const auto& t : line.texts) out += (out.empty() ? "@" : " | @") + std::to_string(t.column) + " " + t.text;
        return out;
    }
    // The lines holding a text that begins with `start`, in order.
    std::vector<const PrintedLine*> linesStartingWith(const std::string& start) const {
        std::vector<const PrintedLine*> out;
        for (const auto& l : lines)
            for (const auto& t : l.texts)
                if (t.text.rfind(start, 0) == 0) {
                    out.push_back(&l);
                    break;
                }
        return out;
    }
    int pages() const { return lines.empty() ? page_ : std::max(page_, lines.back().page); }

    std::vector<PrintedLine> lines;
    int failAfterLines = -1;  // the printer fails once this many lines are printed

private:
    PrintedLine current_;
    std::string font_;
    int size_ = 0;
    bool bold_ = false;
    int page_ = 1;
};

}  // namespace vh
