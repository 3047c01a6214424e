/*
 * Classifies the four texts by how many are empty; with exactly one empty, the tests below name
 * that one, so their order does not change the result.
 */
#include "core/tools/calculators/unknown_field.h"

namespace vh {

UnknownField findUnknown(std::string_view P, std::string_view R, std::string_view Y, std::string_view M) {
    const int empty = int(P.empty()) + int(R.empty()) + int(Y.empty()) + int(M.empty());
    if (empty >= 2) return UnknownField::Ambiguous;
    if (empty == 0) return UnknownField::None;
    if (M.empty()) return UnknownField::M;
    if (P.empty()) return UnknownField::P;
    if (Y.empty()) return UnknownField::Y;
    return UnknownField::R;
}

}  // namespace vh
