/*
 * Reads a loan file from disk or memory and checks it before any record is decoded. readLoanFile
 * loads the bytes and hands them to parseLoanFile, which accepts the file only when the signature,
 * description, header and summary records are present and the summary's payment count is covered
 * by the file's records. Every refusal leaves contents empty and puts the reason in error.
 */
#include "core/formats/loan_file.h"

#include "core/common/file_ops.h"

namespace vh {

LoanFileResult parseLoanFile(const RecordImage& image) {
    LoanFileResult result;
    // A missing signature record is passed on as a null pointer, which the check refuses.
    const auto signature = image.read(kSignatureRecord);
    if (!passesLoanFileCheck(signature ? &*signature : nullptr)) {
        result.error = "not a loan file (its signature record is missing or wrong)";
        return result;
    }
    const auto description = image.read(kDescriptionRecord);
    const auto header = image.read(kHeaderRecord);
    const auto summary = image.read(kSummaryRecord);
    // The description, header and summary are all required, even when the loan has no payments.
    if (!description || !header || !summary) {
        result.error = "the loan file is truncated (its header or summary record is missing)";
        return result;
    }
    LoanFileContents contents;
    contents.description = trimSpaces(getText(*description, 0, kRecordSize));
    contents.header = LoanHeader::decode(*header);
    contents.summary = LoanSummary::decode(*summary);
    // PaymentCount is a 16-bit field, so count lies between -32,768 and 32,767, and only negatives
    // are refused here.
    const long count = contents.summary.PaymentCount;
    if (count < 0) {
        result.error = "the loan file is damaged (negative payment count)";
        return result;
    }
    // Payment n sits in record n + 10, so 5 payments need at least 15 records. Even 0 payments
    // needs 10 records.
    if (image.recordCount() < rowRecord(count)) {
        result.error = "the loan file is truncated (it holds fewer payments than its summary counts)";
        return result;
    }
    contents.rows.reserve(static_cast<std::size_t>(count));
    // The count check above is what lets each read of record n + 10 be dereferenced without a
    // test.
    for (long n = 1; n <= count; ++n) contents.rows.push_back(ScheduleRow::decode(*image.read(rowRecord(n))));
    result.contents = std::move(contents);
    return result;
}

LoanFileResult readLoanFile(const std::string& path) {
    auto bytes = readWholeFile(path);
    if (!bytes) {
        LoanFileResult result;
        // A missing file and an unreadable one get different messages.
        result.error = fileExists(path) ? "cannot read " + path : "no such file: " + path;
        return result;
    }
    return parseLoanFile(RecordImage(std::move(*bytes)));
}

}  // namespace vh
