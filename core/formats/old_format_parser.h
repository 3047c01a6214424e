#pragma once
// Items of the comma-delimited text convention of the old loan files: items separated by commas
// or line breaks; a quoted item is the text between the quotes; an unquoted item is trimmed; a
// date may stand between "#" signs. Any bytes are accepted; the reader never looks past the text.

#include <optional>
#include <string>
#include <string_view>

namespace vh {

class DelimitedTextReader {
public:
    explicit DelimitedTextReader(std::string_view text) : text_(text) {}

    // The next item as raw bytes, or nullopt when the text has no more items.
    std::optional<std::string> next();

private:
    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return text_[pos_]; }
    static bool isBreak(char c) { return c == '\r' || c == '\n'; }
    static bool isBlank(char c) { return c == ' ' || c == '\t'; }
    // The first comma or line break from `from` on, or the end of the text.
    std::size_t separatorFrom(std::size_t from) const;
    // Skips what is left up to the separator after an item and the separator itself.
    void finishItem();
    std::string delimited(char close);

    std::string_view text_;
    std::size_t pos_ = 0;
    bool afterComma_ = false;
};

}  // namespace vh
