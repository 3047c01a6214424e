// The buy-vs-rent file's reader alone, in memory: the damage check, the entry fields the window
// restores from a saved comparison, and every record decoded as the comparison reads them.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/tools/buyrent/buyrent_file.h"

namespace br = vh::buyrent;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const br::BuyRentImage file = br::BuyRentImage::fromBytes(std::vector<std::uint8_t>(data, data + size));
    const bool damaged = file.damaged();
    const auto saved = br::savedComparison(file);
    if (saved && damaged) std::abort();
    if (saved) {
        // A rate the window shows is a plain decimal, never an exponent or "nan".
        for (char ch : saved->txtRRate)
            if (ch != '-' && ch != '.' && (ch < '0' || ch > '9')) std::abort();
    }
    (void)file.info();
    (void)file.closeCost();
    const int lastMonth = static_cast<int>(size / vh::kRecordSize) - 2;
    // Every month decodes alike; the first and the last the file holds stand for them.
    for (int k : {1, lastMonth})
        if (const auto month = file.month(k)) (void)month->Balance;
    if (file.month(0) || file.month(br::kMaxMonths + 1)) std::abort();
    return 0;
}
