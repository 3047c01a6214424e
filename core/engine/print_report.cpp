/*
 * Composes a printed loan report line by line onto a ReportPrinter. A Composer first reads the
 * description, header and summary records, then prints a heading, a loan block with column
 * headings, a body chosen by the report kind, and a closing summary. Each body reads schedule rows
 * one at a time by payment number, prints the chosen rows and adds them into a Group, whose sums
 * and last row make the bold total lines. The printer's failure state is checked after the body
 * and again at the end, and a money overflow in the totals is caught in compose, so the report
 * then ends with false. Both public overloads run the same template and differ only in their
 * record source.
 */
#include "core/engine/print_report.h"

#include <algorithm>
#include <optional>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh {

namespace {

constexpr const char* kFont = "Arial";

// Numbers other than money print as the printer writes them: a space for the plus sign and one
// after.
std::string number(long value) { return (value < 0 ? "" : " ") + std::to_string(value) + " "; }
// The float form spaces the text from singleText the same way, so a negative rate gets no leading
// space.
std::string number(float value) { return (value < 0 ? "" : " ") + singleText(value) + " "; }

// Gives 0 when the date has no civil form, a value that no normalised month from 1 to 12 equals.
int monthOf(DateValue date) {
    const auto civil = civilFromSerial(date);
    return civil ? civil->month : 0;
}

// The sums and the last row of a group of rows.
struct Group {
    // Counts the rows added, so callers can tell an empty group from one that has a last row.
    int rows = 0;
    // Each field sums one column over the added rows, so a group's totals print without reading
    // its rows again.
    Currency payment, interest, principal, extra, escrow, bankPaid;
    // Keeps the final row added, which the totals use for the escrow balance and, for a reverse
    // loan, for the interest, extra and balance columns.
    ScheduleRow last;

    void add(const ScheduleRow& r) {
        ++rows;
        payment = payment + r.Payment;
        interest = interest + r.Interest;
        principal = principal + r.Principal;
        extra = extra + r.ExtraPayment;
        escrow = escrow + r.EscrowPayment;
        bankPaid = bankPaid + r.BankPaidEscrow;
        last = r;
    }
};

// Records is the record source; it is used only through read(record), which returns an optional
// record, so a RecordFile and a RecordImage both fit.
template <class Records>
class Composer {
public:
    // The loan kind comes from the request, not from the file's header, so it sets the columns and
    // the row count of a year group. A page break follows every 2 groups for a biweekly loan and
    // every 4 otherwise.
    Composer(ReportPrinter& p, const ReportRequest& request, const Records& file)
        : p_(p),
          req_(request),
          file_(file),
          reverse_(request.loanKind.isReverse()),
          biweekly_(request.loanKind.isBiweekly()),
          perYear_(request.loanKind.paymentsPerYear()),
          groupsPerPage_(biweekly_ ? 2 : 4) {}

    // Chart kinds and unreadable records return false before anything prints. A failed body skips
    // the closing summary, but the lines already printed stay.
    bool run() {
        if (isChartKind(req_.kind) || !load()) return false;
        heading();
        loanBlock();
        if (!body() || p_.failed()) return false;
        closingSummary();
        return !p_.failed();
    }

private:
    // All three records must read. The description is the first kRecordSize characters of its
    // record with the spaces trimmed, and a negative payment count becomes 0, so no body prints a
    // row.
    bool load() {
        const auto description = file_.read(kDescriptionRecord);
        const auto header = file_.read(kHeaderRecord);
        const auto summary = file_.read(kSummaryRecord);
        if (!description || !header || !summary) return false;
        description_ = trimSpaces(getText(*description, 0, kRecordSize));
        header_ = LoanHeader::decode(*header);
        summary_ = LoanSummary::decode(*summary);
        count_ = std::max<int>(0, summary_.PaymentCount);
        return true;
    }

    // Empty when record n cannot be read; every body then returns false at once.
    std::optional<ScheduleRow> row(int n) {
        const auto record = file_.read(rowRecord(n));
        if (!record) return std::nullopt;
        return ScheduleRow::decode(*record);
    }

