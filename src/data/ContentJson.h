#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

// Typed reads from one JSON value of a content file. Every failure is a ContentError
// naming the file and the field's path (for example species[3].stage2.look.parts[1].color).
class ContentJson {
public:
    // Reads and parses a whole file; a syntax error names its line and column.
    static nlohmann::json ParseFile(const std::string& path);
    static nlohmann::json Parse(const std::string& text, const std::string& file);

    ContentJson(const nlohmann::json& value, std::string file, std::string path = {});

    const nlohmann::json& Value() const { return value; }
    const std::string& File() const { return file; }
    const std::string& Path() const { return path; }

    bool Has(const std::string& key) const;
    ContentJson operator[](const std::string& key) const;  // required member
    ContentJson At(size_t index) const;
    size_t Size() const;  // an array's length (the value must be an array)

    ContentJson Object() const;  // checks the kind
    ContentJson Array() const;
    int Int() const;
    float Float() const;
    bool Bool() const;
    std::string String() const;
    std::vector<float> Floats(size_t count) const;  // an array of exactly `count` numbers

    int Int(const std::string& key, int fallback) const;
    float Float(const std::string& key, float fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;

    [[noreturn]] void Fail(const std::string& what) const;

private:
    const nlohmann::json& value;
    std::string file;
    std::string path;
};

}  // namespace game
