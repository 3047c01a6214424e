// The year table's keys and the year arrows as tables: where the scroll bar goes and where the
// focus moves, the same rule in both year modes.

#include <gtest/gtest.h>

#include "core/yeartable/table_keys.h"

namespace vh {
namespace {

struct KeyCase {
    const char* name;
    TableKey key;
    TableKeyState state;
    TableKeyAnswer expected;
};

TableKeyState financial(int row, int v, int m = 348, int p = 12) {
    TableKeyState s;
    s.focusedRow = row;
    s.bar = {v, m};
    s.paymentsPerYear = p;
    return s;
}

TableKeyState calendar(int row, int v, int m = 14) {
    TableKeyState s = financial(row, v, m);
    s.calendarYear = true;
    return s;
}

TableKeyState highlighted(TableKeyState s, bool first, bool last) {
    s.firstRowHighlighted = first;
    s.lastRowHighlighted = last;
    return s;
}

TableKeyState lower(TableKeyState s) {
    s.lowerFields = true;
    return s;
}

TableKeyAnswer scroll(int to) { return {true, false, to, std::nullopt, false}; }
TableKeyAnswer focus(int row) { return {true, false, std::nullopt, row, false}; }
TableKeyAnswer both(int to, int row) { return {true, false, to, row, false}; }
TableKeyAnswer none() { return {}; }

class TableKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TableKeyTest, AnswersAsTheTableMoves) {
    const KeyCase& c = GetParam();
    const TableKeyAnswer a = tableKey(c.key, c.state);
    EXPECT_EQ(a.handled, c.expected.handled);
    EXPECT_EQ(a.sendTab, c.expected.sendTab);
    EXPECT_EQ(a.scrollTo, c.expected.scrollTo);
    EXPECT_EQ(a.focusRow, c.expected.focusRow);
    EXPECT_EQ(a.thisYear, c.expected.thisYear);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TableKeyTest,
    ::testing::Values(
        // Page Down from v = 340 of a 30-year monthly loan (M = 348) stops at the maximum.
        KeyCase{"PageDownNearTheEndStopsAtTheMaximum", TableKey::PageDown, financial(3, 340), scroll(348)},
        KeyCase{"PageDownByAYear", TableKey::PageDown, financial(3, 0), scroll(12)},
        KeyCase{"PageDownOfABiweeklyYear", TableKey::PageDown, financial(3, 0, 404, 26), scroll(26)},
        KeyCase{"PageUpFromTheFirstYearGoesToTheTop", TableKey::PageUp, financial(3, 12), scroll(0)},
        KeyCase{"PageUpByAYear", TableKey::PageUp, financial(3, 24), scroll(12)},
        KeyCase{"HomeAndEnd", TableKey::Home, financial(-1, 100), scroll(0)},
        KeyCase{"EndOnAButton", TableKey::End, financial(-1, 100), scroll(348)},
        KeyCase{"F12IsTheBannerClick", TableKey::ThisYear, financial(-1, 0), {true, false, {}, {}, true}},
        KeyCase{"OtherKeysGoOn", TableKey::Other, financial(3, 0), none()},
        // Down moves the focus one row within the grid, scrolls at its last row, and does both at
        // the end of the range.
        KeyCase{"DownMovesTheFocus", TableKey::Down, financial(3, 0), focus(4)},
        KeyCase{"DownAtTheLastRowScrolls", TableKey::Down, financial(11, 0), scroll(1)},
        KeyCase{"DownWithTheLastRowHighlightedScrolls", TableKey::Down, highlighted(financial(5, 0), false, true),
                scroll(1)},
        KeyCase{"DownAtTheRangeEndKeepsTheMaximumAndMoves", TableKey::Down, financial(3, 347), both(348, 4)},
        KeyCase{"DownAtTheRangeEndOnTheLastRow", TableKey::Down, financial(11, 348), scroll(348)},
        KeyCase{"UpMovesTheFocus", TableKey::Up, financial(3, 24), focus(2)},
        KeyCase{"UpAtTheFirstRowScrolls", TableKey::Up, financial(0, 24), scroll(23)},
        KeyCase{"UpNearTheTopGoesToZeroAndMoves", TableKey::Up, financial(3, 1), both(0, 2)},
        KeyCase{"UpWithTheFirstRowHighlightedScrolls", TableKey::Up, highlighted(financial(4, 5), true, false),
                scroll(4)},
        KeyCase{"UpOutsideTheGridGoesOn", TableKey::Up, financial(-1, 5), none()},
        // Calendar Year: the same Up and Down on VScroll2, nothing else.
        KeyCase{"CalendarDownMovesTheFocus", TableKey::Down, calendar(3, 0), focus(4)},
        KeyCase{"CalendarDownAtTheLastRowScrolls", TableKey::Down, calendar(11, 0), scroll(1)},
        KeyCase{"CalendarUpAtTheTop", TableKey::Up, calendar(0, 1), scroll(0)},
        KeyCase{"CalendarPageDownGoesOn", TableKey::PageDown, calendar(3, 0), none()},
        KeyCase{"CalendarF12GoesOn", TableKey::ThisYear, calendar(3, 0), none()},
        // In the lower fields Up and Down move to the next field; other keys are the table's.
        KeyCase{"LowerFieldsDownIsTab", TableKey::Down, lower(financial(-1, 0)), {true, true, {}, {}, false}},
        KeyCase{"LowerFieldsUpIsTab", TableKey::Up, lower(calendar(-1, 0)), {true, true, {}, {}, false}},
        KeyCase{"LowerFieldsPageDownScrolls", TableKey::PageDown, lower(financial(-1, 0)), scroll(12)}),
    [](const auto& info) { return std::string(info.param.name); });

struct ArrowCase {
    const char* name;
    bool forward;
    int shownYear;
    int buttonYear;  // the first button's (back) or the last button's (forward)
    ScrollPosition bar;
    YearArrowAnswer expected;
};

class YearArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(YearArrowTest, PagesTheButtonsAtTheirEnds) {
    const ArrowCase& c = GetParam();
    const YearArrowAnswer a = c.forward ? yearForward(c.shownYear, c.buttonYear, c.bar, 12)
                                        : yearBack(c.shownYear, c.buttonYear, c.bar, 12);
    EXPECT_EQ(a.captionShift, c.expected.captionShift);
    EXPECT_EQ(a.scrollTo, c.expected.scrollTo);
}

// A 40-year monthly loan: M = 468.
INSTANTIATE_TEST_SUITE_P(
    Arrows, YearArrowTest,
    ::testing::Values(ArrowCase{"ForwardFromYear30PagesTo31", true, 30, 30, {348, 468}, {30, 360}},
                      ArrowCase{"ForwardWithinTheButtons", true, 5, 30, {48, 468}, {0, 60}},
                      ArrowCase{"ForwardAtTheEndDoesNotPage", true, 40, 40, {468, 468}, {0, 468}},
                      ArrowCase{"BackFromYear31PagesTo1", false, 31, 31, {360, 468}, {-30, 348}},
                      ArrowCase{"BackFromYear1StaysAtTheTop", false, 1, 1, {0, 468}, {0, 0}},
                      ArrowCase{"BackWithinTheButtons", false, 5, 1, {48, 468}, {0, 36}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vh
