#include "core/engine/chart_series.h"

#include <algorithm>
#include <cmath>

#include "core/common/file_ops.h"
#include "core/common/loan_arithmetic.h"
#include "core/engine/schedule_math.h"
#include "core/formats/loan_records.h"

namespace vh {

namespace {

// Appends while the series has room; false once it is full.
bool append(std::vector<double>& series, double value, int points) {
    if (static_cast<int>(series.size()) >= points) return false;
    series.push_back(value);
    return true;
}

// The balance without early payments after one more payment of q at the rate r, unrounded.
double nextBalance(double b, Currency q, float r, int perYear) {
    return b - (q.toDouble() - periodInterest(b, r, perYear));
}

// The top of the y axis is the loan amount; it is raised over a balance that grew above it (a
// hand-entered payment below the interest) so that the line stays in the picture, and a
// damaged amount gives way to the values.
void setAxis(LoanChartSeries& s, Currency loanAmount) {
    s.yMin = 0;
    s.yMax = loanAmount.toDouble();
    for (const auto* series : {&s.scheduled, &s.withoutEarly})
        for (double v : *series) s.yMax = std::max(s.yMax, v);
    if (!(s.yMax > s.yMin)) s.yMax = 1;
    s.tickSpacing = chartTickSpacing(s.points);
    s.labelSpacing = chartLabelSpacing(s.points);
}

template <class Records>
LoanChartSeries computeLoanChart(const Records& file, const LoanChartInputs& in) {
    LoanChartSeries s;
    s.reverseMortgage = in.loanKind.isReverse();
    const auto headerRecord = file.read(kHeaderRecord);
    const auto summaryRecord = file.read(kSummaryRecord);
    if (!headerRecord || !summaryRecord) {
        setAxis(s, in.loanAmount);
        return s;
    }
    const LoanHeader header = LoanHeader::decode(*headerRecord);
    const LoanSummary summary = LoanSummary::decode(*summaryRecord);
    const Currency L = header.LoanAmount;
    const int N = summary.PaymentCount;
    const int T = summary.TermPayments;
    // A schedule that grew past its term (a converted old file) is shown whole.
    s.points = std::clamp(std::max(T, N) + 1, 1, kMaxChartPoints);
    const int perYear = in.paymentsPerYear > 0 ? in.paymentsPerYear : header.kind().paymentsPerYear();
    const bool adjustable = header.kind().isAdjustable();

    s.scheduled.reserve(static_cast<std::size_t>(s.points));
    append(s.scheduled, s.reverseMortgage ? 0.0 : L.toDouble(), s.points);
    if (!s.reverseMortgage) {
        s.withoutEarly.reserve(static_cast<std::size_t>(s.points));
        append(s.withoutEarly, L.toDouble(), s.points);
    }

    double b = L.toDouble();
    Currency q;
    float lastRate = 0;
    bool withoutEarlyGoesOn = !s.reverseMortgage;
    bool everyRowRead = true;
    for (int n = 1; n <= N; ++n) {
        const auto record = file.read(rowRecord(n));
        if (!record) {
            // A missing row ends both series there.
            everyRowRead = false;
            break;
        }
        const ScheduleRow row = ScheduleRow::decode(*record);
        append(s.scheduled, (s.reverseMortgage ? row.ExtraPayment : row.RemainingPrincipal).toDouble(), s.points);
        if (!withoutEarlyGoesOn || n > T) continue;
        if (n == 1) q = row.Payment;
        // An adjustable loan's payment is recomputed at each year start; a rate of 0 leaves it.
        if (adjustable && n > 1 && (n - 1) % 12 == 0) {
            if (const auto a = Currency::tryFromDouble(annuityPaymentSingleGrowth(b, row.Rate, T - (n - 1)))) q = *a;
        }
        const double next = nextBalance(b, q, row.Rate, perYear);
        if (!std::isfinite(next)) {
            withoutEarlyGoesOn = false;  // a damaged rate
            continue;
        }
        b = next;
        append(s.withoutEarly, b, s.points);
        lastRate = row.Rate;
    }

    // A loan paid off early: the schedule without early payments runs on at the last row's rate
    // until its balance falls below one payment.
    if (withoutEarlyGoesOn && everyRowRead && N >= 1 && N < T) {
        while (true) {
            const double next = nextBalance(b, q, lastRate, perYear);
            if (!std::isfinite(next) || !append(s.withoutEarly, next, s.points)) break;
            if (next <= b && next < q.toDouble()) break;
            b = next;
        }
    }
    setAxis(s, in.loanAmount);
    return s;
}

template <class Records>
SummaryChartValues computeSummaryChart(const Records& file, LoanKind kind) {
    SummaryChartValues v;
    v.reverseMortgage = kind.isReverse();
    const auto headerRecord = file.read(kHeaderRecord);
    const auto summaryRecord = file.read(kSummaryRecord);
    std::optional<Currency> loanAmount;
    if (headerRecord) loanAmount = LoanHeader::decode(*headerRecord).LoanAmount;
    std::optional<LoanSummary> s;
    if (summaryRecord) s = LoanSummary::decode(*summaryRecord);
    auto field = [&s](Currency LoanSummary::*member) -> std::optional<Currency> {
        if (!s) return std::nullopt;
        return (*s).*member;
    };
    if (v.reverseMortgage) {
        v.items = {
            {"Amount of Equity", loanAmount},
            {"Cash Advance", field(&LoanSummary::InterestSaved)},
            {"Interest Accrued", field(&LoanSummary::BaseInterest)},
            {"Loan Balance", field(&LoanSummary::TotalPayment)},
        };
    } else {
        v.items = {
            {"Principal", loanAmount},
            {"Total Payment without \nEarly Principal  Payment", field(&LoanSummary::BaseTotalPayment)},
            {"Total Payment with Early\nPrincipal Payment", field(&LoanSummary::TotalPayment)},
            {"Interest Payment", field(&LoanSummary::TotalInterest)},
            {"Early Principal Payment", field(&LoanSummary::EarlyPrincipal)},
            {"Interest Saved", field(&LoanSummary::InterestSaved)},
        };
    }
    return v;
}

// The largest loan file is (32,767 + 10) records of 100 bytes; anything longer is read record by record.
constexpr std::uint64_t kWholeReadLimit = 4u << 20;

}  // namespace

int chartTickSpacing(int points) { return points > 36 ? points / 30 : 1; }

int chartLabelSpacing(int points) { return points > 18 ? points / 15 : 1; }

LoanChartSeries loanChartSeries(const RecordImage& file, const LoanChartInputs& in) {
    return computeLoanChart(file, in);
}

LoanChartSeries loanChartSeries(const std::string& workingFile, const LoanChartInputs& in) {
    // Read whole when it is of a loan's size, one read instead of one per record.
    if (auto bytes = readWholeFile(workingFile, kWholeReadLimit)) return computeLoanChart(RecordImage(std::move(*bytes)), in);
    RecordFile file;
    if (!file.open(workingFile, true)) return computeLoanChart(RecordImage(), in);
    return computeLoanChart(file, in);
}

SummaryChartValues summaryChartValues(const RecordImage& file, LoanKind kind) {
    return computeSummaryChart(file, kind);
}

SummaryChartValues summaryChartValues(const std::string& workingFile, LoanKind kind) {
    RecordFile file;
    if (!file.open(workingFile, true)) return computeSummaryChart(RecordImage(), kind);
    return computeSummaryChart(file, kind);
}

}  // namespace vh
