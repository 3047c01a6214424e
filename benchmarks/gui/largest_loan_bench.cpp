// The largest loan, 32,767 monthly payments, opened, edited, charted and printed to PDF through
// the main window, the year table, the charts and the print window, each also at 4,096, 8,192
// and 16,384 payments: Google Benchmark fits each one's time to the payment count (the BigO
// lines must read N, not N^2), and every run reports its peak memory, in all and per payment.
// (The selector holds at most 360 months and Buy vs. Rent 30 years: their benchmarks are
// bestloan_bench and buyrent_bench.)

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QPrinter>
#include <QRadioButton>

#include "benchmarks/bench_loans.h"
#include "benchmarks/gui/chart_opening.h"
#include "benchmarks/peak_memory.h"
#include "core/common/file_ops.h"
#include "gui/platform/qt_platform.h"
#include "gui/printing/print_window.h"
#include "tests/gui/support/ui_harness.h"

namespace {

using vh::bench::PeakMemory;

// The real printer, its print dialog answered with "print to file" into `path`.
class PdfFilePrinter : public vh::ui::QtPrinter {
public:
    explicit PdfFilePrinter(const std::string& path) {
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(QString::fromStdString(path));
    }
    bool showPrintDialog() override { return true; }
};

// The main window with a loan of state.range(0) monthly payments opened from its loan file by
// File > Open, printing into a PDF file.
class LargeLoanWindow {
public:
    explicit LargeLoanWindow(const benchmark::State& state)
        : payments(state.range(0)), pdfPath(out.file("report.pdf")), pdf(pdfPath), h(QDate(2006, 6, 20), &pdf) {
        loanFile = h.folder.file("large.vdh");
        vh::writeFileAtomically(loanFile,
                                vh::bench::loanFileBytes(std::to_string(payments).c_str(), vh::TermUnit::Months));
        open();
    }

    bool open() {
        h.platform.files.names.push_back(QString::fromStdString(loanFile));
        h.window->Open1();
        return h.window->loanLoaded();
    }

    long payments;
    vh::test::TempFolder out;
    std::string pdfPath;
    PdfFilePrinter pdf;
    vh::test::UiHarness h;
    std::string loanFile;
};

bool loaded(benchmark::State& state, const LargeLoanWindow& w) {
    if (w.h.window->loanLoaded()) return true;
    state.SkipWithError("the loan is not loaded");
    return false;
}

// File > Open of the loan file: the copy into the working file, the check and the year shown.
void BM_LargestLoanWindow_Open(benchmark::State& state) {
    LargeLoanWindow w(state);
    const PeakMemory memory;
    for (auto _ : state) {
        if (!w.open()) {
            state.SkipWithError("the loan did not open");
            return;
        }
    }
    memory.report(state, w.payments);
}

// New Loan Calculation from the loan panel's terms (the loan before closed by Close File, its
// save prompt answered No).
void BM_LargestLoanWindow_NewLoanCalculation(benchmark::State& state) {
    vh::test::UiHarness h;
    QTest::mouseClick(h.find<QRadioButton>("OptionMonth"), Qt::LeftButton, {}, QPoint(6, 10));
    const long payments = state.range(0);
    h.newLoan("100000", "6", QString::number(payments), "01/15/2004");
    const PeakMemory memory;
    for (auto _ : state) {
        state.PauseTiming();
        h.platform.messages.answers = {vh::ui::Answer::No};
        h.window->closeLoan();
        state.ResumeTiming();
        h.window->newLoanCalculation();
        if (!h.window->loanLoaded()) {
            state.SkipWithError("the loan was not made");
            return;
        }
    }
    if (h.table()->scrollMaximum() + 12 < payments) state.SkipWithError("the loan is shorter");
    memory.report(state, payments);
}

// One keystroke in a cell of the year table's first row and leaving it: the row written, then
// (for an extra payment) Update of the whole schedule, and the table filled again.
void keyAndLeave(benchmark::State& state, const char* cellName) {
    LargeLoanWindow w(state);
    QLineEdit* cell = w.h.field(cellName);
    if (!loaded(state, w) || !cell) return;
    bool one = true;
    const PeakMemory memory;
    for (auto _ : state) {
        cell->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cell, one ? '1' : '2');
        QTest::keyClick(cell, Qt::Key_Tab);
        one = !one;
    }
    if (w.h.table()->updatePending()) state.SkipWithError("leaving the cell did not run the Update");
    memory.report(state, w.payments);
}

