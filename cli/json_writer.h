#pragma once
// A JSON object written in one go for --json output: keys in the order they were added, string
// values escaped.

#include <string>
#include <utility>
#include <vector>

namespace vh::cli {

class JsonObject {
public:
    void add(const std::string& key, const std::string& value);
    void addNull(const std::string& key);
    void addBool(const std::string& key, bool value);
    // `jsonText` is written as it is (a number, or a nested object or array).
    void addRaw(const std::string& key, const std::string& jsonText);
    std::string str() const;

private:
    std::vector<std::pair<std::string, std::string>> members_;  // key, JSON text of the value
};

}  // namespace vh::cli
