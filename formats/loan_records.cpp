/*
 * Encodes and decodes the loan file's fixed-size records at fixed byte offsets: the header with
 * the loan's terms, the summary of the computed schedule, and one schedule row per payment. Each
 * encode starts from a value-initialized Record, so bytes that no field covers are written as
 * zero. The exception is a schedule row's reserved tail, which is carried through unchanged. Loan
 * type codes map to display names and payments per year, and the signature record is checked.
 */
#include "formats/loan_records.h"

#include <algorithm>
#include <cstring>

namespace vh {

const char* const kBannerText = "\u00A5\u00A5\u00A5\u00A5 Vardenholt 2004 Date File \u00A5\u00A5\u00A5\u00A5";
const char* const kSignatureText = "This is Vardenholtledgers 2004";
const char* const kProductName = "Vardenholt 2004";

Record LoanHeader::encode() const {
    Record r{};
    putCurrency(r, 0, LoanAmount);
    putSingle(r, 8, InterestRate);
    putSingle(r, 12, TermCount);
    putInt16(r, 16, TermUnit);
    putDate(r, 18, StartDate);
    putInt16(r, 26, LoanTypeCode);
    putInt16(r, 58, PaymentFrequency);
    putText(r, 62, 38, Description);
    return r;
}

LoanHeader LoanHeader::decode(const Record& r) {
    LoanHeader h;
    h.LoanAmount = getCurrency(r, 0);
    h.InterestRate = getSingle(r, 8);
    h.TermCount = getSingle(r, 12);
    h.TermUnit = getInt16(r, 16);
    h.StartDate = getDate(r, 18);
    h.LoanTypeCode = getInt16(r, 26);
    h.PaymentFrequency = getInt16(r, 58);
    h.Description = getText(r, 62, 38);
    return h;
}

Record LoanSummary::encode() const {
    Record r{};
    putInt16(r, 0, TermYears);
    putInt16(r, 2, TermPayments);
    putCurrency(r, 4, BaseInterest);
    putCurrency(r, 12, TotalInterest);
    putInt16(r, 20, PaymentCount);
    putInt16(r, 22, PayoffYear);
    putCurrency(r, 24, TotalPayment);
    putCurrency(r, 32, BaseTotalPayment);
    putCurrency(r, 40, EarlyPrincipal);
    // Offset 48 is always written as a zero currency, and decode never reads it.
    putCurrency(r, 48, Currency());
    putCurrency(r, 56, InterestSaved);
    putCurrency(r, 64, FinalBalance);
    putDate(r, 72, PayoffDate);
    putInt16(r, 80, TermReduction);
    putInt16(r, 82, RateChanged);
    putInt16(r, 84, FirstCalendarYear);
    putInt16(r, 86, LastCalendarYear);
    putSingle(r, 88, BasePayment);
    putSingle(r, 92, PaymentIncrease);
    // Written as an empty text of width 4; decode reads nothing back from offset 96.
    putText(r, 96, 4, "");
    return r;
}

LoanSummary LoanSummary::decode(const Record& r) {
    LoanSummary s;
    s.TermYears = getInt16(r, 0);
    s.TermPayments = getInt16(r, 2);
    s.BaseInterest = getCurrency(r, 4);
    s.TotalInterest = getCurrency(r, 12);
    s.PaymentCount = getInt16(r, 20);
    s.PayoffYear = getInt16(r, 22);
    s.TotalPayment = getCurrency(r, 24);
    s.BaseTotalPayment = getCurrency(r, 32);
    s.EarlyPrincipal = getCurrency(r, 40);
    s.InterestSaved = getCurrency(r, 56);
    s.FinalBalance = getCurrency(r, 64);
    s.PayoffDate = getDate(r, 72);
    s.TermReduction = getInt16(r, 80);
    s.RateChanged = getInt16(r, 82);
    s.FirstCalendarYear = getInt16(r, 84);
    s.LastCalendarYear = getInt16(r, 86);
    s.BasePayment = getSingle(r, 88);
    s.PaymentIncrease = getSingle(r, 92);
    return s;
}

Record ScheduleRow::encode() const {
    Record r{};
    putInt16(r, 0, YearNo);
    putInt16(r, 2, PayNo);
    putDate(r, 4, PayDate);
    putSingle(r, 12, Rate);
    putInt16(r, 16, AutoPayment);
    putInt16(r, 18, ManualPayment);
    putCurrency(r, 20, Payment);
    putCurrency(r, 28, Interest);
    putCurrency(r, 36, Principal);
    putCurrency(r, 44, ExtraPayment);
    putCurrency(r, 52, RemainingPrincipal);
    putCurrency(r, 60, EscrowPayment);
    putCurrency(r, 68, BankPaidEscrow);
    putCurrency(r, 76, EscrowBalance);
    // The reserved bytes go back exactly as they were read.
    std::copy(Reserved.begin(), Reserved.end(), r.begin() + 84);
    return r;
}

ScheduleRow ScheduleRow::decode(const Record& r) {
    ScheduleRow s;
    s.YearNo = getInt16(r, 0);
    s.PayNo = getInt16(r, 2);
    s.PayDate = getDate(r, 4);
    s.Rate = getSingle(r, 12);
    s.AutoPayment = getInt16(r, 16);
    s.ManualPayment = getInt16(r, 18);
    s.Payment = getCurrency(r, 20);
    s.Interest = getCurrency(r, 28);
    s.Principal = getCurrency(r, 36);
    s.ExtraPayment = getCurrency(r, 44);
    s.RemainingPrincipal = getCurrency(r, 52);
    s.EscrowPayment = getCurrency(r, 60);
    s.BankPaidEscrow = getCurrency(r, 68);
    s.EscrowBalance = getCurrency(r, 76);
    // The 16 bytes from offset 84 are kept so that encode can write them back as they were.
    std::copy_n(r.begin() + 84, 16, s.Reserved.begin());
    return s;
}

// Only code 2 gives 26 payments a year; every other code, unknown ones included, gives 12.
int paymentsPerYearFor(std::int16_t loanTypeCode) { return loanTypeCode == 2 ? 26 : 12; }

// Unknown codes give an empty text, which loanTypeCodeFor maps back to 0.
std::string loanTypeText(std::int16_t loanTypeCode) {
    switch (loanTypeCode) {
        case 1: return "Fixed Rate";
        case 2: return "Biweekly";
        case 3: return "Adjustable Rate";
        case 9: return "Reverse Mortgage";
        default: return {};
    }
}

// Inverse of loanTypeText over the four known codes; any other text, the empty one included, gives
// 0.
std::int16_t loanTypeCodeFor(const std::string& text) {
    for (std::int16_t code : {1, 2, 3, 9})
        if (loanTypeText(code) == text) return code;
    return 0;
}

// A null record fails the check; otherwise only the record's first 29 bytes are compared with the
// fixed text, so later bytes do not affect the result.
bool passesLoanFileCheck(const Record* signatureRecord) {
    if (signatureRecord == nullptr) return false;
    return std::memcmp(signatureRecord->data(), "This is Vardenholtledgers 200", 29) == 0;
}

}  // namespace vh
