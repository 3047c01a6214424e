// Every record layout fits its 100 bytes without two fields sharing a byte; the byte-level
// tests of each file format pin the offsets themselves.

#include <gtest/gtest.h>

#include <bitset>
#include <string>

#include "core/common/record_layout.h"
#include "core/formats/config_file.h"
#include "core/formats/loan_records.h"
#include "core/tools/bestloan/selector_records.h"
#include "core/tools/buyrent/buyrent_records.h"

namespace vh {
namespace {

// Walks a type's fields in declared order and marks each of their bytes in a kRecordSize-bit set.
// It returns a message for the first field that has no width, ends past the record or touches a
// byte already marked, and an empty string when no field does. Because bytes are marked in field
// order, an overlap is reported against the later field.
template <class T>
std::string layoutFault() {
    std::bitset<kRecordSize> used;
    for (const auto& f : T::layout().fields()) {
        if (f.width == 0) return std::string(f.name) + " has no width";
        if (f.offset + f.width > kRecordSize) return std::string(f.name) + " runs past the record";
        for (std::size_t b = f.offset; b < f.offset + f.width; ++b) {
            if (used[b]) return std::string(f.name) + " overlaps at byte " + std::to_string(b);
            used[b] = true;
        }
    }
    return {};
}

TEST(RecordLayouts, FieldsFitTheRecordAndDoNotOverlap) {
    EXPECT_EQ(layoutFault<LoanHeader>(), "");
    EXPECT_EQ(layoutFault<LoanSummary>(), "");
    EXPECT_EQ(layoutFault<ScheduleRow>(), "");
    EXPECT_EQ(layoutFault<ConfigRecord>(), "");
    EXPECT_EQ(layoutFault<bestloan::SelectorHeader>(), "");
    EXPECT_EQ(layoutFault<bestloan::SelectorCloseCost>(), "");
    EXPECT_EQ(layoutFault<bestloan::SelectorRow>(), "");
    EXPECT_EQ(layoutFault<buyrent::BuyRentInfo>(), "");
    EXPECT_EQ(layoutFault<buyrent::BuyRentMonth>(), "");
}

// The check itself finds a layout whose amount starts inside the integer before it.
struct Overlapping {
    std::int16_t a = 0;
    Currency b;
    static const RecordLayout<Overlapping>& layout() {
        // Field a, a 16-bit integer, takes bytes 0 and 1, so b placed at offset 1 collides at byte
        // 1 and is the field named in the message.
        static const RecordLayout<Overlapping> l{field<&Overlapping::a>("a", 0), field<&Overlapping::b>("b", 1)};
        return l;
    }
};

TEST(RecordLayouts, AnOverlapIsFound) { EXPECT_EQ(layoutFault<Overlapping>(), "b overlaps at byte 1"); }

TEST(RecordLayouts, EveryFieldRoundTrips) {
    ScheduleRow row;
    row.YearNo = 3;
    row.PayNo = 30;
    row.PayDate = 38000;
    row.Rate = 6.25f;
    row.ManualPayment = -1;
    row.Payment = Currency::fromWhole(700);
    row.EscrowBalance = Currency::fromWhole(-5);
    // The last reserved byte lands at byte 99, which the check below reads back, so Reserved is
    // carried through encoding.
    row.Reserved[15] = 0x7f;
    const Record r = row.encode();
    EXPECT_EQ(ScheduleRow::decode(r).encode(), r);
    EXPECT_EQ(ScheduleRow::decode(r).Rate, 6.25f);
    EXPECT_EQ(r[99], 0x7f);
}

}  // namespace
}  // namespace vh
