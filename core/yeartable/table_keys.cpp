/*
 * Turns year-table key presses and year-arrow clicks into answers. scrolledByKey computes the
 * scroll target for a key, clamped to the bar's range. tableKey chooses between sending Tab,
 * moving the focused row, scrolling, and the F12 this-year action. The arrow functions page the
 * bar by one year and shift the year buttons' captions at their ends. All of them are pure
 * functions over the state passed in, and the caller applies the answer.
 */
#include "core/yeartable/table_keys.h"

namespace vh {

namespace {

// The grid shows rows 0 through 11, so Down at row 11 scrolls instead of moving the focus.
constexpr int kLastGridRow = 11;

}  // namespace

std::optional<int> scrolledByKey(TableKey key, ScrollPosition bar, int paymentsPerYear) {
    const int v = bar.value;
    const int m = bar.maximum;
    const int p = paymentsPerYear;
    switch (key) {
        // With v=30, M=36, p=12 a full page would pass M, so it stops at 36; v=20 gives 32.
        case TableKey::PageDown: return v <= m - p ? v + p : m;
        case TableKey::PageUp: return v > p ? v - p : 0;
        case TableKey::Down: return v < m - 1 ? v + 1 : m;
        // Up from v=1 lands on 0, the same as from 0 itself.
        case TableKey::Up: return v > 1 ? v - 1 : 0;
        case TableKey::Home: return 0;
        case TableKey::End: return m;
        default: return std::nullopt;
    }
}

TableKeyAnswer tableKey(TableKey key, const TableKeyState& state) {
    TableKeyAnswer answer;
    const bool upOrDown = key == TableKey::Down || key == TableKey::Up;
    if (state.lowerFields && upOrDown) {
        answer.handled = answer.sendTab = true;
        return answer;
    }
    if (upOrDown) {
        if (state.focusedRow < 0) return answer;
        const bool down = key == TableKey::Down;
        // At the grid's edge the table scrolls instead of the focus moving; at the scroll range's
        // end it does both.
        const bool atEdge = down ? state.focusedRow == kLastGridRow || state.lastRowHighlighted
                                 : state.focusedRow == 0 || state.firstRowHighlighted;
        const bool rangeEnd = down ? state.bar.value >= state.bar.maximum - 1 : state.bar.value <= 1;
        if (atEdge || rangeEnd) answer.scrollTo = scrolledByKey(key, state.bar, state.paymentsPerYear);
        if (!atEdge) answer.focusRow = state.focusedRow + (down ? 1 : -1);
        answer.handled = true;
        return answer;
    }
    // In Calendar Year mode only Up and Down act; paging, Home, End and F12 go unhandled.
    if (state.calendarYear) return answer;
    if (key == TableKey::ThisYear) {
        answer.handled = answer.thisYear = true;
        return answer;
    }
    answer.scrollTo = scrolledByKey(key, state.bar, state.paymentsPerYear);
    answer.handled = answer.scrollTo.has_value();
    return answer;
}

YearArrowAnswer yearBack(int shownYear, int firstButtonYear, ScrollPosition bar, int paymentsPerYear) {
    YearArrowAnswer answer;
    if (shownYear == firstButtonYear && shownYear > 1) answer.captionShift = -30;
    // PageUp always yields a value in scrolledByKey, so the dereference holds; the same is true of
    // PageDown below.
    answer.scrollTo = *scrolledByKey(TableKey::PageUp, bar, paymentsPerYear);
    return answer;
}

YearArrowAnswer yearForward(int shownYear, int lastButtonYear, ScrollPosition bar, int paymentsPerYear) {
    YearArrowAnswer answer;
    if (shownYear == lastButtonYear && bar.value < bar.maximum) answer.captionShift = 30;
    answer.scrollTo = *scrolledByKey(TableKey::PageDown, bar, paymentsPerYear);
    return answer;
}

}  // namespace vh
