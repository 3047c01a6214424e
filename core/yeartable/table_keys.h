#pragma once
// The year table's keys and the year arrows: where the scroll bar goes and where the focus moves.
// One rule for both year modes: Financial Year moves VScroll1, Calendar Year VScroll2.

#include <optional>

namespace vh {

enum class TableKey { Other, PageDown, PageUp, Down, Up, Home, End, ThisYear /* F12 */ };

struct ScrollPosition {
    int value = 0;    // v: the payment index in grid row 0
    int maximum = 0;  // M
};

// Page Down/Up by a year of p payments, Home, End, and Down/Up by one row; clamped to 0..M.
// Nullopt for a key that does not scroll.
std::optional<int> scrolledByKey(TableKey key, ScrollPosition bar, int paymentsPerYear);

struct TableKeyState {
    bool calendarYear = false;  // Calendar Year mode
    bool lowerFields = false;   // txtRate and txtMonthPay are the tab stops
    int focusedRow = -1;        // the grid row of the focused cell, -1 when no cell has the focus
    bool firstRowHighlighted = false;
    bool lastRowHighlighted = false;
    ScrollPosition bar;         // the mode's scroll bar
    int paymentsPerYear = 12;
};

struct TableKeyAnswer {
    bool handled = false;         // the key goes no further
    bool sendTab = false;         // Up/Down in the lower fields: to the next field
    std::optional<int> scrollTo;  // the mode's scroll bar, before the focus moves
    std::optional<int> focusRow;  // the same column of this row
    bool thisYear = false;        // F12: the banner's click
};

// A key pressed in the year table (the window sees it first).
TableKeyAnswer tableKey(TableKey key, const TableKeyState& state);

// The arrows beside the year buttons, run in Financial Year mode: one year back or forward, the
// buttons' captions paged by 30 when the year shown is the first (last) button's.
struct YearArrowAnswer {
    int captionShift = 0;  // added to every year button's caption
    int scrollTo = 0;
};
YearArrowAnswer yearBack(int shownYear, int firstButtonYear, ScrollPosition bar, int paymentsPerYear);
YearArrowAnswer yearForward(int shownYear, int lastButtonYear, ScrollPosition bar, int paymentsPerYear);

}  // namespace vh
