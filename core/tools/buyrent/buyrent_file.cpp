/*
 * Keeps the buy-versus-rent file of a folder as a record image with an info record, a closing-cost
 * record and one record per month. It follows the same load, edit and save pattern as the selector
 * file. savedComparison decides from the image whether the window restores earlier inputs.
 * OpenBuyRent either returns those inputs or writes fresh defaults, ClearBuyRent rewrites the file
 * with cleared values, and SaveYearOneInputs stores the first-year fields typed in the window.
 */
#include "core/tools/buyrent/buyrent_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/common/file_ops.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

namespace vh::buyrent {

const char* const kBuyRentFileName = "Buy_Vs_Rent_File.tmp";

std::string buyRentPath(const std::string& folder) { return joinPath(folder, kBuyRentFileName); }

namespace {

// The records the layout defines; whatever follows them is never looked at.
constexpr std::size_t kLayoutBytes = static_cast<std::size_t>(kLastRecord) * kRecordSize;

}  // namespace

BuyRentImage BuyRentImage::load(const std::string& folder) {
    const std::string path = buyRentPath(folder);
    BuyRentImage b = fromBytes(readFileStart(path, kLayoutBytes).value_or(std::vector<std::uint8_t>()));
    b.path_ = path;
    return b;
}

BuyRentImage BuyRentImage::fromBytes(std::vector<std::uint8_t> bytes) {
    BuyRentImage b;
    b.image_ = RecordImage::firstRecords(std::move(bytes), kLastRecord);
    return b;
}

std::optional<BuyRentInfo> BuyRentImage::info() const {
    auto r = image_.read(kInfoRecord);
    if (!r) return std::nullopt;
    return BuyRentInfo::decode(*r);
}

void BuyRentImage::setInfo(const BuyRentInfo& info) { image_.write(kInfoRecord, info.encode()); }

std::optional<BuyRentCloseCost> BuyRentImage::closeCost() const {
    auto r = image_.read(kCloseCostRecord);
    if (!r) return std::nullopt;
    return BuyRentCloseCost::decode(*r);
}

void BuyRentImage::setCloseCost(const BuyRentCloseCost& cost) { image_.write(kCloseCostRecord, cost.encode()); }

std::optional<BuyRentMonth> BuyRentImage::month(int k) const {
    // Only month numbers from 1 to kMaxMonths are mapped to a record; any other k gives nullopt.
    if (k < 1 || k > kMaxMonths) return std::nullopt;
    auto r = image_.read(monthRecord(k));
    if (!r) return std::nullopt;
    return BuyRentMonth::decode(*r);
}

void BuyRentImage::setMonth(int k, const BuyRentMonth& month) {
    if (k < 1 || k > kMaxMonths) return;
    image_.write(monthRecord(k), month.encode());
}

bool BuyRentImage::save(Durability durability) const {
    // An image from fromBytes has an empty path, so this returns false without writing. Unlike the
    // selector file, the caller chooses the durability.
    return !path_.empty() && writeFileAtomically(path_, image_.bytes(), durability);
}

bool BuyRentImage::damaged() const {
    // A missing info or closing-cost record is not damage. Only a NaN or infinite rate in a record
    // that exists is.
    auto finite = [](std::initializer_list<float> values) {
        for (float v : values)
            if (!std::isfinite(v)) return false;
        return true;
    };
    if (const auto i = info();
        i && !finite({i->InterestRate, i->AppreciationRate, i->SellingCostRate, i->FederalTaxRate, i->StateTaxRate,
                      i->LocalTaxRate, i->RentIncreaseRate}))
        return true;
    if (const auto c = closeCost(); c && !finite({c->DiscountPoints, c->OriginationPoints})) return true;
    return false;
}

std::string rateText(float value) {
    std::array<char, 128> buffer{};
    // Fixed notation with no precision gives the shortest digits that read back to the same float,
    // so 3.5f gives "3.5". The 128-char buffer holds any finite float.
    auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(buffer.data(), ptr);
}

std::optional<OwningRentingTexts> savedComparison(const BuyRentImage& file) {
    // The damage check comes first, so rateText never sees a NaN or infinite rate here.
    if (file.damaged()) return std::nullopt;
    const BuyRentInfo info = file.info().value_or(BuyRentInfo{});
    // With both amounts zero nothing was entered, so the caller writes defaults instead of
    // restoring.
    if (info.LoanAmount == Currency() && info.MonthlyRent == Currency()) return std::nullopt;
    OwningRentingTexts fields;
    fields.txtRent = formatMoney(info.MonthlyRent);
    fields.txtRRate = rateText(info.RentIncreaseRate);
    fields.txtRentOther = formatMoney(info.OtherMonthlyFees);
    fields.txtMonthlyMortgage = formatMoney(info.MonthlyPayment);
    fields.txtPropertyTax = formatMoney(info.PropertyTaxes);
    fields.txtHomeInsurance = formatMoney(info.HomeInsurance);
    fields.txtOtherCost = formatMoney(info.OtherPayments);
    return fields;
}

OpenResult OpenBuyRent(const std::string& folder) {
    OpenResult result;
    BuyRentImage file = BuyRentImage::load(folder);
    if (auto saved = savedComparison(file)) {
        result.restored = true;
        result.fields = std::move(*saved);
        result.ok = true;
        return result;
    }
    // Only a damaged file is emptied. An undamaged file with zero amounts keeps its month records,
    // and only its info and closing-cost records are replaced.
    if (file.damaged()) file.records() = RecordImage();
    BuyRentInfo fresh;
    // Fresh defaults are a selling cost rate of 6 and a federal tax rate of 31. ClearBuyRent
    // instead sets 15 and leaves the selling rate at its default.
    fresh.SellingCostRate = 6;
    fresh.FederalTaxRate = 31;
    file.setInfo(fresh);
    file.setCloseCost(BuyRentCloseCost{});
    // These texts are returned even when the save fails; ok reports the save alone.
    result.fields = {"$0.00", "$0.00", "$0.00", "$0.00", "0", "$0.00", "$0.00"};
    result.ok = file.save();
    return result;
}

bool ClearBuyRent(const std::string& folder) {
    BuyRentImage file = BuyRentImage::load(folder);
    // Clearing drops every record, month records included, before writing the info and
    // closing-cost records.
    file.records() = RecordImage();
    BuyRentInfo cleared;
    cleared.FederalTaxRate = 15;
    file.setInfo(cleared);
    file.setCloseCost(BuyRentCloseCost{});
    return file.save();
}

bool SaveYearOneInputs(const std::string& folder, const OwningRentingTexts& texts) {
    BuyRentImage file = BuyRentImage::load(folder);
    // Starting from the stored info keeps the fields this call does not set, such as the loan
    // amount, the tax rates and the monthly payment.
    BuyRentInfo info = file.info().value_or(BuyRentInfo{});
    info.MonthlyRent = currencyOrZero(texts.txtRent);
    info.RentIncreaseRate = static_cast<float>(numberOrZero(texts.txtRRate));
    info.OtherMonthlyFees = currencyOrZero(texts.txtRentOther);
    info.PropertyTaxes = currencyOrZero(texts.txtPropertyTax);
    info.HomeInsurance = currencyOrZero(texts.txtHomeInsurance);
    info.OtherPayments = currencyOrZero(texts.txtOtherCost);
    file.setInfo(info);
    // Written with Scratch durability, as the selector file is at every edit.
    return file.save(Durability::Scratch);
}

}  // namespace vh::buyrent
