#pragma once
// The program's version as the about box and both programs' --version show it.

namespace vh {

inline constexpr const char* kVersionNumber = "8.00";
inline constexpr const char* kVersionText = "Vardenholt 2004 Version 8.00";

}  // namespace vh
