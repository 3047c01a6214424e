/*
 * Converts an old delimited-text loan file into the record image of a loan file. convertText reads
 * the items in a fixed order and writes the head, header, schedule rows and summary, throwing
 * Invalid at the first bad item. convertOldText turns that throw into a reason. convertOldLoanFile
 * drives the file steps: it copies the old file into the program folder, converts it, writes a
 * temporary copy, runs importLoad, keeps the old text beside the file, and overwrites the file
 * with the records. Import0 also installs the result as the working file.
 */
#include "core/session/old_format_conversion.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/common/cp1252.h"
#include "core/common/file_ops.h"
#include "core/common/loan_arithmetic.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/engine/recompute.h"
#include "core/formats/old_format_parser.h"
#include "core/formats/working_files.h"

namespace vh {

namespace {

// The limit keeps row and payment counts within the 16-bit fields they are cast into.
constexpr long kMaxPayments = 32767;
// A 32,767-payment old file with generous items stays far below this.
constexpr std::uint64_t kMaxOldFileBytes = 16ULL << 20;

// Invalid is thrown by invalid() and caught only in convertOldText, so a conversion stops at its
// first bad item.
struct Invalid {
    std::string reason;
};

[[noreturn]] void invalid(std::string reason) { throw Invalid{std::move(reason)}; }

// Each missing item is an error that names what was expected at that point.
class ItemSource {
public:
    explicit ItemSource(std::string_view text) : reader_(text) {}
    std::string next(const char* what) {
        auto item = reader_.next();
        if (!item) invalid(std::string("the text ends before ") + what);
        return *item;
    }

private:
    DelimitedTextReader reader_;
};

Currency currencyItem(const std::string& item, const char* what) {
    const auto value = parseCurrency(cp1252ToUtf8(item));
    if (!value) invalid(std::string(what) + " is not an amount: '" + cp1252ToUtf8(item) + "'");
    return *value;
}

// The value is narrowed to float; a double beyond float range such as 1e39 becomes infinite and is
// refused.
float singleItem(const std::string& item, const char* what) {
    const auto value = parseNumber(cp1252ToUtf8(item));
    const float single = value ? static_cast<float>(*value) : 0.0f;
    if (!value || !std::isfinite(single)) invalid(std::string(what) + " is not a number: '" + cp1252ToUtf8(item) + "'");
    return single;
}

DateValue dateItem(const std::string& item, const char* what) {
    const auto value = parseDate(cp1252ToUtf8(item));
    if (!value) invalid(std::string(what) + " is not a date: '" + cp1252ToUtf8(item) + "'");
    return *value;
}

// An integer as the old program converted one: rounded, halves to even, within 16 bits.
long integerItem(const std::string& text, const char* what) {
    const auto value = parseNumber(cp1252ToUtf8(text));
    const double rounded = value ? std::nearbyint(*value) : 0;
    // The range test is negated so that a NaN also fails; for example, "32767.6" rounds to 32768
    // and is refused.
    if (!value || !(rounded >= -32768 && rounded <= 32767))
        invalid(std::string(what) + " is not a whole number: '" + cp1252ToUtf8(text) + "'");
    return static_cast<long>(rounded);
}

OldTextLoan convertText(std::string_view text, TermUnit panelUnit) {
    OldTextLoan c;
    ItemSource items(text);
    // Items come in label/value pairs. Only the first label and the term label are compared; the
    // other labels are read and dropped.
    if (items.next("the loan name") != "Loan Name: ") invalid("the first item is not \"Loan Name: \"");
    const std::string description = items.next("the loan name");
    items.next("the loan amount");
    const Currency amount = currencyItem(items.next("the loan amount"), "the loan amount");
    if (amount <= Currency()) invalid("the loan amount is not positive");
    items.next("the interest rate");
    const float rate = singleItem(items.next("the interest rate"), "the interest rate");
    const std::string termLabel = items.next("the term");
    const std::string termItem = items.next("the term");
    items.next("the start date");
    const DateValue start = dateItem(items.next("the start date"), "the start date");
    items.next("the loan type");
    const std::string typeText = items.next("the loan type");

    // An unrecognised term label falls back to the unit the panel shows.
    TermUnit unit = panelUnit;
    if (termLabel == "Years in Loan: ") unit = TermUnit::Years;
    else if (termLabel == "Months in Loan: ") unit = TermUnit::Months;
    else if (termLabel == "Biweeks in Loan: ") unit = TermUnit::Biweeks;
    const auto term = parseNumber(cp1252ToUtf8(termItem));
    if (!term || !std::isfinite(static_cast<float>(*term))) invalid("the term is not a number: '" + cp1252ToUtf8(termItem) + "'");

    // An old file never held a reverse mortgage.
    const std::optional<LoanKind> kind = loanKindFromCaption(typeText);
    if (!kind || kind->isReverse())
        invalid("the loan type is none of \"Fixed Rate\", \"Biweekly\", \"Adjustable Rate\"");
    const int p = kind->paymentsPerYear();

    // For example, with a term of 29.2 years at 12 payments a year, termYears is 30 and
    // termPayments is 360. With a term of 100 months, termYears is ceil(8.33) = 9 and termPayments
    // is 100.
    double termPayments = 0;
    double termYears = 0;
    if (unit == TermUnit::Years) {
        termYears = std::ceil(*term);
        termPayments = p * termYears;
    } else {
        termYears = std::ceil(*term / p);
        termPayments = std::nearbyint(*term);
    }
    // The negated test also refuses NaN, and the bound keeps the int16 casts below in range.
    if (!(termPayments >= 1 && termPayments <= kMaxPayments)) invalid("the term gives no payments or more than 32,767");

    RecordImage& image = c.image;
    writeLoanFileHead(image, cp1252ToUtf8(description));
    LoanHeader header;
    header.LoanAmount = amount;
    header.InterestRate = rate;
    // TermCount keeps the term as written, not the rounded payment count.
    header.TermCount = static_cast<float>(*term);
    header.StartDate = start;
    header.LoanTypeCode = kind->code();
    Record headerRecord = header.encode();
    std::fill(headerRecord.begin() + 62, headerRecord.end(), 0);  // fields the conversion does not set hold 0
    image.write(kHeaderRecord, headerRecord);

    LoanSummary summary;
    summary.TermYears = static_cast<std::int16_t>(termYears);
    summary.TermPayments = static_cast<std::int16_t>(termPayments);
    summary.RateChanged = kind->isAdjustable() ? 1 : 0;

    long rows = 0;
    // Each payment is a group of nine items, and the first item of a group equal to "*****" ends
    // the list. Only items 1 to 4, 7 and 8 of a group are used.
    for (;;) {
        std::string group[9];
        for (auto& item : group) item = items.next("the \"*****\" that ends the payments");
        if (group[0] == "*****") break;
        // The test comes before the increment, so at most 32,767 rows are written.
        if (rows == kMaxPayments) invalid("more than 32,767 payments");
        ++rows;
        ScheduleRow row;
        // The year comes from the row's position in the list, not from the payment number read
        // from the item.
        row.YearNo = static_cast<std::int16_t>(yearOfPayment(rows, p));
        // The payment number is read from the ninth character on; an item of 8 characters or fewer
        // is parsed as empty text.
        row.PayNo = static_cast<std::int16_t>(integerItem(group[1].size() > 8 ? group[1].substr(8) : std::string(), "a payment number"));
        row.PayDate = dateItem(group[2], "a payment date");
        row.Rate = singleItem(group[3], "a payment's rate");
        row.AutoPayment = kind->isAdjustable() ? 1 : 0;
        row.Payment = currencyItem(group[4], "a payment");
        row.ExtraPayment = currencyItem(group[7], "an extra payment");
        row.RemainingPrincipal = currencyItem(group[8], "a remaining principal");
        row.Principal = row.Payment;
        image.write(rowRecord(rows), row.encode());
    }
    // A list whose first group is "*****" still fails here.
    if (rows == 0) invalid("the file lists no payments");
    summary.PaymentCount = static_cast<std::int16_t>(rows);
    summary.PayoffYear = static_cast<std::int16_t>(yearOfPayment(rows, p));
    image.write(kSummaryRecord, summary.encode());

    ConvertedLoan& loan = c.loan;
    loan.description = trimSpaces(cp1252ToUtf8(description));
    loan.amountText = formatMoney(amount);
    loan.rateText = singleText(rate);
    loan.termText = cp1252ToUtf8(termItem);
    loan.startText = formatDate(start);
    loan.kind = *kind;
    loan.unit = unit;
    loan.loanAmount = amount;
    loan.startDate = start;
    loan.paymentsPerYear = p;
    // The terms are what importLoad later receives with the image.
    c.terms = {*kind, unit, loan.amountText, loan.rateText};
    return c;
}

void removeTemporaries(const std::string& folder) {
    removeFile(joinPath(folder, kOldFileCopyName));
    removeFile(joinPath(folder, kConversionTempName));
}

}  // namespace

// Drops the last three characters of the file name and appends "original.vdh"; for example,
// "/loans/house.vdh" gives "/loans/house.original.vdh". A name shorter than 3 characters gives
// "original.vdh".
std::string keptTextPath(const std::string& path) {
    const std::filesystem::path p(path);
    std::string name = p.filename().string();
    name.resize(name.size() >= 3 ? name.size() - 3 : 0);
    return (p.parent_path() / (name + "original.vdh")).string();
}

// Only Invalid and CurrencyOverflow are caught; any other exception reaches the caller.
std::optional<OldTextLoan> convertOldText(std::string_view text, TermUnit panelUnit, std::string& reason) {
    try {
        return convertText(text, panelUnit);
    } catch (const Invalid& e) {
        reason = e.reason;
    } catch (const CurrencyOverflow&) {
        reason = "an amount is outside the money range";
    }
    return std::nullopt;
}

ConversionResult convertOldLoanFile(const std::string& programFolder, const std::string& path, TermUnit panelUnit) {
    ConversionResult result;
    const std::string oldCopy = joinPath(programFolder, kOldFileCopyName);
    const std::string temp = joinPath(programFolder, kConversionTempName);
    // Every failure removes both temporaries and empties the loan and records. `writing` marks a
    // failed write rather than bad content.
    auto fail = [&](std::string reason, bool writing = false) {
        removeTemporaries(programFolder);
        result.writeFailed = writing;
        result.loan.reset();
        result.records.clear();
        result.message = kInvalidLoanFileMessage;
        result.reason = std::move(reason);
        return result;
    };

    // The size is checked before reading, so an oversized file is refused without being loaded.
    const auto size = fileSize(path);
    if (!size) return fail("cannot read " + path);
    if (*size > kMaxOldFileBytes) return fail("the file is too large to be an old loan file");
    const auto text = readWholeFile(path, kMaxOldFileBytes);
    if (!text) return fail("cannot read " + path);
    if (!writeFileAtomically(oldCopy, *text)) return fail("cannot copy " + path + " into the program folder", true);

    std::string reason;
    auto converted =
        convertOldText(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()), panelUnit, reason);
    if (!converted) return fail(reason);
    OldTextLoan& c = *converted;
    // The converted records are put in the temporary file before importLoad runs.
    if (!writeFileAtomically(temp, c.image.bytes())) return fail("cannot write the converted records", true);