    // A compact request drops every spacing line and the heading's page number that are guarded by
    // this test.
    bool isDefault() const { return !req_.compact; }
    void emptyLine() { p_.endLine(); }
    void line(int column, const std::string& text) {
        p_.printAt(column, text);
        p_.endLine();
    }
    // number pads with spaces, so page 3 prints as "page  3 " at column 120.
    void pageNumberLine() { line(120, "page " + number(static_cast<long>(p_.pageNumber()))); }

    // The title prints bold at size 12 between lines at size 10, and the size is left at 10 for
    // the loan block.
    void heading() {
        p_.setFontName(kFont);
        p_.setBold(true);
        emptyLine();
        if (isDefault()) emptyLine();
        p_.setFontSize(10);
        p_.setBold(false);
        if (isDefault()) pageNumberLine();
        p_.setBold(true);
        p_.setFontSize(12);
        line(18, reportTitle(req_.kind, req_.choices));
        p_.setFontSize(10);
        if (isDefault()) emptyLine();
    }

    // pageBreak prints this block again, so every page repeats the loan details and the column
    // headings. Bold is turned off at the end for the rows. Each printAt places text on the
    // current line, and line ends it.
    void loanBlock() {
        p_.setBold(true);
        line(10, "Loan Description:   " + description_);
        p_.printAt(10, (reverse_ ? "Amount of Equity:  " : "Amount of Loan:  ") + formatMoney(header_.LoanAmount));
        p_.printAt(45, "Initial Interest Rate:  " + number(header_.InterestRate) + "%");
        const std::string word = termWord(header_.TermUnit);
        // When termWord gives " Years" and the count is 30, this prints " Years in Loan:   30
        // Years".
        line(80, word + " in Loan:  " + number(header_.TermCount) + word);
        p_.printAt(10, "Loan Starting Date:  " + std::string(" ") + formatDate(header_.StartDate));
        line(45, "Loan Type:  " + std::string(" ") + header_.kind().caption());
        emptyLine();
        columnHeadings();
        p_.setBold(false);
    }

    // A reverse loan gets four money headings ending with Home Equity. Other loans name the
    // payment column by the loan's frequency, then print four more headings.
    void columnHeadings() {
        p_.printAt(5, "Year");
        p_.printAt(13, reverse_ ? "Get #" : "Pay #");
        p_.printAt(27, "Date");
        p_.printAt(38, "Rate");
        if (reverse_) {
            p_.printAt(48, "CashAdvance");
            p_.printAt(65, "InterestAccrued");
            p_.printAt(85, "LoanBalance");
            line(105, "Home Equity");
            return;
        }
        if (biweekly_)
            p_.printAt(48, "BiweeklyPay");
        else
            p_.printAt(50, "MonthlyPay");
        p_.printAt(65, "Interest");
        p_.printAt(77, "PrincipalPay");
        p_.printAt(92, "ExtraPay");
        line(102, "PrincipalBalance");
    }

    // A reverse row has no principal column, so its interest and extra columns move right to match
    // the reverse headings. Every row ends with the remaining principal at column 115.
    void rowLine(const ScheduleRow& r) {
        p_.printAt(6, number(static_cast<long>(r.YearNo)));
        p_.printAt(13, number(static_cast<long>(r.PayNo)));
        p_.printAt(25, formatDate(r.PayDate));
        p_.printAt(40, number(r.Rate) + "%");
        p_.printAt(55, formatMoney(r.Payment));
        if (reverse_) {
            p_.printAt(75, formatMoney(r.Interest));
            p_.printAt(95, formatMoney(r.ExtraPayment));
        } else {
            p_.printAt(70, formatMoney(r.Interest));
            p_.printAt(83, formatMoney(r.Principal));
            p_.printAt(100, formatMoney(r.ExtraPayment));
        }
        line(115, formatMoney(r.RemainingPrincipal));
    }

