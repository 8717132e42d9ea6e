/*
 * Turns save records into JSON and back by walking each record's SaveRecordFields table, and moves
 * the JSON to and from text. Going out, Dump parses the bytes, picks the record type by the root's
 * class name and decodes it, and ToJson builds the tree that Print lays out. Coming back, Parse
 * builds the tree from text, then Write picks the type by name, and FromJson checks every key
 * before the codec encodes the record. Faults inside a record travel as FieldError, gathering
 * their path on the way up, and leave FromJson as SaveRecordJson::Error.
 */
#include "data/SaveRecordJson.h"

#include "data/SaveRecordCodec.h"
#include "platform/files/JsonText.h"
#include "platform/nrbf/DecodeError.h"
#include "platform/nrbf/Document.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace game {

using Json = SaveRecordJson::Json;

namespace {

// --- to JSON --------------------------------------------------------------------

template <typename T>
Json ValueToJson(const T& value);

// The comma fold runs in table order and the ordered JSON keeps insertion order, so the keys come
// out in file order. No "$type" is written here: nested records go without one, and ToJson adds it
// for the root.
template <SaveRecord R>
Json RecordToJson(const R& record) {
    Json json = Json::object();
    std::apply([&](const auto&... field) { ((json[std::string(field.name)] = ValueToJson(record.*(field.member))), ...); },
               SaveRecordFields<R>::Fields);
    return json;
}

// Picks the JSON form at compile time from the member's type. The last branch takes whatever the
// others leave, so a new kind of member needs a branch of its own before it.
template <typename T>
Json ValueToJson(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        // JSON numbers cannot express these values, so they become the strings that ValueFromJson
        // accepts back for a float.
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        // Widening a float to double is exact, so FloatText can narrow it again without loss.
        return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (SaveRecord<T>) {
        return RecordToJson(value);
    } else if constexpr (IsOptionalRecord<T>::value) {
        return value ? RecordToJson(*value) : Json(nullptr);
    } else {
        // A null list becomes null and an empty one becomes [], so the difference survives the
        // round trip.
        if (!value) return nullptr;
        Json list = Json::array();
        for (const auto& element : *value) {
            // The cast gives the declared element type, so the bool branch is chosen even if a
            // list of flags hands out proxy objects instead of bool.
            list.push_back(ValueToJson(static_cast<typename IsNullableList<T>::Element>(element)));
        }
        return list;
    }
}

// --- from JSON ------------------------------------------------------------------

struct FieldError {
    // Empty where the fault is thrown; each enclosing AtPath puts its own part in front.
    std::string path;
    std::string message;
};

// Runs `read` and, if it fails, prefixes `part` to the path and rethrows the same error. A bad
// coinCurrent passes out through "coinCurrent", "[0]", "[2]" and "gateDatas" in turn. Exceptions
// other than FieldError pass through unchanged.
template <typename F>
auto AtPath(const std::string& part, F&& read) {
    try {
        return read();
    } catch (FieldError& error) {
        error.path = SaveFieldPath(part, error.path);
        throw;
    }
}

[[noreturn]] void Fail(std::string message) { throw FieldError{{}, std::move(message)}; }

// Keeps messages to one short line: text of 41 bytes or more is cut to 37 plus "...", 40 in all.
std::string Shown(const Json& json) {
    std::string text = json.dump();
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

template <typename T>
T ValueFromJson(const Json& json);

// Stricter than the codec, which lets a file lack members: here a missing field and an unknown one
// are both errors, so a mistyped key cannot silently leave a default in the record.
template <SaveRecord R>
R RecordFromJson(const Json& json) {
    constexpr std::string_view name = SaveRecordFields<R>::ClassName;
    if (!json.is_object()) Fail(fmt::format("expected an object for {}, found {}", name, Shown(json)));
    R record{};
    std::size_t known = 0;
    // "$type" is optional, but when present it must match, which stops one record's JSON from
    // being read as another's.
    if (auto type = json.find("$type"); type != json.end()) {
        if (!type->is_string() || type->get<std::string>() != name) {
            Fail(fmt::format("\"$type\" is {} but the record is {}", Shown(*type), name));
        }
        ++known;
    }
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    using Type = std::remove_cvref_t<decltype(record.*(field.member))>;
                    std::string key(field.name);
                    auto found = json.find(key);
                    // Thrown outside AtPath, so the path names the record that lacks the field and
                    // the message names the field itself.
                    if (found == json.end()) Fail(fmt::format("{} lacks the field \"{}\"", name, key));
                    ++known;
                    record.*(field.member) = AtPath(key, [&] { return ValueFromJson<Type>(*found); });
                }(),
                ...);
        },
        SaveRecordFields<R>::Fields);
    // Keys are unique, so equal counts mean that nothing unknown is present, and the search runs
    // only on a mismatch. A GateData with "$type" and its three fields gives known = 4; a fifth
    // key makes the size 5, and the loop finds it to name it.
    if (known != json.size()) {
        for (auto item = json.begin(); item != json.end(); ++item) {
            const std::string& key = item.key();
            bool isField = key == "$type";
            std::apply([&](const auto&... field) { isField = isField || ((key == field.name) || ...); },
                       SaveRecordFields<R>::Fields);
            if (!isField) Fail(fmt::format("{} has no field {}", name, Json(key).dump()));
        }
    }
    return record;
}

