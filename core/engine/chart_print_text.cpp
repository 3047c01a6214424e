/*
 * Builds the texts printed around a chart: a heading naming the chart, and a CR LF block with the
 * loan's description, terms and totals. The block is read from the description, header and summary
 * records. One template serves both the on-disk record file and the in-memory image. The loan
 * panel's kind decides whether the reverse-mortgage lines or the payment totals follow the common
 * lines.
 */
#include "core/engine/chart_print_text.h"

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/formats/loan_records.h"

namespace vh {

namespace {

// "200000", "1234.5": an amount as a plain number.
std::string shortest(Currency value) {
    // Trailing zeros are dropped, then a bare point, so a text of 1234.50 becomes 1234.5.
    std::string text = plainDecimal(value);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

// Records only needs a read(record) that returns something testable and dereferenceable, as
// RecordFile and RecordImage both provide.
template <class Records>
std::optional<std::string> tail(const Records& file, LoanKind kind) {
    const auto description = file.read(kDescriptionRecord);
    const auto headerRecord = file.read(kHeaderRecord);
    const auto summaryRecord = file.read(kSummaryRecord);
    // If any one of the three records is missing, no partial text is returned.
    if (!description || !headerRecord || !summaryRecord) return std::nullopt;
    const LoanHeader h = LoanHeader::decode(*headerRecord);
    const LoanSummary s = LoanSummary::decode(*summaryRecord);
    // Reverse follows the panel's kind, while the "Loan Type" caption below comes from the
    // header's own kind.
    const bool reverse = kind.isReverse();
    const std::string nl = "\r\n";
    const std::string word = termWord(h.TermUnit);

    std::string text = "Loan Description:  " + trimSpaces(getText(*description, 0, kRecordSize)) + nl;
    text += (reverse ? "Amount of Equity:  " : "Amount of Loan:  ") + shortest(h.LoanAmount) +
            (reverse ? "    Initial Interest Rate: " : "    Initial Interest Rate:  ") + singleText(h.InterestRate) +
            "% " + word + " in Loan:  " + singleText(h.TermCount) + word + nl;
    text += "Loan Starting Date:  " + formatDate(h.StartDate) + "       Loan Type:  " + h.kind().caption() + nl;
    // A reverse mortgage reads its figures from summary fields that hold other totals for other
    // loans: InterestSaved is the cash advance and TotalPayment is the balance. It returns before
    // the payment totals.
    if (reverse) {
        text += "Cash Advance:  " + shortest(s.InterestSaved) + nl;
        text += "Interest Accrued:  " + shortest(s.TotalInterest) + nl;
        text += "Loan Balance:  " + shortest(s.TotalPayment) + nl;
        return text;
    }
    text += "Entire Loan Total Payment:  " + shortest(s.TotalPayment) + nl;
    text += "Entire Loan Total Interest Payment:  " + shortest(s.TotalInterest) + nl;
    // The three early-payment lines appear only when the stored saving is above zero.
    if (s.InterestSaved > Currency()) {
        text += "Entire Loan Total Payment Without Early Principal Payment:  " + shortest(s.BaseTotalPayment) + nl;
        text += "Early Principal Payment:  " + shortest(s.EarlyPrincipal) + nl;
        text += "Interest Saved:  " + shortest(s.InterestSaved) + nl;
    }
    return text;
}

}  // namespace

std::string chartPrintHead(ReportKind kind) {
    return std::string(kProductName) + (kind == ReportKind::SummaryChart ? ":  Loan Summary Chart" : ":  Loan Chart");
}

// Both overloads share tail(), so the two sources give the same text.
std::optional<std::string> chartPrintTail(const RecordFile& file, LoanKind kind) {
    return tail(file, kind);
}

std::optional<std::string> chartPrintTail(const RecordImage& file, LoanKind kind) {
    return tail(file, kind);
}

}  // namespace vh