    // For other loans the totals print the summed interest, principal and extra payment. For a
    // reverse loan they print the last row's interest, extra and balance instead of sums.
    // spacingAlways forces the blank line after the totals even in compact output.
    void groupTotal(const std::string& label, const Group& g, bool spacingAlways) {
        p_.setBold(true);
        p_.printAt(6, label);
        p_.printAt(50, formatMoney(g.payment));
        if (reverse_) {
            p_.printAt(68, formatMoney(g.last.Interest));
            p_.printAt(87, formatMoney(g.last.ExtraPayment));
            line(107, formatMoney(g.last.RemainingPrincipal));
        } else {
            p_.printAt(64, formatMoney(g.interest));
            p_.printAt(76, formatMoney(g.principal));
            line(92, formatMoney(g.extra));
        }
        line(6, "Escrow Payment:  " + formatMoney(g.escrow) + "      Bank Paid Taxes, Insurance,etc:  " +
                    formatMoney(g.bankPaid) + "      Escrow Balance: " + formatMoney(g.last.EscrowBalance));
        p_.setBold(false);
        if (spacingAlways || isDefault()) emptyLine();
    }

    // Unlike the heading, the page number here prints in compact output too.
    void pageBreak() {
        p_.newPage();
        if (isDefault()) emptyLine();
        p_.setFontName(kFont);
        p_.setFontSize(10);
        emptyLine();
        pageNumberLine();
        if (isDefault()) {
            emptyLine();
            emptyLine();
        }
        loanBlock();
    }

    // For year 3 this gives "Year 3  Total:".
    static std::string yearLabel(int year) { return "Year " + std::to_string(year) + "  Total:"; }
    static std::string calendarLabel(int year, const char* tail) {
        return "Calendar Year  " + std::to_string(year) + tail;
    }

    bool body() {
        switch (req_.kind) {
            case ReportKind::Statement: return statement();
            case ReportKind::Financial: return entireLoan(false);
            case ReportKind::Calendar: return entireLoan(true);
            case ReportKind::FinancialYear: return oneFinancialYear();
            case ReportKind::CalendarYear: return oneCalendarYear();
            default: return false;
        }
    }

    // Kinds 2 and 3: groups of at most a year's rows, a financial year or the rows of one
    // calendar year, with a new page after every few groups.
    bool entireLoan(bool byCalendar) {
        Group g;
        int groups = 0;
        // Prints the group's total, labelled from its last row's financial year or calendar year,
        // then empties the group and counts it for the page breaks.
        auto close = [&] {
            groupTotal(byCalendar ? calendarLabel(calendarYear(g.last.PayDate), "  Total:") : yearLabel(g.last.YearNo),
                       g, false);
            g = Group{};
            ++groups;
        };
        for (int n = 1; n <= count_; ++n) {
            const auto r = row(n);
            if (!r || p_.failed()) return false;
            // A group closes before a new row once it holds perYear_ rows or, by calendar year,
            // when the row's year differs. For a monthly loan whose first payment is in March, the
            // first calendar group holds 10 rows.
            if (g.rows > 0 &&
                (g.rows == perYear_ || (byCalendar && calendarYear(r->PayDate) != calendarYear(g.last.PayDate)))) {
                close();
                // With 4 groups per page the break follows the 4th, 8th and later groups. The last
                // group closes after the loop, so no page follows it.
                if (groups % groupsPerPage_ == 0) pageBreak();
            }
            rowLine(*r);
            g.add(*r);
        }
        if (g.rows > 0) close();
        return true;
    }

    // Prints the first run of rows in the chosen month and statement year, at most perYear_ + 1
    // rows. The year to date adds every row of that calendar year up to the month. The scan stops
    // at the first row of a later calendar year.
    bool statement() {
        const int m = req_.choices.month;
        const int c = req_.choices.statementYear;
        auto inMonth = [&](const ScheduleRow& r) { return calendarYear(r.PayDate) == c && monthOf(r.PayDate) == m; };
        Group yearToDate;
        int printed = 0;
        bool monthEnded = false;
        for (int n = 1; n <= count_; ++n) {
            const auto r = row(n);
            if (!r) return false;
            if (inMonth(*r) && !monthEnded && printed < perYear_ + 1) {
                rowLine(*r);
                ++printed;
            } else if (printed > 0) {
                monthEnded = true;
            }
            if (calendarYear(r->PayDate) == c && monthOf(r->PayDate) <= m) yearToDate.add(*r);
            if (calendarYear(r->PayDate) > c) break;
        }
        groupTotal(calendarLabel(c, "  Year to Date:"), yearToDate, true);
        return true;
    }

