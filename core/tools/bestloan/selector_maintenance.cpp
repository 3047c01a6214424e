/*
 * Rewrites the selector file by loading it, building a reduced image and saving it. copyLive
 * starts from an empty RecordImage and copies back only records 1 to 3 and each kept loan's rows 1
 * to its header Count. Rows past Count, and every row of a dropped loan, are therefore left out.
 * Each entry point edits the header or the closing-cost records before the copy or save.
 */
#include "core/tools/bestloan/selector_maintenance.h"

#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

namespace {

void copyRecord(const SelectorImage& from, SelectorImage& to, long number) {
    // A record the source lacks is not written to the copy.
    if (auto record = from.records().read(number)) to.records().write(number, *record);
}

// Records 1 to 3 and rows 1 to count of the loans asked for, at the same record numbers.
SelectorImage copyLive(const SelectorImage& file, bool keepA, bool keepB) {
    // Copying the whole image keeps path_, so the result can still be saved; only the records are
    // then emptied.
    SelectorImage copy = file;
    copy.records() = RecordImage();
    for (long r = 1; r <= 3; ++r) copyRecord(file, copy, r);
    const SelectorHeader header = file.header();
    for (Loan loan : {Loan::A, Loan::B}) {
        if ((loan == Loan::A && !keepA) || (loan == Loan::B && !keepB)) continue;
        // The count comes from the source header. For example, Count 180 copies records 4 to 183
        // for A, or 364 to 543 for B.
        for (int n = 1; n <= header.of(loan).Count; ++n) copyRecord(file, copy, rowRecord(loan, n));
    }
    return copy;
}

void clearLoan(SelectorHeader& header, Loan loan) {
    SelectorLoanCounts& c = header.of(loan);
    c = SelectorLoanCounts{};
    c.TermUnit = 1;
    // Clearing either loan voids the break-even year for both.
    header.BreakEvenYearIndex = kNoBreakEven;
}

}  // namespace

bool BestLoanUpdateClear(const std::string& folder) {
    SelectorImage file = SelectorImage::load(folder);
    BestLoanUpdateClear(file);
    return file.save();
}

void BestLoanUpdateClear(SelectorImage& file) { file = copyLive(file, true, true); }

bool BestLoanClear(const std::string& folder, Loan clearedLoan) {
    SelectorImage file = SelectorImage::load(folder);
    SelectorHeader header = file.header();
    clearLoan(header, clearedLoan);
    const bool aComputed = header.of(Loan::A).Count > 0;
    const bool bComputed = header.of(Loan::B).Count > 0;
    // A loan left with no computed rows is reset too, so its unit, fees and closing costs do not
    // outlive the cleared loan.
    if (!aComputed) {
        clearLoan(header, Loan::A);
        file.setCloseCost(Loan::A, SelectorCloseCost{});
    }
    if (!bComputed) {
        clearLoan(header, Loan::B);
        file.setCloseCost(Loan::B, SelectorCloseCost{});
    }
    file.setHeader(header);
    // The header and closing costs are set first so that copyLive copies the edited records 1 to
    // 3.
    return copyLive(file, clearedLoan != Loan::A, clearedLoan != Loan::B).save();
}

bool StartFreshComparison(const std::string& folder) {
    SelectorImage file = SelectorImage::load(folder);
    SelectorHeader header;
    clearLoan(header, Loan::A);
    clearLoan(header, Loan::B);
    // Every record is dropped before 1 to 3 are written, so no rows of either loan remain.
    file.records() = RecordImage();
    file.setHeader(header);
    file.setCloseCost(Loan::A, SelectorCloseCost{});
    file.setCloseCost(Loan::B, SelectorCloseCost{});
    return file.save();
}

}  // namespace vh::bestloan
