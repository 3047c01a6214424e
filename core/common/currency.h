#pragma once
// Money as an exact count of ten-thousandths of a dollar.

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace vh {

// Thrown when a money value leaves the 64-bit range (or a NaN is converted).
// Callers treat it like a failed statement: the value that would have been set keeps its old value.
class CurrencyOverflow : public std::overflow_error {
public:
    CurrencyOverflow() : std::overflow_error("money value out of range") {}
};

class Currency {
public:
    static constexpr std::int64_t kTicksPerUnit = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromTicks(std::int64_t ticks) { return Currency(ticks); }
    static constexpr Currency fromWhole(std::int64_t dollars) { return Currency(dollars * kTicksPerUnit); }

    // Rounds to 4 decimals with halves to even; nullopt for NaN, infinities and out-of-range values.
    static std::optional<Currency> tryFromDouble(double value);
    // As tryFromDouble, but throws CurrencyOverflow.
    static Currency fromDouble(double value);

    constexpr std::int64_t ticks() const { return ticks_; }
    double toDouble() const { return static_cast<double>(ticks_) / kTicksPerUnit; }

    Currency operator+(Currency other) const;
    Currency operator-(Currency other) const;
    Currency operator-() const;
    Currency& operator+=(Currency other) { return *this = *this + other; }
    Currency& operator-=(Currency other) { return *this = *this - other; }
    // Exact product of two money values, rounded to 4 decimals with halves to even.
    Currency operator*(Currency other) const;
    Currency operator*(std::int64_t factor) const;

    constexpr auto operator<=>(const Currency&) const = default;

private:
    constexpr explicit Currency(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

}  // namespace vh
