#pragma once
// A small JSON writer for the commands' --json output: objects keep their keys in the order added.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vh::cli {

// The text as a JSON string literal, quotes included (UTF-8 passes through; control characters
// escaped; a line end CR LF becomes \n).
std::string jsonString(std::string_view text);

class JsonArray;

class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view value);
    JsonObject& add(std::string_view key, const char* value) { return add(key, std::string_view(value)); }
    JsonObject& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
    JsonObject& add(std::string_view key, std::nullptr_t);
    JsonObject& add(std::string_view key, bool value);
    // null when empty.
    JsonObject& add(std::string_view key, const std::optional<std::string>& value);
    // A number already written as JSON number text ("12", "-0.5"); written unquoted.
    JsonObject& addNumber(std::string_view key, std::string_view numberText);
    JsonObject& add(std::string_view key, const JsonObject& value);
    JsonObject& add(std::string_view key, const JsonArray& value);

    std::string str() const { return "{" + body_ + "}"; }

private:
    JsonObject& addRaw(std::string_view key, std::string_view json);
    std::string body_;
};

class JsonArray {
public:
    JsonArray& push(std::string_view value);
    JsonArray& push(const char* value) { return push(std::string_view(value)); }
    JsonArray& push(const std::string& value) { return push(std::string_view(value)); }
    JsonArray& push(std::nullptr_t);
    JsonArray& push(const JsonObject& value);

    std::string str() const { return "[" + body_ + "]"; }

private:
    JsonArray& pushRaw(std::string_view json);
    std::string body_;
};

}  // namespace vh::cli
