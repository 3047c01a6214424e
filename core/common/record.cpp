#include "core/common/record.h"

#include <bit>
#include <cstring>

#include "core/common/cp1252.h"

namespace vh {

namespace {

template <typename T>
void putLittle(Record& r, std::size_t offset, T value) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(r.data() + offset, &value, sizeof(T));
        return;
    }
    using U = std::make_unsigned_t<T>;
    const U bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) r[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

template <typename T>
T getLittle(const Record& r, std::size_t offset) {
    if constexpr (std::endian::native == std::endian::little) {
        T value;
        std::memcpy(&value, r.data() + offset, sizeof(T));
        return value;
    }
    using U = std::make_unsigned_t<T>;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= static_cast<U>(static_cast<U>(r[offset + i]) << (8 * i));
    return static_cast<T>(bits);
}

}  // namespace

void putInt16(Record& r, std::size_t offset, std::int16_t value) { putLittle<std::int16_t>(r, offset, value); }
std::int16_t getInt16(const Record& r, std::size_t offset) { return getLittle<std::int16_t>(r, offset); }

void putSingle(Record& r, std::size_t offset, float value) {
    putLittle<std::int32_t>(r, offset, std::bit_cast<std::int32_t>(value));
}
float getSingle(const Record& r, std::size_t offset) { return std::bit_cast<float>(getLittle<std::int32_t>(r, offset)); }

void putCurrency(Record& r, std::size_t offset, Currency value) { putLittle<std::int64_t>(r, offset, value.ticks()); }
Currency getCurrency(const Record& r, std::size_t offset) {
    return Currency::fromTicks(getLittle<std::int64_t>(r, offset));
}

void putDate(Record& r, std::size_t offset, DateValue value) {
    putLittle<std::int64_t>(r, offset, std::bit_cast<std::int64_t>(value));
}
DateValue getDate(const Record& r, std::size_t offset) {
    return std::bit_cast<double>(getLittle<std::int64_t>(r, offset));
}

void putText(Record& r, std::size_t offset, std::size_t width, std::string_view utf8) {
    const std::string bytes = utf8ToCp1252(utf8);
    for (std::size_t i = 0; i < width; ++i)
        r[offset + i] = i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : static_cast<std::uint8_t>(' ');
}

std::string getText(const Record& r, std::size_t offset, std::size_t width) {
    return cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(r.data() + offset), width));
}

Record textRecord(std::string_view utf8) {
    Record r{};
    putText(r, 0, kRecordSize, utf8);
    return r;
}

std::string trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

}  // namespace vh