template <typename T>
T ValueFromJson(const Json& json) {
    if constexpr (std::is_same_v<T, int>) {
        constexpr auto low = std::numeric_limits<int>::min();
        constexpr auto high = std::numeric_limits<int>::max();
        // The library counts unsigned numbers as integers too, so they are tested apart:
        // 18446744073709551615 read as a signed 64-bit value would wrap to -1 and seem to fit.
        // Numbers written with a fraction or an exponent, such as 3.0, are floats to the library
        // and are refused.
        bool fits = (json.is_number_unsigned() && json.get<std::uint64_t>() <= static_cast<std::uint64_t>(high)) ||
                    (json.is_number_integer() && !json.is_number_unsigned() && json.get<std::int64_t>() >= low &&
                     json.get<std::int64_t>() <= high);
        if (!fits) Fail(fmt::format("expected a whole number from {} to {}, found {}", low, high, Shown(json)));
        return static_cast<int>(json.get<std::int64_t>());
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) Fail(fmt::format("expected true or false, found {}", Shown(json)));
        return json.get<bool>();
    } else if constexpr (std::is_same_v<T, float>) {
        // Any other string falls through to the number check below and is refused there.
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
            if (text == "Infinity") return std::numeric_limits<float>::infinity();
            if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        }
        if (!json.is_number()) Fail(fmt::format("expected a number, \"NaN\", \"Infinity\" or \"-Infinity\", found {}", Shown(json)));
        double value = json.get<double>();
        // Parse leaves a number too large for a float as a double, so 1e39 arrives here intact and
        // is refused instead of turning into infinity.
        if (std::fabs(value) > std::numeric_limits<float>::max()) {
            Fail(fmt::format("{} is beyond the range of a float", Shown(json)));
        }
        return static_cast<float>(value);
    } else if constexpr (SaveRecord<T>) {
        // Tested before RecordFromJson so that the message speaks of a null rather than of a value
        // that is not an object.
        if (json.is_null()) Fail(fmt::format("null where a {} is needed", SaveRecordFields<T>::ClassName));
        return RecordFromJson<T>(json);
    } else if constexpr (IsOptionalRecord<T>::value) {
        if (json.is_null()) return T{};
        return RecordFromJson<typename IsOptionalRecord<T>::Record>(json);
    } else {
        using E = typename IsNullableList<T>::Element;
        // Null gives a null list, while [] goes on to give a list that is present but empty.
        if (json.is_null()) return T{};
        if (!json.is_array()) Fail(fmt::format("expected a list or null, found {}", Shown(json)));
        typename T::value_type list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            // The index becomes a path part such as "[2]", which SaveFieldPath joins to the list's
            // name without a dot.
            list.push_back(AtPath(fmt::format("[{}]", i), [&] { return ValueFromJson<E>(json[i]); }));
        }
        return list;
    }
}

// --- any record by name ---------------------------------------------------------

template <std::size_t I = 0, typename F>
bool ForRecordNamed(std::string_view name, F&& action) {
    if constexpr (I == std::tuple_size_v<SaveRecordTypes>) {
        return false;
    } else {
        using R = std::tuple_element_t<I, SaveRecordTypes>;
        if (SaveRecordFields<R>::ClassName == name) {
            action(R{});
            return true;
        }
        return ForRecordNamed<I + 1>(name, std::forward<F>(action));
    }
}

// --- printing -------------------------------------------------------------------

std::string FloatText(double value) {
    char buffer[32];
    // Narrowed first, so that to_chars finds the shortest digits for the float: 0.1f held as a
    // double would print as 0.10000000149011612 instead of 0.1.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    std::string text(buffer, result.ptr);
    // Keep a float visibly a float: 100 prints as 100.0.
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    return text;
}

