/*
 * Turns a scene file into a flat list of model parts without creating any scene nodes. Read parses
 * the file and passes each root node to Collect, which walks the tree depth first, adds up
 * positions and appends to one shared list. Malformed fields fall back to defaults, so a bad value
 * costs only itself, whereas an unreadable file yields an empty list.
 */
#include "ui/MapPicture.h"

#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/log/Log.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace game {

namespace {

using nlohmann::json;
using platform::Vector3;

bool ReadVec3(const json& value, Vector3& out) {
    // out is written only after all three elements prove to be numbers, so on failure the caller
    // keeps its default; that is why callers can ignore the result.
    if (!value.is_array() || value.size() != 3) return false;
    for (const auto& v : value) {
        if (!v.is_number()) return false;
    }
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return true;
}

platform::Color ReadColour(const json& value, platform::Color fallback) {
    if (!value.is_string()) return fallback;
    return platform::Color::FromHex(value.get<std::string>()).value_or(fallback);
}

void Collect(const json& node, Vector3 origin, platform::ModelParts& parts) {
    if (!node.is_object()) return;
    const std::string name = node.value("name", "");
    // Returning before the recursion drops this node's children as well as its own parts.
    if (name == "Sea") return;
    Vector3 local;
    if (node.contains("position")) ReadVec3(node["position"], local);
    // Only positions are accumulated; a node's own rotation or scale is not read. A parent at (10,
    // 0, 0) with a child at (2, 0, 5) puts the child's parts around (12, 0, 5).
    const Vector3 at = origin + local;
    if (node.contains("components") && node["components"].is_array()) {
        for (const json& component : node["components"]) {
            if (!component.is_object()) continue;
            const std::string type = component.value("type", "");
            if (type == "Ground") {
                platform::ModelPart top;
                top.position = at;
                if (component.contains("size")) ReadVec3(component["size"], top.size);
                // A missing "top" arrives as a null value, which ReadColour treats like any other
                // non-string and replaces with the fallback green.
                top.color = ReadColour(component.value("top", json()), platform::Color::Rgb(0x7ccf5a));
                parts.push_back(top);
            } else if (type == "Model" && component.contains("parts") && component["parts"].is_array()) {
                for (const json& p : component["parts"]) {
                    if (!p.is_object()) continue;
                    platform::ModelPart part;
                    // An unknown shape name becomes a box, while a missing or non-string one
                    // leaves the part's default shape.
                    if (p.contains("shape") && p["shape"].is_string()) {
                        part.shape = platform::PrimitiveShapeFromName(p["shape"].get<std::string>())
                                         .value_or(platform::PrimitiveShape::Box);
                    }
                    Vector3 offset;
                    // These contains checks are required: reading an absent key with [] on a const
                    // json object is undefined.
                    if (p.contains("position")) ReadVec3(p["position"], offset);
                    part.position = at + offset;
                    if (p.contains("rotation")) ReadVec3(p["rotation"], part.rotation);
                    if (p.contains("size")) ReadVec3(p["size"], part.size);
                    part.color = ReadColour(p.value("color", json()), part.color);
                    parts.push_back(part);
                }
            }
        }
    }
    if (node.contains("children") && node["children"].is_array()) {
        for (const json& child : node["children"]) Collect(child, at, parts);
    }
}

}  // namespace

platform::ModelParts MapPicture::Read(const std::string& path) {
    platform::ModelParts parts;
    // The scene file, read again for its shapes: bounded like every read of it.
    json file;
    std::string why;
    std::optional<std::string> text = platform::Files::ReadAll(path);
    // The order matters, since each test relies on the ones before it: text must exist before it
    // is parsed, and the root must be an object holding "nodes" before that is checked for being
    // an array.
    if (!text || !platform::JsonText::Parse(*text, file, why) || !file.is_object() || !file.contains("nodes") ||
        !file["nodes"].is_array()) {
        platform::Log::Warning("Map picture: cannot read {}", path);
        return parts;
    }
    for (const json& node : file["nodes"]) Collect(node, {}, parts);
    return parts;
}

}  // namespace game