    // Financial year k covers payments (k-1)*perYear_+1 through k*perYear_, cut at count_. For k =
    // 3 on a monthly loan that is payments 25 to 36. The product is taken in long.
    bool oneFinancialYear() {
        const int k = req_.choices.financialYear;
        Group g;
        const long first = static_cast<long>(k - 1) * perYear_ + 1;
        for (long n = first; n < first + perYear_ && n <= count_; ++n) {
            const auto r = row(static_cast<int>(n));
            if (!r) return false;
            rowLine(*r);
            g.add(*r);
        }
        // When no row falls in the year, the label uses k itself.
        groupTotal(yearLabel(g.rows > 0 ? g.last.YearNo : k), g, true);
        return true;
    }

    // Rows before year c are skipped, the run in year c prints, and the first row after that run
    // ends the scan. The perYear_ + 1 cap leaves room for a calendar year that holds 27 biweekly
    // dates.
    bool oneCalendarYear() {
        const int c = req_.choices.calendarYear;
        Group g;
        for (int n = 1; n <= count_ && g.rows < perYear_ + 1; ++n) {
            const auto r = row(n);
            if (!r) return false;
            const int year = calendarYear(r->PayDate);
            if (year == c) {
                rowLine(*r);
                g.add(*r);
            } else if (g.rows > 0 || year > c) {
                break;
            }
        }
        groupTotal(calendarLabel(c, "  Total:"), g, true);
        return true;
    }

    // The three savings lines print only when the summary's InterestSaved is above zero.
    void closingSummary() {
        p_.setBold(true);
        emptyLine();
        auto summaryLine = [&](const std::string& text) {
            line(10, text);
            emptyLine();
        };
        if (reverse_) {
            summaryLine("Total Cash Advance:  " + formatMoney(summary_.InterestSaved));
            summaryLine("Total Interest Accrued:  " + formatMoney(summary_.TotalInterest));
            summaryLine("Loan Balance:  " + formatMoney(summary_.TotalPayment));
        } else {
            summaryLine("Entire Loan Total Payment:  " + formatMoney(summary_.TotalPayment));
            summaryLine("Entire Loan Total Interest Payment:  " + formatMoney(summary_.TotalInterest));
            if (summary_.InterestSaved > Currency()) {
                summaryLine("Entire Loan Total Payment Without Any Early Principal Payment:  " +
                            formatMoney(summary_.BaseTotalPayment));
                summaryLine("Early Principal Payment:  " + formatMoney(summary_.EarlyPrincipal));
                summaryLine("Interest Saved From Early Principal Payment:  " + formatMoney(summary_.InterestSaved));
            }
        }
        p_.setBold(false);
    }

    ReportPrinter& p_;
    const ReportRequest& req_;
    const Records& file_;
    const bool reverse_;
    const bool biweekly_;
    const int perYear_;    // rows of a year group
    const int groupsPerPage_;
    std::string description_;
    LoanHeader header_;
    LoanSummary summary_;
    // Set by load; every body reads rows 1 through this number at most.
    int count_ = 0;
};

// The Composer lives only for this call and keeps references to the printer, the request and the
// file.
template <class Records>
bool compose(ReportPrinter& printer, const ReportRequest& request, const Records& file) {
    try {
        return Composer<Records>(printer, request, file).run();
    } catch (const CurrencyOverflow&) {
        // Totals past the money range: the report stops as at an unreadable record.
        return false;
    }
}

}  // namespace

bool printReport(ReportPrinter& printer, const ReportRequest& request, const RecordFile& file) {
    return compose(printer, request, file);
}

bool printReport(ReportPrinter& printer, const ReportRequest& request, const RecordImage& file) {
    return compose(printer, request, file);
}

}  // namespace vh
