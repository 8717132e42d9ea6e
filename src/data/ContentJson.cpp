/*
 * Wraps a parsed JSON value together with its file name and the path that led to it, so that a
 * failed read can say where it happened. Going down with operator[] or At makes a new wrapper with
 * a longer path, and the typed readers check the value's kind before converting it. Their failures
 * end in Fail, which throws. The readers that take a fallback use it for an absent key, while a
 * key that is present with the wrong kind still fails.
 */
#include "data/ContentJson.h"

#include "data/ContentError.h"
#include "platform/files/Files.h"
#include "platform/files/JsonText.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

namespace game {

nlohmann::json ContentJson::ParseFile(const std::string& path) {
    std::string why;
    std::optional<std::string> text = platform::Files::ReadAll(path, platform::Files::DefaultMaxBytes, &why);
    if (!text) throw ContentError(fmt::format("{}: cannot be read ({})", path, why));
    return Parse(*text, path);
}

nlohmann::json ContentJson::Parse(const std::string& text, const std::string& file) {
    nlohmann::json value;
    std::string error;
    if (!platform::JsonText::Parse(text, value, error)) {
        // A syntax error comes with its line and column, a nesting error without.
        const bool placed = !error.empty() && error[0] >= '0' && error[0] <= '9';
        // An error that starts with 3:7 is joined as file:3:7, while one without a place follows a
        // colon and a space.
        throw ContentError(file + (placed ? ":" : ": ") + error);
    }
    return value;
}

// Keeps a reference to the JSON value, not a copy, so the parsed document must outlive this
// wrapper and its children.
ContentJson::ContentJson(const nlohmann::json& value, std::string file, std::string path)
    : value(value), file(std::move(file)), path(std::move(path)) {}

void ContentJson::Fail(const std::string& what) const {
    throw ContentError::Field(file, path.empty() ? std::string("(top level)") : path, what);
}

// A key that holds null counts as present, so the fallback readers do not use their fallback for
// it.
bool ContentJson::Has(const std::string& key) const { return value.is_object() && value.contains(key); }

ContentJson ContentJson::operator[](const std::string& key) const {
    Object();
    std::string child = path.empty() ? key : path + "." + key;
    auto it = value.find(key);
    // The parent's value only fills the constructor's argument here; what matters is the child
    // path, such as stage1.anim, that the message will name.
    if (it == value.end()) ContentJson(value, file, child).Fail("missing");
    return ContentJson(*it, file, child);
}

ContentJson ContentJson::At(size_t index) const {
    Array();
    std::string child = fmt::format("{}[{}]", path, index);
    if (index >= value.size()) ContentJson(value, file, child).Fail("missing");
    return ContentJson(value[index], file, child);
}

size_t ContentJson::Size() const { return Array().value.size(); }

ContentJson ContentJson::Object() const {
    if (!value.is_object()) Fail("must be an object");
    return *this;
}

ContentJson ContentJson::Array() const {
    if (!value.is_array()) Fail("must be a list");
    return *this;
}

// A number written as 3.0 is held as floating point by the JSON library and is refused, although
// its value is whole.
int ContentJson::Int() const {
    if (value.is_number_integer()) {
        auto v = value.get<long long>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    } else if (value.is_number_unsigned()) {
        auto v = value.get<unsigned long long>();
        if (v <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    }
    Fail(fmt::format("must be a whole number, not {}", value.dump()));
}

float ContentJson::Float() const {
    if (!value.is_number()) Fail(fmt::format("must be a number, not {}", value.dump()));
    double v = value.get<double>();
    // Tested as a double before narrowing: 1e39 is finite there but lies beyond the float limit of
    // about 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) Fail("number out of range");
    return static_cast<float>(v);
}

bool ContentJson::Bool() const {
    if (!value.is_boolean()) Fail(fmt::format("must be true or false, not {}", value.dump()));
    return value.get<bool>();
}

std::string ContentJson::String() const {
    if (!value.is_string()) Fail(fmt::format("must be a text, not {}", value.dump()));
    return value.get<std::string>();
}

std::vector<float> ContentJson::Floats(size_t count) const {
    if (!value.is_array() || value.size() != count) Fail(fmt::format("must be a list of {} numbers", count));
    std::vector<float> numbers;
    // Reading through At puts the index in the path, so a bad second number in pos is reported as
    // pos[1].
    for (size_t i = 0; i < count; ++i) numbers.push_back(At(i).Float());
    return numbers;
}

int ContentJson::Int(const std::string& key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }

float ContentJson::Float(const std::string& key, float fallback) const {
    return Has(key) ? (*this)[key].Float() : fallback;
}

bool ContentJson::Bool(const std::string& key, bool fallback) const {
    return Has(key) ? (*this)[key].Bool() : fallback;
}

std::string ContentJson::String(const std::string& key, const std::string& fallback) const {
    return Has(key) ? (*this)[key].String() : fallback;
}

}  // namespace game
