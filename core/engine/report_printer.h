#pragma once
// What a printed report asks of a printer: fonts, texts at character columns of the current
// font counted from the left margin, lines and pages. A report ends its lines itself; a text at
// a column left of the pen's position goes on the same line after a space.

#include <string>

namespace vh {

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;
    virtual void setFontName(const std::string& name) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setBold(bool bold) = 0;
    // A text at a character column of the current line.
    virtual void printAt(int column, const std::string& text) = 0;
    // Ends the current line; on an empty line it leaves an empty line.
    virtual void endLine() = 0;
    // The number of the sheet being printed, from 1.
    virtual int pageNumber() const = 0;
    virtual void newPage() = 0;
    // True once the printer has failed; the report stops there.
    virtual bool failed() const = 0;
};

}  // namespace vh
