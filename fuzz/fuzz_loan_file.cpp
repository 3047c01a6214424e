// A loan file as the program uses it: check, header, summary, the rows bounded by PaymentCount,
// then Update's recomputation in memory, the charts' values, and the year table's edits and Update
// on a working file in a private folder.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/common/money_text.h"
#include "core/engine/escrow_edits.h"
#include "core/engine/recompute.h"
#include "core/engine/row_edits.h"
#include "core/engine/year_edits.h"
#include "core/formats/loan_file.h"
#include "fuzz/fuzz_folder.h"
#include "fuzz/loan_checks.h"

namespace {

// The banner record is not checked by the reader, so its bytes pick the edits' arguments.
struct Knobs {
    int payNo, year;
    vh::Currency amount;
    double rate;
};

Knobs knobsOf(const std::uint8_t* data, std::size_t size) {
    auto byte = [&](std::size_t i) { return i < size ? data[i] : std::uint8_t{0}; };
    return {byte(0) + 256 * (byte(1) & 0x7f) - 2, byte(2) % 34 - 1,
            vh::Currency::fromTicks(static_cast<std::int64_t>(byte(3) * 100000LL - 1000000LL)),
            static_cast<double>(byte(4)) / 16.0 - 1.0};
}

void edits(const std::string& file, const Knobs& k, const vh::LoanHeader& h) {
    const int p = h.kind().paymentsPerYear();
    (void)vh::setExtraPayment(file, k.payNo, k.amount);
    (void)vh::copyDownExtraPayment(file, k.payNo, k.amount, p);
    (void)vh::setPaymentDate(file, k.payNo, 40000 + k.payNo);
    (void)vh::yearExtraPaymentTotal(file, k.year, p);
    (void)vh::setEscrowPayment(file, k.payNo, k.amount);
    (void)vh::setBankPaidEscrow(file, k.payNo + 1, k.amount);
    (void)vh::copyDownEscrowPayment(file, k.payNo, k.amount, p);
    (void)vh::setYearRate(file, k.year, k.rate, h.LoanAmount);
    const auto pay = vh::setYearPayment(file, k.year, p, k.amount);
    (void)vh::addPaymentIncrease(file, pay.pendingIncrease);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vh::RecordImage image(std::vector<std::uint8_t>(data, data + size));
    const vh::LoanFileResult result = vh::parseLoanFile(image);
    if (!result.contents) return 0;
    // Everything a display shows of it must be printable without failing.
    const auto& c = *result.contents;
    (void)vh::formatMoney(c.header.LoanAmount);
    (void)vh::formatDate(c.header.StartDate);
    (void)vh::formatMoney(c.summary.TotalInterest);
    for (const auto& row : c.rows) {
        (void)vh::formatDate(row.PayDate);
        (void)vh::formatMoney(row.RemainingPrincipal);
        (void)vh::formatMoney(static_cast<double>(row.Rate));
    }

    // Update with the loan panel's values as the opened file sets them, and the charts.
    const vh::RecomputeInputs inputs = vh::fuzz::panelInputs(c.header);
    vh::fuzz::checkUpdate(image, inputs);
    vh::fuzz::checkCharts(image, inputs);

    // The year table's edits, then Update, on the working file.
    const auto& folder = vh::fuzz::folder();
    const std::string dir = folder.fresh("loan");
    const std::string file = dir + "/work.vdh";
    vh::fuzz::FuzzFolder::put(file, data, size);
    edits(file, knobsOf(data, size), c.header);
    (void)vh::recomputeWorkingFile(file, inputs);
    folder.expectOnly({"loan", "loan/work.vdh"});
    return 0;
}
