#pragma once
// What a term computation writes: the text of `Y`, the caption of `Frame1` and the layout of `Y`.

#include <string>

#include "core/tools/calculators/loan_calculator.h"

namespace vh {

struct TermResult {
    std::string text;
    std::string frameCaption;
    TermLayout layout = TermLayout::Result;
};

}  // namespace vh
