/*
 * Feeds text to DelimitedTextReader and compares the items it yields. The cases cover quotes that
 * keep commas, trimmed unquoted items, dates between # signs, empty items, skipped blank lines, a
 * lone CR or LF as a separator, an unclosed quote that runs to the end, and NUL or high bytes
 * passed through unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formats/old_format_parser.h"

namespace vh {
namespace {

std::vector<std::string> itemsOf(std::string_view text) {
    DelimitedTextReader reader(text);
    std::vector<std::string> items;
    // next returns an empty optional once the text is used up, which ends the loop.
    while (auto item = reader.next()) {
        items.push_back(*item);
        if (items.size() > 100) break;  // a reader that never ends fails here instead of hanging
    }
    return items;
}

struct ParseCase {
    std::string text;
    std::vector<std::string> items;
};

TEST(DelimitedText, ItemsQuotesDatesAndSeparators) {
    const ParseCase cases[] = {
        {"\"Loan Name: \",\"Home, sweet\"\r\n", {"Loan Name: ", "Home, sweet"}},
        {"  12.5 ,  abc def  \n7", {"12.5", "abc def", "7"}},
        {"#2004-01-15#,#1/15/2004#\r\n", {"2004-01-15", "1/15/2004"}},
        {"a,,b\r\n", {"a", "", "b"}},
        {"a,\r\nb", {"a", "", "b"}},
        {"a\r\n\r\n\r\nb\r\n", {"a", "b"}},
        {"\"quoted\" trailing junk,next", {"quoted", "next"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"\"never closed, at all", {"never closed, at all"}},
        {"last,", {"last", ""}},
        {"", {}},
        {"\r\n  \r\n", {}},
        {std::string("x\0y,\xff\xfe", 6), {std::string("x\0y", 3), "\xff\xfe"}},
    };
    for (const auto& c : cases) EXPECT_EQ(itemsOf(c.text), c.items) << c.text;
}

}  // namespace
}  // namespace vh
