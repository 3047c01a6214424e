#pragma once
// Texts in records are Windows-1252; the program works in UTF-8.

#include <string>
#include <string_view>

namespace vh {

// UTF-8 to Windows-1252 bytes; characters the code page lacks (and invalid UTF-8) become "?".
// At most `maxBytes` of them: the rest of a long text is not converted at all.
std::string utf8ToCp1252(std::string_view utf8, std::size_t maxBytes = std::string::npos);
// Windows-1252 bytes to UTF-8; the five unassigned bytes map to the control characters of the same value.
std::string cp1252ToUtf8(std::string_view bytes);

}  // namespace vh
