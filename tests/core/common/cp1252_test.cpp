/*
 * Checks the conversion between UTF-8 and the single-byte code page: mapped characters go both
 * ways, every byte from 1 to 255 survives a round trip, and unmappable or broken input becomes
 * question marks.
 */
#include "core/common/cp1252.h"

#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(Cp1252, RoundTripsTheCodePage) {
    EXPECT_EQ(utf8ToCp1252("\u00A5 caf\u00E9 \u20AC"), "\xA5 caf\xE9 \x80");
    EXPECT_EQ(cp1252ToUtf8("\xA5 caf\xE9 \x80"), "\u00A5 caf\u00E9 \u20AC");
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, UnmappableAndInvalidBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("\u4E2D\u6587"), "??");
    EXPECT_EQ(utf8ToCp1252("a\xFF" "b"), "a?b");
    EXPECT_EQ(utf8ToCp1252("\xC3"), "?");
    // A whole four-byte sequence yields one question mark, not one per byte.
    EXPECT_EQ(utf8ToCp1252("\xF0\x9F\x98\x80"), "?");
}

}  // namespace
}  // namespace vh
