// The year's rate (txtRate, adjustable loans) and payment (txtMonthPay): the limits while typing,
// the writes at each edit key, and leaving the field.

#include "core/common/money_text.h"
#include "core/common/numeric_text.h"
#include "core/engine/year_edits.h"
#include "core/session/loan_session.h"
#include "core/yeartable/year_table_editor.h"

namespace vh {

namespace {

// A rate that is applied to the rows: a number strictly between 0 and 100.
std::optional<double> applicableRate(std::string_view text) {
    const auto rate = parseNumber(text);
    if (!rate || *rate <= 0 || *rate >= 100) return std::nullopt;
    return rate;
}

}  // namespace

bool YearTableEditor::rateRefused(std::string_view text) {
    const auto v = parseNumber(text);
    return v && *v > 100;
}

void YearTableEditor::lowerFieldEntered(bool rate, std::string_view text, bool newEntry) {
    if (newEntry) (rate ? oldRateText_ : oldPaymentText_) = std::string(text);
    lowerTabStops_ = true;
}

EditAnswer YearTableEditor::rateKeyReleased(std::string_view text, bool editKey) {
    EditAnswer answer;
    if (!editKey || !rateEditable()) return answer;
    // A rate outside (0, 100) is not applied; it leaves nothing pending either, so that the Update
    // that follows does not enable Undo over an older snapshot.
    const auto rate = applicableRate(text);
    if (!rate) return answer;
    beginAmortizationEdit(answer);
    const YearRateResult result = setYearRate(session_.workingFilePath(), shownYear_, *rate, session_.loanAmount());
    if (result.status == EditStatus::Done) answer.yearPayment = result.paymentText;
    session_.markAmortizationEdited();
    return answer;
}

EditAnswer YearTableEditor::rateLeft(std::string_view text) {
    EditAnswer answer;
    // The rows of the year hold the rate it applied last (rates change for whole years).
    const auto stored = storedRow(12L * (shownYear_ - 1) + 1);
    const auto rate = parseNumber(text);
    if (!applicableRate(text)) {
        // A text that was not applied goes back to the old one; edits made on the way there (1
        // and 10 on the way to 100) still get their Update.
        // A rate typed and erased again (or zeroed) was applied on the way: the rows return to
        // the old one, so that the schedule holds the rate the window shows.
        const auto old = parseNumber(oldRateText_);
        if ((!rate || *rate <= 0) && old && stored && static_cast<float>(*old) != stored->Rate)
            answer = rateKeyReleased(oldRateText_, true);
        answer.text = oldRateText_;
    } else if (stored && static_cast<float>(*rate) != stored->Rate) {
        answer = rateKeyReleased(text, true);  // a pasted rate
    }
    answer.update = updatePending();
    answer.gridTabStops = true;
    lowerTabStops_ = false;
    return answer;
}

EditAnswer YearTableEditor::paymentKeyReleased(std::string_view text, bool editKey) {
    EditAnswer answer;
    if (!editKey || !paymentEditable() || text == "-") return answer;
    beginAmortizationEdit(answer);
    const auto amount = parseCurrency(text);
    if (!amount || *amount == Currency{}) return answer;
    const YearPaymentResult result =
        setYearPayment(session_.workingFilePath(), shownYear_, session_.paymentsPerYear(), *amount);
    if (result.status == EditStatus::Done) pendingIncrease_ = result.pendingIncrease;
    session_.markAmortizationEdited();
    return answer;
}

EditAnswer YearTableEditor::paymentLeft(std::string_view text) {
    EditAnswer answer;
    const auto amount = parseCurrency(text);
    if (!amount || *amount == Currency{}) {
        answer.text = oldPaymentText_;
    } else {
        const long first = static_cast<long>(session_.paymentsPerYear()) * (shownYear_ - 1) + 1;
        if (const auto stored = storedRow(first); stored && stored->Payment != *amount)
            answer = paymentKeyReleased(text, true);  // a pasted payment
        answer.text = formatMoneyText(text);
        if (pendingIncrease_ != 0) addPaymentIncrease(session_.workingFilePath(), pendingIncrease_);
        pendingIncrease_ = 0;
    }
    answer.update = updatePending();
    answer.gridTabStops = true;
    lowerTabStops_ = false;
    return answer;
}

}  // namespace vh
