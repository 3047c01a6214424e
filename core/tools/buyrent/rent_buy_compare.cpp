/*
 * Computes what the buy-vs-rent window shows for one year. Renting figures come from the entry
 * fields and the stored year-1 rent; owning figures come from record 1, record 2 and the month
 * record that ends that year. From these it derives the net cost or gain of selling then, and a
 * sentence naming the first year in which owning beats renting. Money texts go through money(),
 * whose empty result lets a label keep its old text; the optional labels become nullopt when a
 * month record they need is missing.
 */
#include "core/tools/buyrent/rent_buy_compare.h"

#include <algorithm>
#include <cmath>

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh::buyrent {

const char* const kNetCostNote =
    "Including the cost of selling the house, minus the appreciation value of the house and principal payment "
    "and tax savings.";

namespace {

// The figures of the month record at the end of year y, or of the loan's last month after it;
// all zero without a loan. nullopt when the record is missing.
std::optional<BuyRentMonth> yearEndRow(const BuyRentImage& file, int y, int t) {
    // t is the loan's term in whole years, and t of 0 means no loan, so every figure reads as
    // zero. Once the loan has ended its last month still holds the totals: year 12 of a 10-year
    // loan reads month 120.
    if (t == 0) return BuyRentMonth{};
    return file.month(12 * std::min(y, t));
}

// Money text of a figure, empty when it lies outside the money range (the label keeps its text).
std::string money(double value) { return roundToCents(value) ? formatMoney(value) : std::string(); }

// Turns the empty out-of-range text into nullopt, so the optional labels keep their text.
std::optional<std::string> shown(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// Rounds to cents when the value lies inside the money range; otherwise the raw value passes
// through.
double cents(double value) {
    auto c = roundToCents(value);
    return c ? c->toDouble() : value;
}

}  // namespace

RentBuyView RentBuyCompare(const std::string& folder, int y, const OwningRentingTexts& fields) {
    RentBuyView v;
    // Years outside 1 to 30 are clamped, so year 0 shows as year 1 and year 40 as year 30.
    y = std::clamp(y, 1, kMaxYears);
    v.lblBuyYear = "Year  " + std::to_string(y);
    v.lblSellHOuse = "If you sell the house after Year " + std::to_string(y) + ":";

    const BuyRentImage file = BuyRentImage::load(folder);
    const BuyRentInfo info = file.info().value_or(BuyRentInfo{});
    const BuyRentCloseCost cost = file.closeCost().value_or(BuyRentCloseCost{});

    const double pt = numberOrZero(fields.txtPropertyTax);
    const double hi = numberOrZero(fields.txtHomeInsurance);
    const double oc = numberOrZero(fields.txtOtherCost);
    const double of = numberOrZero(fields.txtRentOther);
    // The growth rate as a fraction: 3 becomes 0.03.
    const double g = numberOrZero(fields.txtRRate) / 100;
    const double r1 = numberOrZero(fields.txtRent);

    const double l = info.LoanAmount.toDouble();
    const int t = std::clamp<int>(info.YearsInLoan, 0, kMaxYears);
    const double v0 = info.PurchasingPrice.toDouble();
    const float a = info.AppreciationRate / 100.0f;
    const float s = info.SellingCostRate / 100.0f;
    const float f = info.FederalTaxRate / 100.0f;
    const float st = info.StateTaxRate / 100.0f;
    const float lo = info.LocalTaxRate / 100.0f;
    const double mp = info.MonthlyPayment.toDouble();
    const double r1s = info.MonthlyRent.toDouble();
    const float dp = cost.DiscountPoints / 100.0f;
    const double cc = cost.TotalFixedFees.toDouble();

    const double annual = pt + hi + oc;
    // State and local taxes are deductible from federal income.
    const double tx = double(lo) + double(st) + double(f) - double(st) * double(f) - double(lo) * double(f);

    // Renting.
    const double rentY = y == 1 ? r1 : r1s * std::pow(1 + g, y - 1);
    v.txtRent2 = money(rentY);
    v.lblMPayRent = money(of + rentY);
    v.lblRentYearly = money(12 * of + 12 * rentY);
    // Twelve months of each year's rent as a geometric sum, plus the flat fees. Example: 1000 at
    // 3% over 2 years gives 12·1000·(1.0609−1)/0.03 = 24360 in rent.
    const double rentTotal = (y == 1 || g == 0) ? y * 12 * (of + rentY)
                                                : y * 12 * of + 12 * r1s * (std::pow(1 + g, y) - 1) / g;
    v.lblRentTotal = money(rentTotal);
    // Renting has nothing to offset, so its net cost is its total.
    v.lblRentNetCost = v.lblRentTotal;

    // Owning.
    const double value = cents(a != 0 ? v0 * std::pow(1 + double(a), y) : v0);
    const auto row = yearEndRow(file, y, t);
    // While the loan runs, the mortgage payment counts; after it ends, only taxes, insurance and
    // other costs remain.
    if (y <= t) {
        v.txtMonthlyMortgage = money(mp);
        v.lblMPayBuy = money(annual / 12 + mp);
        // Closing costs are paid in year 1 only.
        v.lblBuyYearly = money(y == 1 ? cc + annual + 12 * mp : annual + 12 * mp);
        if (row) {
            const double interest = row->YearToDateInterest.toDouble();
            v.lblYearlyTaxSaving =
                shown(money(y == 1 ? tx * (pt + l * double(dp) + interest) : tx * (pt + interest)));
        }
    } else {
        v.txtMonthlyMortgage = "$0.00";
        v.lblMPayBuy = money(annual / 12);
        v.lblBuyYearly = money(annual);
        v.lblYearlyTaxSaving = shown(money(tx * pt));
    }
    if (row) {
        const double buyTotal = cents(cc + y * annual + row->CumulativePayments.toDouble());
        v.lblBuyTotal = shown(money(buyTotal));
        const double taxSavings = tx * (y * pt + l * double(dp) + row->CumulativeInterest.toDouble());
        // Net cost of selling: the total paid plus the selling cost, minus the appreciation (value
        // − v0), the tax savings and the principal paid. A negative result is a gain, and its
        // magnitude is what gets shown.
        const double net = buyTotal + value * double(s) - value + v0 - taxSavings - row->CumulativePrincipal.toDouble();
        const std::string netText = money(std::fabs(net));
        // Both texts must lie in the money range; otherwise the net labels keep their text.
        if (v.lblBuyTotal && !netText.empty()) {
            v.netGain = net < 0;
            v.lblBuyNetCost = netText;
            if (v.netGain) {
                v.Text5 = "You will make " + netText + " profit on the house due to the house appreciation.";
                v.Label15 = "Total Net Gain Since Year 1:";
            } else {
                v.Text5 = kNetCostNote;
                v.Label15 = "Total Net Cost Since Year 1:";
            }
        }
    }

    // The conclusion, over all thirty years.
    if (!v.lblBuyTotal || v.lblRentTotal.empty()) return v;
    // A total of zero on either side blanks the conclusion rather than leaving it nullopt.
    if (numberOrZero(*v.lblBuyTotal) == 0 || numberOrZero(v.lblRentTotal) == 0) {
        v.lblFinal = std::string();
        return v;
    }
    // The same choice as for rentY: the typed rent when y is 1, the stored year-1 rent otherwise.
    const double rb = y == 1 ? r1 : r1s;
    // Scans years 1 to 30, whatever y is, for the first year in which the cumulative rent exceeds
    // the net cost of owning.
    for (int year = 1; year <= kMaxYears; ++year) {
        const auto end = yearEndRow(file, year, t);
        // A missing month record ends the scan and leaves lblFinal nullopt.
        if (!end) return v;
        const double vy = v0 * std::pow(1 + double(a), year);
        const double own = (cc + year * annual + end->CumulativePayments.toDouble()) + vy * double(s) - vy + v0 -
                           tx * (year * pt + l * double(dp) + end->CumulativeInterest.toDouble()) -
                           end->CumulativePrincipal.toDouble();
        const double rent = g != 0 ? 12 * rb * (std::pow(1 + g, year) - 1) / g + 12 * of * year
                                   : year * 12 * (of + rb);
        if (rent > own) {
            v.lblFinal = "If you plan to stay in the house for more than " + std::to_string(year) + " years," +
                         " owning is better than renting in today's dollars.";
            return v;
        }
    }
    v.lblFinal = "Renting is better than owning for the whole time in today's dollars.";
    return v;
}

}  // namespace vh::buyrent
