#include "cli/json_writer.h"

#include <cstdio>

namespace vh::cli {

namespace {

// A string as a JSON string literal, quotes included.
std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buffer[8];
                    std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                    out += buffer;
                } else {
                    out.push_back(ch);  // UTF-8 passes through
                }
        }
    }
    return out + "\"";
}

}  // namespace

void JsonObject::add(const std::string& key, const std::string& value) { members_.emplace_back(key, jsonString(value)); }

void JsonObject::addNull(const std::string& key) { members_.emplace_back(key, "null"); }

void JsonObject::addBool(const std::string& key, bool value) { members_.emplace_back(key, value ? "true" : "false"); }

void JsonObject::addRaw(const std::string& key, const std::string& jsonText) { members_.emplace_back(key, jsonText); }

std::string JsonObject::str() const {
    std::string out = "{";
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (i > 0) out += ",";
        out += jsonString(members_[i].first) + ":" + members_[i].second;
    }
    return out + "}";
}

}  // namespace vh::cli