bool IsScalar(const Json& json) { return !json.is_array() && !json.is_object(); }

// `indent` is the depth of the line the value starts on. The opening bracket goes where `out`
// stands, children go two spaces deeper, and the closing bracket returns to `indent`.
void PrintValue(const Json& json, int indent, std::string& out) {
    std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    // Floats must not reach dump() below, which would print the digits of the double.
    if (json.is_number_float()) {
        out += FloatText(json.get<double>());
    } else if (json.is_array()) {
        if (json.empty()) {
            out += "[]";
            return;
        }
        // A list of plain values stays on one line, such as [1, -1, 3]; one that holds a list or
        // an object puts each element on its own line.
        bool flat = std::all_of(json.begin(), json.end(), IsScalar);
        out += flat ? "[" : "[\n";
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!flat) out += pad;
            PrintValue(json[i], indent + 2, out);
            if (i + 1 < json.size()) out += flat ? ", " : ",\n";
        }
        out += flat ? "]" : "\n" + std::string(static_cast<std::size_t>(indent), ' ') + "]";
    } else if (json.is_object()) {
        if (json.empty()) {
            out += "{}";
            return;
        }
        // A small record inside a list (a gate) reads best on one line.
        if (indent > 0 && std::all_of(json.begin(), json.end(), IsScalar)) {
            out += "{";
            std::size_t i = 0;
            for (const auto& [key, value] : json.items()) {
                // Dumping the key as a JSON string adds the quotes and escapes what needs it.
                out += Json(key).dump() + ": ";
                PrintValue(value, indent, out);
                if (++i < json.size()) out += ", ";
            }
            out += "}";
            return;
        }
        out += "{\n";
        std::size_t i = 0;
        for (const auto& [key, value] : json.items()) {
            out += pad + Json(key).dump() + ": ";
            PrintValue(value, indent + 2, out);
            out += ++i < json.size() ? ",\n" : "\n";
        }
        out += std::string(static_cast<std::size_t>(indent), ' ') + "}";
    } else {
        out += json.dump();
    }
}

// Builds the document like the library's own parser, but rounds decimal numbers
// to a float in one step: parsing to double and then narrowing rounds twice, which
// lands on the wrong float for a few values (7.038531e-26 among them).
class FloatExactBuilder {
public:
    explicit FloatExactBuilder(Json& root) : root(root) {}

    bool null() { return Add(nullptr) != nullptr; }
    bool boolean(bool value) { return Add(value) != nullptr; }
    bool number_integer(Json::number_integer_t value) { return Add(value) != nullptr; }
    bool number_unsigned(Json::number_unsigned_t value) { return Add(value) != nullptr; }
    bool number_float(Json::number_float_t value, const std::string& text) {
        float exact = 0.0f;
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), exact);
        // from_chars leaves `exact` alone and reports the same error for too large and too small,
        // so the double's size tells them apart: 1e-50 is narrowed towards zero, while 1e39 stays
        // a double for ValueFromJson to refuse.
        if (error == std::errc() && end == text.data() + text.size()) {
            value = static_cast<double>(exact);
        } else if (std::fabs(value) < 1.0) {
            value = static_cast<double>(static_cast<float>(value));  // below the smallest float
        }
        return Add(value) != nullptr;
    }
    bool string(std::string& value) { return Add(value) != nullptr; }
    bool binary(Json::binary_t& value) { return Add(Json::binary(value)) != nullptr; }
    bool start_object(std::size_t) {
        Deeper();
        // Add returns the container's place in the tree, and later values go in through that
        // pointer until the matching end call pops it.
        open.push_back(Add(Json::object()));
        return true;
    }
    bool key(std::string& name) {
        Json& object = *open.back();
        // Checked before operator[], which would return the earlier entry and let the second value
        // replace the first.
        if (object.contains(name)) throw SaveRecordJson::Error(fmt::format("the key {} appears twice", Json(name).dump()));
        // Creates the entry as null and remembers it; the value that follows is stored there by
        // Add.
        slot = &object[name];
        return true;
    }
    bool end_object() {
        open.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        Deeper();
        open.push_back(Add(Json::array()));
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }
    // Throws instead of returning false, so Parse never hands back a half-built tree.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        throw SaveRecordJson::Error(std::string("not JSON: ") + error.what());
    }

