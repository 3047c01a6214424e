// The number, money and date readers, with the round trips the windows rely on.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/common/date.h"
#include "core/common/money_text.h"
#include "core/common/numeric_text.h"

// Aborts on any failed round trip; returning 0 means the input passed every check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // Text the money reader refuses checks nothing here.
    if (auto money = vh::parseCurrency(text)) {
        // Money text reads back as the amount rounded to cents.
        const std::string shown = vh::formatMoney(*money);
        auto back = vh::parseCurrency(shown);
        if (!back) std::abort();
        // A drift of up to 50 ticks either way is allowed for the rounding to cents that
        // formatting does.
        const std::int64_t diff = back->ticks() - money->ticks();
        if (diff > 50 || diff < -50) std::abort();
    }
    if (auto number = vh::parseNumber(text)) {
        const std::string shown = vh::formatMoney(*number);
        // Any number the reader accepts must format as non-empty text that counts as numeric.
        if (shown.empty() || !vh::isNumeric(shown)) std::abort();
        (void)vh::roundToCents(*number);
    }
    (void)vh::formatMoneyText(text);

    if (auto date = vh::parseDate(text)) {
        const std::string shown = vh::formatDate(*date);
        auto back = vh::parseDate(shown);
        // Unlike money, a date must read back exactly equal.
        if (!back || *back != *date) std::abort();
        (void)vh::addMonths(*date, static_cast<int>(size) * 37 - 500);
    }
    (void)vh::formatDateText(text);
    return 0;
}
