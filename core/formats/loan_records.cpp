/*
 * Defines the byte layouts of the loan header, summary and schedule rows, and the texts of a new
 * file's first records. Each layout is a static table of (member, name, byte offset, optional
 * width) built on first use, and the encode and decode methods of each record type only forward to
 * it. writeLoanFileHead writes records 1 to 3, and passesLoanFileCheck tests record 3 when a file
 * is read.
 */
#include "core/formats/loan_records.h"

#include <cstring>

#include "core/common/record_layout.h"

namespace vh {

// Written as record 1 of each new loan file by writeLoanFileHead.
const char* const kBannerText = "\u00A5\u00A5\u00A5\u00A5 Vardenholt 2004 Date File \u00A5\u00A5\u00A5\u00A5";
const char* const kSignatureText = "This is Vardenholtledgers 2004";
const char* const kProductName = "Vardenholt 2004";

namespace {

// Offsets are byte positions within one record: an 8-byte amount at 0, floats at 8 and 12, and the
// 38-character description filling bytes 62 to 99. Bytes 28 to 57 are named by no field.
const RecordLayout<LoanHeader>& headerLayout() {
    using H = LoanHeader;
    // Function-local statics are built once, on the first call, and shared by every encode and
    // decode after it.
    static const RecordLayout<H> layout{
        field<&H::LoanAmount>("LoanAmount", 0),
        field<&H::InterestRate>("InterestRate", 8),
        field<&H::TermCount>("TermCount", 12),
        field<&H::TermUnit>("TermUnit", 16),
        field<&H::StartDate>("StartDate", 18),
        field<&H::LoanTypeCode>("LoanTypeCode", 26),
        field<&H::PaymentFrequency>("PaymentFrequency", 58),
        field<&H::Description>("Description", 62, 38),
    };
    return layout;
}

const RecordLayout<LoanSummary>& summaryLayout() {
    using S = LoanSummary;
    // Two gaps are declared explicitly, a zeroed 8-byte amount at 48 and 4 blank bytes at 96, so
    // that the summary's fields reach the end of the record at byte 100.
    static const RecordLayout<S> layout{
        field<&S::TermYears>("TermYears", 0),
        field<&S::TermPayments>("TermPayments", 2),
        field<&S::BaseInterest>("BaseInterest", 4),
        field<&S::TotalInterest>("TotalInterest", 12),
        field<&S::PaymentCount>("PaymentCount", 20),
        field<&S::PayoffYear>("PayoffYear", 22),
        field<&S::TotalPayment>("TotalPayment", 24),
        field<&S::BaseTotalPayment>("BaseTotalPayment", 32),
        field<&S::EarlyPrincipal>("EarlyPrincipal", 40),
        zero<S>("(unused amount)", 48, 8),
        field<&S::InterestSaved>("InterestSaved", 56),
        field<&S::FinalBalance>("FinalBalance", 64),
        field<&S::PayoffDate>("PayoffDate", 72),
        field<&S::TermReduction>("TermReduction", 80),
        field<&S::RateChanged>("RateChanged", 82),
        field<&S::FirstCalendarYear>("FirstCalendarYear", 84),
        field<&S::LastCalendarYear>("LastCalendarYear", 86),
        field<&S::BasePayment>("BasePayment", 88),
        field<&S::PaymentIncrease>("PaymentIncrease", 92),
        blank<S>("(unused text)", 96, 4),
    };
    return layout;
}

const RecordLayout<ScheduleRow>& rowLayout() {
    using R = ScheduleRow;
    // Each 8-byte amount follows the last: Payment at 20, Interest at 28, and so on to
    // EscrowBalance at 76. Reserved then takes bytes 84 to 99.
    static const RecordLayout<R> layout{
        field<&R::YearNo>("YearNo", 0),
        field<&R::PayNo>("PayNo", 2),
        field<&R::PayDate>("PayDate", 4),
        field<&R::Rate>("Rate", 12),
        field<&R::AutoPayment>("AutoPayment", 16),
        field<&R::ManualPayment>("ManualPayment", 18),
        field<&R::Payment>("Payment", 20),
        field<&R::Interest>("Interest", 28),
        field<&R::Principal>("Principal", 36),
        field<&R::ExtraPayment>("ExtraPayment", 44),
        field<&R::RemainingPrincipal>("RemainingPrincipal", 52),
        field<&R::EscrowPayment>("EscrowPayment", 60),
        field<&R::BankPaidEscrow>("BankPaidEscrow", 68),
        field<&R::EscrowBalance>("EscrowBalance", 76),
        // Kept byte for byte as read, so that copied rows carry it over.
        field<&R::Reserved>("Reserved", 84, 16),
    };
    return layout;
}

}  // namespace

const RecordLayout<LoanHeader>& LoanHeader::layout() { return headerLayout(); }
Record LoanHeader::encode() const { return headerLayout().encode(*this); }
LoanHeader LoanHeader::decode(const Record& r) { return headerLayout().decode(r); }

const RecordLayout<LoanSummary>& LoanSummary::layout() { return summaryLayout(); }
Record LoanSummary::encode() const { return summaryLayout().encode(*this); }
LoanSummary LoanSummary::decode(const Record& r) { return summaryLayout().decode(r); }

const RecordLayout<ScheduleRow>& ScheduleRow::layout() { return rowLayout(); }
Record ScheduleRow::encode() const { return rowLayout().encode(*this); }
ScheduleRow ScheduleRow::decode(const Record& r) { return rowLayout().decode(r); }

// Writes only records 1 to 3. The header, summary and rows are written by the caller.
void writeLoanFileHead(RecordImage& file, const std::string& description) {
    file.write(kBannerRecord, textRecord(kBannerText));
    file.write(kDescriptionRecord, textRecord(description));
    file.write(kSignatureRecord, textRecord(kSignatureText));
}

// Compares 29 bytes, which is the prefix without the final digit. Both "This is Vardenholtledgers
// 2004" and one ending in another digit pass.
bool passesLoanFileCheck(const Record* signatureRecord) {
    if (signatureRecord == nullptr) return false;
    return std::memcmp(signatureRecord->data(), "This is Vardenholtledgers 200", 29) == 0;
}

}  // namespace vh
