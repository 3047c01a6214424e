#pragma once
// The comparison the selector file keeps between two openings of the window: what the window
// restores, or the finding that the file cannot be trusted and a fresh comparison must start.

#include <cstdint>
#include <string>
#include <vector>

#include "core/tools/bestloan/selector_records.h"

namespace vh::bestloan {

enum class StoredState {
    None,     // no file, an empty one, a loan amount of 0 or nothing computed: a fresh comparison
    Kept,     // a comparison to restore
    Damaged,  // a file this program did not write (cut short, counts or codes outside the layout)
};

struct StoredComparison {
    StoredState state = StoredState::None;
    SelectorHeader header;  // meaningful when Kept
};

// Reads the header and checks every value the window relies on: the counts against each other
// and the layout, the term units, the break-even index, a start date and amounts that can be
// shown, and the rows 1 to N of each computed loan.
StoredComparison ReadStoredComparison(const std::string& folder);
// The same check on the file's bytes held in memory.
StoredComparison parseStoredComparison(std::vector<std::uint8_t> bytes);

}  // namespace vh::bestloan
