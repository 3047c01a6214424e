#pragma once
// The 100-byte record and its little-endian fields.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/common/currency.h"
#include "core/common/date.h"

namespace vh {

constexpr std::size_t kRecordSize = 100;
using Record = std::array<std::uint8_t, kRecordSize>;

namespace record_detail {

// Little-endian on every machine; a plain copy where the machine is little-endian itself.
template <typename T>
void putLittle(Record& r, std::size_t offset, T value) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(r.data() + offset, &value, sizeof(T));
    } else {
        using U = std::make_unsigned_t<T>;
        const U bits = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i) r[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

template <typename T>
T getLittle(const Record& r, std::size_t offset) {
    if constexpr (std::endian::native == std::endian::little) {
        T value;
        std::memcpy(&value, r.data() + offset, sizeof(T));
        return value;
    } else {
        using U = std::make_unsigned_t<T>;
        U bits = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(r[offset + i]) << (8 * i));
        return static_cast<T>(bits);
    }
}

}  // namespace record_detail

// The number fields, inline: every row of a schedule is read and written through them.
inline void putInt16(Record& r, std::size_t offset, std::int16_t value) { record_detail::putLittle(r, offset, value); }
inline std::int16_t getInt16(const Record& r, std::size_t offset) {
    return record_detail::getLittle<std::int16_t>(r, offset);
}
inline void putSingle(Record& r, std::size_t offset, float value) {
    record_detail::putLittle(r, offset, std::bit_cast<std::int32_t>(value));
}
inline float getSingle(const Record& r, std::size_t offset) {
    return std::bit_cast<float>(record_detail::getLittle<std::int32_t>(r, offset));
}
inline void putCurrency(Record& r, std::size_t offset, Currency value) {
    record_detail::putLittle(r, offset, value.ticks());
}
inline Currency getCurrency(const Record& r, std::size_t offset) {
    return Currency::fromTicks(record_detail::getLittle<std::int64_t>(r, offset));
}
inline void putDate(Record& r, std::size_t offset, DateValue value) {
    record_detail::putLittle(r, offset, std::bit_cast<std::int64_t>(value));
}
inline DateValue getDate(const Record& r, std::size_t offset) {
    return std::bit_cast<double>(record_detail::getLittle<std::int64_t>(r, offset));
}
// A UTF-8 text stored as Windows-1252, cut to `width` bytes and filled with spaces.
void putText(Record& r, std::size_t offset, std::size_t width, std::string_view utf8);
// The stored bytes as UTF-8, untrimmed.
std::string getText(const Record& r, std::size_t offset, std::size_t width);

// A whole record holding one text (the banner, the description, the signature).
Record textRecord(std::string_view utf8);

std::string trimSpaces(std::string_view text);

}  // namespace vh
