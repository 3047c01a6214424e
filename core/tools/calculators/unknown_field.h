#pragma once
// Which of the four loan fields the calculator is asked to compute.

#include <string_view>

namespace vh {

enum class UnknownField {
    Ambiguous,  // two or more fields empty: nothing to do
    None,       // every field filled: the user must leave one empty
    M,
    P,
    Y,
    R,
};

UnknownField findUnknown(std::string_view P, std::string_view R, std::string_view Y, std::string_view M);

}  // namespace vh