void BM_LargestLoanWindow_ExtraPaymentKeyAndLeave(benchmark::State& state) { keyAndLeave(state, "MEP(0)"); }
void BM_LargestLoanWindow_EscrowKeyAndLeave(benchmark::State& state) { keyAndLeave(state, "MSP(0)"); }

// The year table in calendar years, at the last one, and back.
void BM_LargestLoanWindow_LastCalendarYear(benchmark::State& state) {
    LargeLoanWindow w(state);
    if (!loaded(state, w)) return;
    auto* years = w.h.find<QComboBox>("comboYear");
    const PeakMemory memory;
    for (auto _ : state) {
        w.h.table()->selectMode("Calendar Year");
        if (years->count() < 2) {
            state.SkipWithError("the calendar years are not listed");
            return;
        }
        years->setCurrentIndex(years->count() - 1);
        emit years->activated(years->currentIndex());
        w.h.table()->selectMode("Financial Year");
    }
    memory.report(state, w.payments);
}

// A chart window opened from the menu and drawn.
void openChart(benchmark::State& state, void (vh::ui::MDIForm1::*show)(), const char* name) {
    LargeLoanWindow w(state);
    if (!loaded(state, w)) return;
    const PeakMemory memory;
    for (auto _ : state)
        if (!vh::bench::openAndDrawChart(state, w.h, [&] { (w.h.window.get()->*show)(); }, name)) return;
    memory.report(state, w.payments);
}

void BM_LargestLoanWindow_LoanChart(benchmark::State& state) {
    openChart(state, &vh::ui::MDIForm1::showLoanChart, "Chart");
}
void BM_LargestLoanWindow_SummaryChart(benchmark::State& state) {
    openChart(state, &vh::ui::MDIForm1::showSummaryChart, "SumChart");
}

// File > Print, a report chosen and printed to a PDF file.
void printReport(benchmark::State& state, vh::ReportKind kind) {
    LargeLoanWindow w(state);
    if (!loaded(state, w)) return;
    const PeakMemory memory;
    for (auto _ : state) {
        w.h.window->printCommand();
        auto* print = w.h.find<vh::ui::frmPrint>("frmPrint");
        if (!print) {
            state.SkipWithError("the print window did not open");
            return;
        }
        print->selectKind(kind);
        print->cmdPrint1_Click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (vh::fileSize(w.pdfPath).value_or(0) == 0) state.SkipWithError("no PDF was written");
    memory.report(state, w.payments);
}

void BM_LargestLoanWindow_PrintFinancialYears(benchmark::State& state) {
    printReport(state, vh::ReportKind::Financial);
}
void BM_LargestLoanWindow_PrintCalendarYears(benchmark::State& state) {
    printReport(state, vh::ReportKind::Calendar);
}

// A chart window's print button: the chart with the loan's summary printed to a PDF file.
void BM_LargestLoanWindow_PrintLoanChart(benchmark::State& state) {
    LargeLoanWindow w(state);
    if (!loaded(state, w)) return;
    const PeakMemory memory;
    for (auto _ : state) w.h.window->printChart(vh::ReportKind::LoanChart);
    if (vh::fileSize(w.pdfPath).value_or(0) == 0) state.SkipWithError("no PDF was written");
    memory.report(state, w.payments);
}

// File > Save As to a new name.
void BM_LargestLoanWindow_SaveAs(benchmark::State& state) {
    LargeLoanWindow w(state);
    if (!loaded(state, w)) return;
    const QString target = QString::fromStdString(w.h.folder.file("saved.vdh"));
    const PeakMemory memory;
    for (auto _ : state) {
        w.h.platform.files.names.push_back(target);
        w.h.window->Saveas();
    }
    if (vh::fileSize(target.toStdString()).value_or(0) == 0) state.SkipWithError("nothing was saved");
    memory.report(state, w.payments);
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(4096)->Arg(8192)->Arg(16384)->Arg(32767)->Complexity()->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_LargestLoanWindow_Open)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_NewLoanCalculation)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_ExtraPaymentKeyAndLeave)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_EscrowKeyAndLeave)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_LastCalendarYear)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_LoanChart)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_SummaryChart)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_PrintFinancialYears)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_PrintCalendarYears)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_PrintLoanChart)->Apply(sizes);
BENCHMARK(BM_LargestLoanWindow_SaveAs)->Apply(sizes);
