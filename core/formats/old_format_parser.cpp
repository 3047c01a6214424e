/*
 * Splits old comma-delimited text into items on demand. next skips blanks, reads one quoted,
 * "#"-delimited or bare item, then finishItem consumes everything up to and including the
 * separator. afterComma_ carries between calls whether the last separator was a comma, so a
 * trailing comma still yields a final empty item.
 */
#include "core/formats/old_format_parser.h"

#include <algorithm>

namespace vh {

// For "a,b",c the item is a,b. A missing closing mark makes the item run to the end of the text.
std::string DelimitedTextReader::delimited(char close) {
    ++pos_;  // the opening quote or "#"
    const std::size_t start = pos_;
    // find returns npos when nothing is found, and min turns that into the text's end.
    pos_ = std::min(text_.find(close, pos_), text_.size());
    std::string item(text_.substr(start, pos_ - start));
    if (!atEnd()) ++pos_;
    return item;
}

std::size_t DelimitedTextReader::separatorFrom(std::size_t from) const {
    return std::min(text_.find_first_of(",\r\n", from), text_.size());
}

void DelimitedTextReader::finishItem() {
    // Text between a closing quote and the separator is dropped.
    pos_ = separatorFrom(pos_);
    if (atEnd()) {
        afterComma_ = false;
        return;
    }
    if (peek() == ',') {
        ++pos_;
        afterComma_ = true;
        return;
    }
    // "\r\n" is one line break.
    if (peek() == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    afterComma_ = false;
}

std::optional<std::string> DelimitedTextReader::next() {
    // Blank lines between items carry none; after a comma a line break ends an empty item.
    while (!atEnd() && (isBlank(peek()) || (!afterComma_ && isBreak(peek())))) ++pos_;
    if (atEnd()) {
        if (!afterComma_) return std::nullopt;
        afterComma_ = false;
        return std::string();
    }
    std::string item;
    if (peek() == '"') {
        item = delimited('"');
    } else if (peek() == '#') {
        item = delimited('#');
    } else {
        const std::size_t start = pos_;
        pos_ = separatorFrom(pos_);
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        item = std::string(text_.substr(start, end - start));
    }
    finishItem();
    return item;
}

}  // namespace vh
