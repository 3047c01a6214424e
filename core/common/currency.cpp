/*
 * Implements Currency arithmetic on a signed 64-bit tick count. Sums and differences use checked
 * builtins, products are computed in 128 bits and narrowed back, and every overflow becomes
 * CurrencyOverflow, while tryFromDouble reports a bad double as nullopt instead.
 */
#include "core/common/currency.h"

#include <cmath>
#include <limits>

namespace vh {

namespace {

// Divides by a positive divisor, rounding halves to even.
__int128 divideHalfEven(__int128 value, __int128 divisor) {
    __int128 quotient = value / divisor;
    __int128 remainder = value % divisor;
    // C++ division truncates toward zero; this turns it into floor division so the remainder lies
    // in 0..divisor-1. Example: -15 / 10 becomes quotient -2, remainder 5, and the tie keeps the
    // even -2.
    if (remainder < 0) {
        remainder += divisor;
        quotient -= 1;
    }
    const __int128 twice = remainder * 2;
    if (twice > divisor || (twice == divisor && (quotient & 1) != 0)) quotient += 1;
    return quotient;
}

std::int64_t narrow(__int128 value) {
    if (value > std::numeric_limits<std::int64_t>::max() || value < std::numeric_limits<std::int64_t>::min())
        throw CurrencyOverflow();
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::optional<Currency> Currency::tryFromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double scaled = value * kTicksPerUnit;
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (scaled >= 9223372036854775808.0 || scaled < -9223372036854775808.0) return std::nullopt;
    const double rounded = std::nearbyint(scaled);  // default rounding mode: halves to even
    if (rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0) return std::nullopt;
    return Currency(static_cast<std::int64_t>(rounded));
}

Currency Currency::fromDouble(double value) {
    if (auto c = tryFromDouble(value)) return *c;
    throw CurrencyOverflow();
}

Currency Currency::operator+(Currency other) const {
    std::int64_t result;
    if (__builtin_add_overflow(ticks_, other.ticks_, &result)) throw CurrencyOverflow();
    return Currency(result);
}

Currency Currency::operator-(Currency other) const {
    std::int64_t result;
    if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) throw CurrencyOverflow();
    return Currency(result);
}

Currency Currency::operator-() const {
    // The smallest int64 has no positive counterpart to negate into.
    if (ticks_ == std::numeric_limits<std::int64_t>::min()) throw CurrencyOverflow();
    return Currency(-ticks_);
}

Currency Currency::operator*(Currency other) const {
    // Both tick counts are below 2^63 in size, so the 128-bit product cannot overflow; dividing by
    // 10,000 brings it back to ticks: 1.5 × 2.25 is 15000 × 22500 / 10000 = 33750 ticks, 3.375.
    const __int128 product = static_cast<__int128>(ticks_) * other.ticks_;
    return Currency(narrow(divideHalfEven(product, kTicksPerUnit)));
}

Currency Currency::operator*(std::int64_t factor) const {
    return Currency(narrow(static_cast<__int128>(ticks_) * factor));
}

}  // namespace vh
