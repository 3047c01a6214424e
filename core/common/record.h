#pragma once
// The 100-byte record and its little-endian fields.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/common/currency.h"
#include "core/common/date.h"

namespace vh {

constexpr std::size_t kRecordSize = 100;
using Record = std::array<std::uint8_t, kRecordSize>;

void putInt16(Record& r, std::size_t offset, std::int16_t value);
std::int16_t getInt16(const Record& r, std::size_t offset);
void putSingle(Record& r, std::size_t offset, float value);
float getSingle(const Record& r, std::size_t offset);
void putCurrency(Record& r, std::size_t offset, Currency value);
Currency getCurrency(const Record& r, std::size_t offset);
void putDate(Record& r, std::size_t offset, DateValue value);
DateValue getDate(const Record& r, std::size_t offset);
// A UTF-8 text stored as Windows-1252, cut to `width` bytes and filled with spaces.
void putText(Record& r, std::size_t offset, std::size_t width, std::string_view utf8);
// The stored bytes as UTF-8, untrimmed.
std::string getText(const Record& r, std::size_t offset, std::size_t width);

// A whole record holding one text (the banner, the description, the signature).
Record textRecord(std::string_view utf8);

std::string trimSpaces(std::string_view text);

}  // namespace vh
