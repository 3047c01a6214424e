/*
 * Turns the two loans' payment rows into the selector's verdict. The cost at a payment is interest
 * to date plus fixed fees, each floored to dollars, and each loan's cost at its last payment is
 * its lifetime total. Conclusion walks payments 1 to the shorter count, looking for the first
 * payment where the cheaper loan swaps; a first swap against the lifetime winner is held in t and
 * the walk goes on for a second. With no swap, it judges by which loan was costlier throughout.
 * The break-even year goes into the header, which the folder overload then saves.
 */
#include "core/tools/bestloan/conclusion.h"

#include <algorithm>

#include "core/common/money_text.h"
#include "core/tools/bestloan/selector_file.h"

namespace vh::bestloan {

namespace {

// These are the pieces of the verdict sentences, joined in Conclusion with payment counts, year
// numbers and dollar savings.
const char* const V1 = "Loan A is better than B, if you intend to stay in the house for ";
const char* const V2 = " months or less. --- Year(";
const char* const V3 = ") ";
const char* const V4 = "Loan B is better than A, if you intend to stay in the house between ";
const char* const V5 = " months to ";
const char* const V6 = "Loan B is better than A, if you intend to stay in the house for ";
const char* const V7 = ").";
const char* const V8 = "Loan A is better than B, if you intend to stay in the house between ";
const char* const V9 = "Loan A is better than B, if you stay in the house for more than ";
const char* const V10 = " months.  Your total saving for the entire loan is ";
const char* const V11 = ".";
const char* const V12 = " months. --- Year(";
const char* const V13 = "Loan B is better than A for the entire loan.  Your total saving for choosing Loan B is about ";
const char* const V14 = "Loan A is better than B for the entire loan.  Your total saving for choosing Loan A is about ";
const char* const V15 = " months, Year(";
const char* const V16 = "Loan B is better than A, after you intend to stay in the house for more than";
const char* const V17 = " Your total saving for choosing Loan B is about";
const char* const V18 = "Loan A is better than B for the ";
const char* const V19 = " Your total saving for choosing Loan B is about ";
const char* const V20 = "  But for the entire loan, Loan B is better than A.";
const char* const V21 = "Your total saving for choosing Loan A is about ";
const char* const V22 = "Loan A is better than B for the entire loan Loan. ";
const char* const V23 = "Loan B is better than A, if you stay in the house for more than ";
const char* const V24 = "Loan A is better than B, after you intend to stay in the house for more than ";
const char* const V25 = " Your total saving for choosing Loan A is about ";
const char* const V26 = "Loan B is better than A for the ";
const char* const V27 = "  But for the entire loan, Loan A is better than B.  ";
const char* const V28 = "Your total saving for choosing Loan B is about ";
const char* const V29 = "Loan B is better than A for the entire loan Loan.  ";
const char* const CRLF = "\r\n";

// Whole dollars, floored as Int does.
long long floorDollars(Currency value) {
    const long long t = value.ticks();
    // Division truncates toward zero, so a negative remainder steps down one: −1.50 gives −2,
    // while 1.50 gives 1.
    long long q = t / Currency::kTicksPerUnit;
    if (t % Currency::kTicksPerUnit != 0 && t < 0) --q;
    return q;
}

// Cost at payment n: interest to date and fixed fees, each floored to whole dollars. A missing
// row leaves the previous cost.
void costAt(const SelectorImage& file, Loan loan, int n, long long& cost) {
    if (auto row = file.row(loan, n)) cost = floorDollars(row->InterestToDate) + floorDollars(row->FixedFees);
}

std::string num(long long n) { return std::to_string(n); }
// Whole dollars are exact in a double, and a double cannot overflow the money type.
std::string money(long long dollars) { return formatMoney(static_cast<double>(dollars)); }
// The year holding payment n, rounded up: 12 gives 1 and 13 gives 2.
long long ceil12(long long n) { return n <= 0 ? -((-n) / 12) : (n + 11) / 12; }

}  // namespace

ConclusionResult Conclusion(const std::string& folder) {
    SelectorImage file = SelectorImage::load(folder);
    bool headerChanged = false;
    ConclusionResult result = Conclusion(file, headerChanged);
    // Nothing is written when a loan is missing, since the header is then untouched.
    if (headerChanged) result.ok = file.save();
    return result;
}

ConclusionResult Conclusion(SelectorImage& file, bool& headerChanged) {
    ConclusionResult result;
    headerChanged = false;
    SelectorHeader header = file.header();
    const long long na = header.of(Loan::A).Count;
    const long long nb = header.of(Loan::B).Count;
    // With either loan uncomputed: an empty verdict, no break-even, and the file unchanged.
    if (na == 0 || nb == 0) {
        result.ok = true;
        result.verdict = std::string();
        result.breakEvenYearIndex = kNoBreakEven;
        return result;
    }
    long long totA = 0, totB = 0;
    costAt(file, Loan::A, static_cast<int>(na), totA);
    costAt(file, Loan::B, static_cast<int>(nb), totB);
    result.totA = totA;
    result.totB = totB;
    // Payments are compared only while both loans have them.
    const long long m = std::min(na, nb);
    std::string t;
    long long cA = 0, cB = 0, pA = 0, pB = 0;
    long long lastAworse = 0, lastBworse = 0;
    long long n = 0;
    // s is 1 until a first swap against the lifetime winner is kept in t, then 2.
    int s = 1;
    bool crossed = false;
    for (;;) {
        pA = cA;
        pB = cB;
        ++n;
        if (n > m) break;
        costAt(file, Loan::A, static_cast<int>(n), cA);
        costAt(file, Loan::B, static_cast<int>(n), cB);
        if (cA > cB) lastAworse = n;
        if (cB > cA) lastBworse = n;
        // A swap needs strictly opposite orders at the previous and this payment; at payment 1
        // both previous costs are 0, and a tie on either side is no swap.
        const bool crossing = (pA > 0 || pB > 0) && ((cA > cB && pA < pB) || (cA < cB && pA > pB));
        if (!crossing) continue;
        // n steps back to the last payment before the swap: A cheaper through 60 and dearer at 61
        // gives n 60, year 5.
        --n;
        const long long yr = ceil12(n);
        if (cA > cB && pA < pB) {
            if (s == 1 && totA < totB) {
                t = V1 + num(n) + V2 + num(yr) + V3 + CRLF + V4 + num(n) + V5;
                s = 2;
                // The next pass re-reads the swap payment, where no swap can show since its costs
                // are now the previous ones, and goes on.
                continue;
            }
            // A swap by the loan that also costs more overall completes the verdict, on its own at
            // s 1 or after t at s 2; any other case keeps the verdict as it was but still ends the
            // walk.
            if (s == 1 && totA > totB)
                result.verdict = V1 + num(n) + V2 + num(yr) + V7 + CRLF + V23 + num(n) + V10 + money(totA - totB) + V11;
            else if (s == 2 && totA > totB)
                result.verdict = t + num(n) + V12 + num(yr) + V7 + CRLF + V23 + num(n) + V10 + money(totA - totB) + V11;
        } else {
            if (s == 1 && totB < totA) {
                t = V6 + num(n) + V2 + num(yr) + V7 + CRLF + V8 + num(n) + V5;
                s = 2;
                continue;
            }
            if (s == 1 && totB > totA)
                result.verdict = V6 + num(n) + V2 + num(yr) + V7 + CRLF + V9 + num(n) + V10 + money(totB - totA) + V11;
            else if (s == 2 && totB > totA)
                result.verdict = t + num(n) + V12 + num(yr) + V7 + CRLF + V9 + num(n) + V10 + money(totB - totA) + V11;
        }
        crossed = true;
        break;
    }
    if (crossed) {
        // The index is zero-based: payment 60 gives (60 − 1) / 12 = 4, the fifth year.
        result.breakEvenPayment = static_cast<int>(n);
        result.breakEvenYearIndex = static_cast<int>((n - 1) / 12);
        result.showYearIndex = result.breakEvenYearIndex;
    } else {
        // With no swap, the verdict rests on a loan costlier at every compared payment (its last
        // worse payment is m) while the other never was; for equal counts, equal costs throughout
        // give an empty verdict.
        if (na == nb) {
            if (lastAworse == 0 && lastBworse == 0)
                result.verdict = std::string();
            else if (lastBworse == 0 && lastAworse == m)
                result.verdict = V13 + money(totA - totB) + V11;
            else if (lastAworse == 0 && lastBworse == m)
                result.verdict = V14 + money(totB - totA) + V11;
        } else if (na > nb) {
            // After the walk n is m + 1, so n − 1 names B's last payment.
            if (lastAworse == 0 && lastBworse == 0)
                result.verdict = V16 + num(n - 1) + V15 + num(ceil12(n)) + V7 + V17 + money(totA - totB) + V11;
            else if (lastBworse == 0 && lastAworse == m)
                result.verdict = V13 + money(totA - totB) + V11;
            else if (lastAworse == 0 && lastBworse == m)
                result.verdict = totA > totB ? V18 + num(nb) + V15 + num(ceil12(nb)) + V7 + V20 + V19 +
                                                   money(totA - totB) + V11
                                             : V22 + std::string(V21) + money(totB - totA) + V11;
            else if (lastBworse == m && lastAworse > 0)
                result.verdict = t + num(n) + V12 + num(ceil12(n)) + V7 + CRLF + V23 + num(n) + V10 +
                                 money(totA - totB) + V11;
        } else {
            // The mirror of the case above, with B the longer loan.
            if (lastAworse == 0 && lastBworse == 0)
                result.verdict = V24 + num(n - 1) + V15 + num(ceil12(n)) + V7 + V25 + money(totB - totA) + V11;
            else if (lastAworse == 0 && lastBworse == m)
                result.verdict = V14 + money(totB - totA) + V11;
            else if (lastBworse == 0 && lastAworse == m)
                result.verdict = totB > totA ? V26 + num(na) + V15 + num(ceil12(na)) + V7 + V27 + V21 +
                                                   money(totB - totA) + V11
                                             : V29 + std::string(V28) + money(totA - totB) + V11;
            else if (lastAworse == m && lastBworse > 0)
                result.verdict = t + num(n) + V12 + num(ceil12(n)) + V7 + CRLF + V9 + num(n) + V10 +
                                 money(totB - totA) + V11;
        }
        // Without a swap there is no break-even, and the shown year index is 0.
        result.breakEvenYearIndex = kNoBreakEven;
        result.showYearIndex = 0;
    }
    // The break-even index is written in every two-loan case, the no-break-even marker included.
    header.BreakEvenYearIndex = static_cast<std::int16_t>(result.breakEvenYearIndex);
    file.setHeader(header);
    headerChanged = true;
    result.ok = true;
    return result;
}

std::optional<long long> LoanTotalCost(const std::string& folder, Loan loan) {
    const SelectorImage file = SelectorImage::load(folder);
    // A never-computed loan has no cost; otherwise its cost is the one at its last payment, as the
    // verdict's totals use.
    const int count = file.header().of(loan).Count;
    if (count == 0) return std::nullopt;
    long long cost = 0;
    costAt(file, loan, count, cost);
    return cost;
}

}  // namespace vh::bestloan
