#include "platform/files/JsonText.h"

#include <fmt/format.h>

namespace platform {

namespace {

using nlohmann::json;

// The library's own document builder, with the nesting counted on the way in.
class DepthLimitedSax : public nlohmann::json_sax<json> {
public:
    DepthLimitedSax(json& root, std::string_view text, size_t maxDepth)
        : dom(root, false), text(text), maxDepth(maxDepth) {}

    bool null() override { return dom.null(); }
    bool boolean(bool v) override { return dom.boolean(v); }
    bool number_integer(number_integer_t v) override { return dom.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { return dom.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { return dom.number_float(v, s); }
    bool string(string_t& v) override { return dom.string(v); }
    bool binary(binary_t& v) override { return dom.binary(v); }
    bool start_object(std::size_t n) override { return Deeper() && dom.start_object(n); }
    bool key(string_t& k) override { return dom.key(k); }
    bool end_object() override {
        --depth;
        return dom.end_object();
    }
    bool start_array(std::size_t n) override { return Deeper() && dom.start_array(n); }
    bool end_array() override {
        --depth;
        return dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::detail::exception& ex) override {
        std::string what = ex.what();
        // The library's message starts with its own prefix and position; keep the reason.
        if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        // 406: a number too large for a double, which the text itself spells right.
        const char* kind = ex.id == 406 ? "number out of range" : "JSON syntax error";
        error = fmt::format("{}: {}: {}", JsonText::Position(text, position == 0 ? 0 : position - 1), kind, what);
        return false;
    }

    std::string error;

private:
    bool Deeper() {
        if (++depth <= maxDepth) return true;
        error = fmt::format("nested more than {} levels deep", maxDepth);
        return false;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom;
    std::string_view text;
    size_t maxDepth;
    size_t depth = 0;
};

}  // namespace

std::string JsonText::Position(std::string_view text, size_t offset) {
    int line = 1;
    int column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return fmt::format("{}:{}", line, column);
}

bool JsonText::Parse(std::string_view text, json& out, std::string& error, size_t maxDepth) {
    json parsed;
    DepthLimitedSax sax(parsed, text, maxDepth);
    const bool ok = json::sax_parse(text.begin(), text.end(), &sax);
    if (!ok) {
        error = sax.error.empty() ? "not valid JSON" : sax.error;
        // A partly built document can be as deep as the limit; it goes with the
        // function, which the limit keeps within the stack.
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace platform
