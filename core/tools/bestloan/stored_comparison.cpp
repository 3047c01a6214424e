/*
 * Decides whether the selector file holds a comparison the window can restore.
 * ReadStoredComparison tells a missing file apart from one it cannot read, then hands the bytes to
 * parseStoredComparison. That function checks the raw header fields and every computed row before
 * decoding anything. A failed check leaves the state Damaged; a zero amount or no computed loan
 * gives None.
 */
#include "core/tools/bestloan/stored_comparison.h"

#include <cmath>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/common/record_file.h"
#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

namespace {

constexpr std::uint64_t kLayoutBytes = static_cast<std::uint64_t>(kLastRecord) * kRecordSize;

// The header's counts as stored; decoding would bring them into range and hide the damage.
struct RawCounts {
    int initialCount, initialYears, count, years, unit;
};

RawCounts rawCounts(const Record& r, Loan loan) {
    // B's counts sit two bytes after A's at each offset, matching headerLayout.
    const std::size_t twin = loan == Loan::A ? 0 : 2;
    return {getInt16(r, 16 + twin), getInt16(r, 20 + twin), getInt16(r, 24 + twin), getInt16(r, 28 + twin),
            getInt16(r, 34 + twin)};
}

bool soundCounts(const RawCounts& c, Loan loan) {
    if (c.initialCount < 0 || c.initialCount > kMaxPayments) return false;
    if (c.count < 0 || c.count > c.initialCount) return false;
    // A loan is either uncomputed with both counts 0, or computed with at least one payment. Count
    // 0 with initialCount 120 fails here.
    if ((c.count == 0) != (c.initialCount == 0)) return false;
    // The years must equal yearsFor of their counts, so 180 payments must store 15.
    if (c.initialYears != yearsFor(c.initialCount) || c.years != yearsFor(c.count)) return false;
    // Loan B's units are 3 and 4; a cleared Loan B stores 1.
    const int years = loan == Loan::A ? 1 : 3;
    if (c.unit == years || c.unit == years + 1) return true;
    return c.count == 0 && c.unit == 1;
}

bool soundRows(const RecordImage& image, Loan loan, int count) {
    for (int n = 1; n <= count; ++n) {
        const auto record = image.read(rowRecord(loan, n));
        if (!record) return false;
        const SelectorRow row = SelectorRow::decode(*record);
        // Each row must carry its own payment number, a finite rate and a date that formatDate can
        // render.
        if (row.PayNo != n || !std::isfinite(row.Rate) || formatDate(row.PayDate).empty()) return false;
    }
    return true;
}

}  // namespace

StoredComparison ReadStoredComparison(const std::string& folder) {
    const std::string path = selectorPath(folder);
    if (!fileExists(path)) return {};
    auto bytes = readWholeFile(path, kLayoutBytes);
    // An existing file that cannot be read counts as Damaged, not None.
    if (!bytes) return {StoredState::Damaged, {}};
    return parseStoredComparison(std::move(*bytes));
}

StoredComparison parseStoredComparison(std::vector<std::uint8_t> bytes) {
    StoredComparison stored;
    if (bytes.empty()) return stored;
    stored.state = StoredState::Damaged;
    if (bytes.size() % kRecordSize != 0 || bytes.size() > kLayoutBytes) return stored;
    const RecordImage image(std::move(bytes));
    const Record head = *image.read(kHeaderRecord);
    const Currency amount = getCurrency(head, 8);
    // The zero amount is tested before the date and counts, so a header with amount 0 reads as
    // None whatever else it holds.
    if (amount == Currency()) {
        stored.state = StoredState::None;
        return stored;
    }
    if (amount < Currency()) return stored;
    if (formatDate(getDate(head, 0)).empty()) return stored;
    const int breakEven = getInt16(head, 32);
    if (!(breakEven >= 0 && breakEven < kMaxYears) && breakEven != kNoBreakEven) return stored;
    bool anyComputed = false;
    for (Loan loan : {Loan::A, Loan::B}) {
        const RawCounts c = rawCounts(head, loan);
        if (!soundCounts(c, loan)) return stored;
        // A fee that roundToCents rejects counts as damage.
        if (!roundToCents(getSingle(head, loan == Loan::A ? 38 : 42))) return stored;
        if (!soundRows(image, loan, c.count)) return stored;
        anyComputed = anyComputed || c.count > 0;
    }
    stored.state = anyComputed ? StoredState::Kept : StoredState::None;
    // Decoding runs only after the raw checks pass, and those checks already keep every count,
    // year and index inside the clamp ranges. Its clamping therefore leaves a Kept header
    // unchanged.
    stored.header = SelectorHeader::decode(head);
    return stored;
}

}  // namespace vh::bestloan
