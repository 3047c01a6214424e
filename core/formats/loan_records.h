#pragma once
// The records of a loan file: banner (1), description (2), signature (3), LoanHeader (6),
// LoanSummary (7) and one ScheduleRow per payment (payment n in record n + 10).

#include <array>
#include <cstdint>
#include <string>

#include "core/common/currency.h"
#include "core/common/date.h"
#include "core/common/record.h"
#include "core/common/record_file.h"
#include "core/formats/loan_kind.h"

namespace vh {

template <class T>
class RecordLayout;

constexpr long kBannerRecord = 1;
constexpr long kDescriptionRecord = 2;
constexpr long kSignatureRecord = 3;
constexpr long kHeaderRecord = 6;
constexpr long kSummaryRecord = 7;
constexpr long kFirstRowRecord = 11;
constexpr long rowRecord(long payment) { return payment + 10; }

// "¥¥¥¥ Vardenholt 2004 Date File ¥¥¥¥" (UTF-8; stored as Windows-1252 with ¥ = 0xA5).
extern const char* const kBannerText;
extern const char* const kSignatureText;
extern const char* const kProductName;

enum class TermUnit : std::int16_t { Years = 1, Months = 2, Biweeks = 3 };

struct LoanHeader {
    Currency LoanAmount;
    float InterestRate = 0;
    float TermCount = 0;
    std::int16_t TermUnit = 0;
    DateValue StartDate = 0;
    std::int16_t LoanTypeCode = 0;
    std::int16_t PaymentFrequency = 0;
    std::string Description;  // 38 characters at most once stored

    LoanKind kind() const { return LoanKind::fromCode(LoanTypeCode); }

    static const RecordLayout<LoanHeader>& layout();
    Record encode() const;
    static LoanHeader decode(const Record& r);
};

struct LoanSummary {
    std::int16_t TermYears = 0;
    std::int16_t TermPayments = 0;
    Currency BaseInterest;
    Currency TotalInterest;
    std::int16_t PaymentCount = 0;
    std::int16_t PayoffYear = 0;
    Currency TotalPayment;
    Currency BaseTotalPayment;
    Currency EarlyPrincipal;
    Currency InterestSaved;
    Currency FinalBalance;
    DateValue PayoffDate = 0;
    std::int16_t TermReduction = 0;
    std::int16_t RateChanged = 0;
    std::int16_t FirstCalendarYear = 0;
    std::int16_t LastCalendarYear = 0;
    float BasePayment = 0;
    float PaymentIncrease = 0;

    static const RecordLayout<LoanSummary>& layout();
    Record encode() const;
    static LoanSummary decode(const Record& r);
};

struct ScheduleRow {
    std::int16_t YearNo = 0;
    std::int16_t PayNo = 0;
    DateValue PayDate = 0;
    float Rate = 0;
    std::int16_t AutoPayment = 0;
    std::int16_t ManualPayment = 0;
    Currency Payment;
    Currency Interest;
    Currency Principal;
    Currency ExtraPayment;
    Currency RemainingPrincipal;
    Currency EscrowPayment;
    Currency BankPaidEscrow;
    Currency EscrowBalance;
    // Kept byte for byte as read, so that copied rows carry it over.
    std::array<std::uint8_t, 16> Reserved = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                             ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

    static const RecordLayout<ScheduleRow>& layout();
    Record encode() const;
    static ScheduleRow decode(const Record& r);
};

// Records 1 to 3 of a new loan file: the banner, the description and the signature.
void writeLoanFileHead(RecordImage& file, const std::string& description);

// The loan-file check: record 3 begins with "This is Vardenholtledgers 200" (case-sensitive).
bool passesLoanFileCheck(const Record* signatureRecord);

}  // namespace vh
