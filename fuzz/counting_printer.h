#pragma once
// A report printer that keeps nothing but counts, so that printing a whole loan costs no more
// than composing its lines: for the fuzz targets and the benchmarks.

#include <cstddef>
#include <string>

#include "core/engine/report_printer.h"

namespace vh::fuzz {

class CountingPrinter : public ReportPrinter {
public:
    void setFontName(const std::string&) override {}
    void setFontSize(int) override {}
    void setBold(bool) override {}
    void printAt(int, const std::string& text) override { characters += text.size(); }
    void endLine() override { ++lines; }
    int pageNumber() const override { return pages; }
    void newPage() override { ++pages; }
    bool failed() const override { return false; }

    std::size_t lines = 0;
    std::size_t characters = 0;
    int pages = 1;
};

}  // namespace vh::fuzz
