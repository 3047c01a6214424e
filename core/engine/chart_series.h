#pragma once
// What the two charts of the current loan show, read from the working file: the remaining
// principal after every payment as scheduled and as it would be without any early payment,
// with the axis settings, and the totals of the summary chart.

#include <optional>
#include <string>
#include <vector>

#include "core/common/currency.h"
#include "core/common/record_file.h"
#include "core/formats/loan_kind.h"

namespace vh {

// The largest number of points a chart holds: a 32,767-payment loan and its loan amount.
constexpr int kMaxChartPoints = 32768;

struct LoanChartInputs {
    LoanKind loanKind = LoanType::FixedRate;  // the loan panel's
    Currency loanAmount;       // the loan amount the main window shows: the top of the y axis
    int paymentsPerYear = 12;
};

// Value k (from 0) of a series is the balance after payment k; value 0 is the loan amount
// (for a reverse mortgage the loan balance, starting at 0). A series that ends early has fewer
// values than `points`.
struct LoanChartSeries {
    bool reverseMortgage = false;
    int points = 0;                    // points per series
    std::vector<double> scheduled;     // as scheduled, with the extra payments entered
    std::vector<double> withoutEarly;  // without any early payment; empty for a reverse mortgage
    double yMin = 0;
    double yMax = 0;
    int tickSpacing = 1;   // a tick mark every k-th point
    int labelSpacing = 1;  // a label every k-th point
};

LoanChartSeries loanChartSeries(const RecordImage& file, const LoanChartInputs& in);
// Reads the file record by record; a file that cannot be opened gives a chart without values.
LoanChartSeries loanChartSeries(const std::string& workingFile, const LoanChartInputs& in);

int chartTickSpacing(int points);
int chartLabelSpacing(int points);

struct SummaryChartItem {
    std::string caption;            // as its legend box shows it, lines separated by '\n'
    std::optional<Currency> amount; // empty when its record could not be read
};

struct SummaryChartValues {
    bool reverseMortgage = false;
    std::vector<SummaryChartItem> items;  // six, or four for a reverse mortgage, in chart order
};

SummaryChartValues summaryChartValues(const RecordImage& file, LoanKind kind);
SummaryChartValues summaryChartValues(const std::string& workingFile, LoanKind kind);

}  // namespace vh