private:
    // A record nests three levels; the library frees documents recursively, so a
    // crafted file must not nest without end.
    void Deeper() const {
        // `open` does not yet hold the new container, so MaxDepth levels are accepted and the next
        // one is refused.
        if (open.size() >= platform::JsonText::MaxDepth) {
            throw SaveRecordJson::Error(fmt::format("nested more than {} levels deep", platform::JsonText::MaxDepth));
        }
    }

    // Only the innermost open container grows, so pointers to the open ones hold.
    template <typename V>
    Json* Add(V&& value) {
        // With nothing open the value is the root itself; otherwise it joins the innermost array
        // or fills the slot that key() set. Json is built with parentheses because braces could
        // wrap the value in an array.
        if (open.empty()) {
            root = Json(std::forward<V>(value));
            return &root;
        }
        Json& top = *open.back();
        if (top.is_array()) {
            top.push_back(Json(std::forward<V>(value)));
            return &top.back();
        }
        *slot = Json(std::forward<V>(value));
        return slot;
    }

    // Belongs to the caller and must outlive the builder; `open` and `slot` point into its tree.
    Json& root;
    std::vector<Json*> open;
    Json* slot = nullptr;
};

}  // namespace

Json SaveRecordJson::Parse(std::string_view text) {
    Json root;
    FloatExactBuilder builder(root);
    // The result needs no check: the builder's callbacks return true or throw.
    Json::sax_parse(text, &builder);
    return root;
}

template <SaveRecord T>
Json SaveRecordJson::ToJson(const T& record) {
    Json json = Json::object();
    // Set before the fields are merged in, since insertion order puts it first in the printed
    // object.
    json["$type"] = std::string(SaveRecordFields<T>::ClassName);
    json.update(RecordToJson(record));
    return json;
}

template <SaveRecord T>
T SaveRecordJson::FromJson(const Json& json) {
    try {
        return RecordFromJson<T>(json);
    } catch (const FieldError& error) {
        // An empty path means the fault lies with the root record itself, so the message stands
        // alone without a leading colon.
        throw Error(error.path.empty() ? error.message : error.path + ": " + error.message);
    }
}

Json SaveRecordJson::Dump(std::string_view bytes) {
    platform::nrbf::Document document;
    try {
        document = platform::nrbf::Document::Parse(bytes);
    } catch (const platform::nrbf::DecodeError& error) {
        throw Error(error.what());
    }
    platform::nrbf::ValueView root = document.Root();
    Json json;
    // The root's class name selects the type, and the document already parsed is decoded directly,
    // so the bytes are read only once.
    bool known = ForRecordNamed(root.ClassName(), [&](auto record) {
        auto result = SaveRecordCodec::Decode<decltype(record)>(document);
        if (result.status != SaveDecodeStatus::Ok) throw Error(result.message);
        json = ToJson(*result.record);
    });
    if (!known) throw Error(fmt::format("holds {}, which is not a save record", root.Describe()));
    return json;
}

std::string SaveRecordJson::Write(std::string_view type, const Json& json) {
    std::string bytes;
    // A "$type" in the JSON must agree with `type`, because FromJson checks it against the chosen
    // record.
    bool known = ForRecordNamed(type, [&](auto record) { bytes = SaveRecordCodec::Encode(FromJson<decltype(record)>(json)); });
    if (!known) throw Error(fmt::format("{} is not a save record", type));
    return bytes;
}

bool SaveRecordJson::IsRecordName(std::string_view type) {
    return ForRecordNamed(type, [](auto) {});
}

std::string SaveRecordJson::Print(const Json& json) {
    std::string out;
    PrintValue(json, 0, out);
    out += "\n";
    return out;
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A record added to SaveRecordTypes needs its line below as well if they are to
// use ToJson or FromJson with it.
#define TAMERLANDS_SAVE_RECORD(T)                                \
    template Json SaveRecordJson::ToJson<T>(const T&);           \
    template T SaveRecordJson::FromJson<T>(const Json&);
TAMERLANDS_SAVE_RECORD(SaveSquad)
TAMERLANDS_SAVE_RECORD(SaveInfoPlayer)
TAMERLANDS_SAVE_RECORD(SaveDataMonster)
TAMERLANDS_SAVE_RECORD(SaveDataCollection)
TAMERLANDS_SAVE_RECORD(SaveEgg)
TAMERLANDS_SAVE_RECORD(SaveLandMap)
TAMERLANDS_SAVE_RECORD(AreaData)
TAMERLANDS_SAVE_RECORD(GateData)
#undef TAMERLANDS_SAVE_RECORD

}  // namespace game
