/*
 * Builds JSON text by appending to a string. jsonString escapes a string as a quoted literal.
 * JsonObject and JsonArray each keep a body of comma-separated members and wrap it in braces or
 * brackets only when str() is called. Nested values go in as the str() of the inner object or
 * array, so the inner value must be complete before it is added.
 */
#include "cli/json_writer.h"

namespace vh::cli {

// Walks the bytes one at a time. Bytes of 0x80 and above pass through unchanged, so multibyte
// UTF-8 is never split or escaped.
std::string jsonString(std::string_view text) {
    static const char* const hex = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The windows' line ends (CR LF) are written as a script expects one: \n.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += hex[(c >> 4) & 0xF];
                    out += hex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

JsonObject& JsonObject::addRaw(std::string_view key, std::string_view json) {
    // A comma goes before every member except the first, so an object with no members prints as
    // {}.
    if (!body_.empty()) body_ += ",";
    body_ += jsonString(key);
    body_ += ":";
    body_ += json;
    return *this;
}

// String values are escaped through jsonString. addNumber and the nested overloads instead insert
// their text as it is, with no check that it is valid JSON.
JsonObject& JsonObject::add(std::string_view key, std::string_view value) { return addRaw(key, jsonString(value)); }
JsonObject& JsonObject::add(std::string_view key, std::nullptr_t) { return addRaw(key, "null"); }
JsonObject& JsonObject::add(std::string_view key, bool value) { return addRaw(key, value ? "true" : "false"); }
JsonObject& JsonObject::add(std::string_view key, const std::optional<std::string>& value) {
    // An empty optional is written as null rather than as an empty string.
    return value ? add(key, std::string_view(*value)) : add(key, nullptr);
}
JsonObject& JsonObject::addNumber(std::string_view key, std::string_view numberText) { return addRaw(key, numberText); }
JsonObject& JsonObject::add(std::string_view key, const JsonObject& value) { return addRaw(key, value.str()); }
JsonObject& JsonObject::add(std::string_view key, const JsonArray& value) { return addRaw(key, value.str()); }

JsonArray& JsonArray::pushRaw(std::string_view json) {
    // Uses the same comma rule as addRaw: nothing before the first element.
    if (!body_.empty()) body_ += ",";
    body_ += json;
    return *this;
}

JsonArray& JsonArray::push(std::string_view value) { return pushRaw(jsonString(value)); }
JsonArray& JsonArray::push(std::nullptr_t) { return pushRaw("null"); }
JsonArray& JsonArray::push(const JsonObject& value) { return pushRaw(value.str()); }

}  // namespace vh::cli
