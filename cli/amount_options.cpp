/*
 * Throws UsageError when an amount option's text parses as negative; unparsable or non-negative
 * text passes.
 */
#include "cli/amount_options.h"

#include "cli/args.h"
#include "core/common/numeric_text.h"

namespace vh::cli {

void refuseNegativeAmount(const std::string& option, const std::string& text) {
    const auto value = parseNumber(text);
    if (value && *value < 0) throw UsageError(option + " must not be negative, not '" + text + "'");
}

}  // namespace vh::cli