    if (!importLoad(c.image, c.terms, reason)) return fail(reason);
    // The old text is kept beside the file before the file is overwritten, so a failure to keep it
    // leaves the original file untouched.
    const std::string kept = keptTextPath(path);
    std::string why;
    if (!writeFileAtomically(kept, *text, Durability::Flushed, &why)) return fail("cannot keep the old text: " + why, true);
    if (!writeFileAtomically(path, c.image.bytes(), Durability::Flushed, &why))
        return fail("cannot write the converted loan: " + why, true);
    removeTemporaries(programFolder);

    ConvertedLoan& loan = c.loan;
    // The summary is decoded from the image after importLoad, not taken from convertText's local
    // copy.
    loan.summary = LoanSummary::decode(*c.image.read(kSummaryRecord));
    loan.paymentCount = loan.summary.PaymentCount;
    // A payoff year above 30 enables 30 year buttons, and one below 0 enables none.
    loan.enabledYearButtons = std::clamp<int>(loan.summary.PayoffYear, 0, 30);
    loan.scrollMax = scrollMaxFor(loan.paymentCount, loan.paymentsPerYear);
    loan.keptTextPath = kept;
    result.loan = std::move(loan);
    result.records = c.image.bytes();
    return result;
}

// If the working file cannot be installed, the loan is dropped, although the file at `path` has
// already been converted and its text kept.
ConversionResult Import0(const std::string& programFolder, const std::string& path, TermUnit panelUnit) {
    ConversionResult result = convertOldLoanFile(programFolder, path, panelUnit);
    std::string why;
    if (result.loan && !installWorkingFile(programFolder, result.records, &why)) {
        result.loan.reset();
        result.message = kInvalidLoanFileMessage;
        result.reason = "cannot write the working file: " + why;
        result.writeFailed = true;
    }
    return result;
}

}  // namespace vh
