/*
 * Builds a subtree of nodes and components from JSON text, and queues loads and unloads until
 * Update works through them in order. The text is parsed once into a document and a table from
 * value path to line; BuildNode then walks the document, creating nodes and handing each
 * component's fields to the factory registered for its type through a SceneSettings. Faults in the
 * content are gathered in the SceneBuild, so one run can report several. References by node name
 * are put off until the whole tree exists. The root stays inactive until the links have run
 * without an error; otherwise the subtree is destroyed and nothing is recorded as loaded.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/files/Files.h"
#include "platform/files/JsonText.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/render/Environment.h"
#include "platform/render/Model.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <iterator>

namespace platform {

using nlohmann::json;

namespace {

// SceneBuild::Error keeps the first messages up to this count and drops the rest, so a badly
// broken file does not flood the log.
constexpr size_t MaxErrors = 20;

// Reads the text through the parser while counting how far it has got, so each
// key and array element can be given the line it sits on.
struct CountingIterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    const char* begin = nullptr;
    // Copies of the iterator share this counter, so it follows whichever copy moved last. It is
    // null in the end iterator, which only serves for comparison.
    size_t* offset = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        // The number of characters stepped past so far, which is what LineSax::Line counts
        // newlines up to.
        if (offset) *offset = static_cast<size_t>(at - begin);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
    bool operator!=(const CountingIterator& other) const { return at != other.at; }
};

// Builds the document (through the library's own DOM builder) and notes the line
// of every value by its path: "nodes[0].children[2].components[1].radius".
class LineSax : public nlohmann::json_sax<json> {
public:
    LineSax(json& root, const std::string& text, const size_t& offset, std::map<std::string, int>& lines)
        : dom(root, false), text(text), offset(offset), lines(lines) {}

    // Each value callback calls Value() exactly once before handing over to the DOM builder,
    // because Value() moves the index of the enclosing array on. A second call would shift the
    // paths of all later elements.
    bool null() override { Value(); return dom.null(); }
    bool boolean(bool v) override { Value(); return dom.boolean(v); }
    bool number_integer(number_integer_t v) override { Value(); return dom.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) override { Value(); return dom.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& s) override { Value(); return dom.number_float(v, s); }
    bool string(string_t& v) override { Value(); return dom.string(v); }
    bool binary(binary_t& v) override { Value(); return dom.binary(v); }
    bool start_object(std::size_t n) override {
        // Returning false from a callback makes the library stop parsing.
        if (!Deeper()) return false;
        // Value() is evaluated while the parent is still the top frame, so the new frame stores
        // its own full path as seen from the parent.
        frames.push_back({false, 0, Value(), {}});
        return dom.start_object(n);
    }
    bool key(string_t& k) override {
        // Members of an object are noted at their key, not at their value. A repeated key
        // overwrites the line, just as the DOM keeps the last value.
        Frame& top = frames.back();
        top.key = k;
        lines[Join(top.path, k)] = Line();
        return dom.key(k);
    }
    bool end_object() override {
        frames.pop_back();
        return dom.end_object();
    }
    bool start_array(std::size_t n) override {
        if (!Deeper()) return false;
        frames.push_back({true, 0, Value(), {}});
        return dom.start_array(n);
    }
    bool end_array() override {
        frames.pop_back();
        return dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) override {
        int line = 1;
        size_t lineStart = 0;
        for (size_t i = 0; i < position && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                lineStart = i + 1;
            }
        }
        (void)token;
        std::string what = ex.what();
        // The library's message starts with its own prefix and position; keep the reason.
        if (auto colon = what.rfind(": "); colon != std::string::npos) what = what.substr(colon + 2);
        // Id 406 is the library's error for a number too large to represent; the JSON is well
        // formed there, so the message says so.
        const char* kind = ex.id == 406 ? "number out of range: " : "";
        error = fmt::format("{}:{}: {}{}", line, position - lineStart + 1, kind, what);
        return false;
    }

    // Begins with the line but not the file name, which BuildFromText puts in front.
    std::string error;

private:
    // One object or array that is still open. The index is that of the next element and matters
    // for arrays; the key is the last one read and matters for objects.
    struct Frame {
        bool array = false;
        size_t index = 0;
        std::string path;
        std::string key;
    };

    // Every value keeps its path for the line table, so a file nested without end
    // would also grow without end.
    bool Deeper() {
        // Checked before the push, so at most MaxDepth frames are ever open. This also bounds the
        // recursion of BuildNode, which follows the same nesting.
        if (frames.size() < JsonText::MaxDepth) return true;
        error = fmt::format("{}: nested more than {} levels deep", Line(), JsonText::MaxDepth);
        return false;
    }

    // "nodes[0]" and "name" give "nodes[0].name", while a key of the outermost object stands alone
    // as "nodes". The paths BuildNode makes have to be spelled the same way, or LineOf cannot find
    // them.
    static std::string Join(const std::string& base, const std::string& key) {
        return base.empty() ? key : base + "." + key;
    }

    // The path of the value that starts now; notes its line when it is an array element.
    std::string Value() {
        // The outermost value has the empty path, so its keys get no leading dot.
        if (frames.empty()) return {};
        Frame& top = frames.back();
        if (!top.array) return Join(top.path, top.key);
        // With the path "nodes[0].children" and index 2 this gives "nodes[0].children[2]" and
        // leaves 3 for the next element.
        std::string path = top.path + "[" + std::to_string(top.index++) + "]";
        lines[path] = Line();
        return path;
    }

    // Goes on from where the last call stopped, so the text is scanned once in total however many
    // values ask for their line.
    int Line() {
        while (counted < offset && counted < text.size()) {
            if (text[counted] == '\n') ++line;
            ++counted;
        }
        return line;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom;
    const std::string& text;
    // Refers to the counter in ParseWithLines that the iterators keep writing during the parse, so
    // it must outlive this object.
    const size_t& offset;
    std::map<std::string, int>& lines;
    std::vector<Frame> frames;
    // The line below is always 1 plus the newlines among this many leading characters.
    size_t counted = 0;
    int line = 1;
};

// On failure the document and the line table may be partly filled, so the caller must not go on
// with them.
bool ParseWithLines(const std::string& text, json& out, std::map<std::string, int>& lines, std::string& error) {
    size_t offset = 0;
    CountingIterator first{text.data(), text.data(), &offset};
    CountingIterator last{text.data() + text.size(), text.data(), nullptr};
    LineSax sax(out, text, offset, lines);
    bool ok = json::sax_parse(first, last, &sax);
    if (!ok) error = sax.error.empty() ? "not valid JSON" : sax.error;
    return ok;
}

std::string KindName(const json& v) { return v.type_name(); }

// Writes the result only when all three elements are numbers. Callers rely on this to keep a
// default: [1, "a", 3] returns false and leaves the vector as it was.
bool ReadVec3(const json& v, Vector3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (const auto& e : v) {
        if (!e.is_number()) return false;
    }
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
}

}  // namespace

// --- SceneSettings ------------------------------------------------------------

SceneSettings::SceneSettings(const json& v, SceneBuild& b, std::string p) : value(v), build(b), path(std::move(p)) {}

// Does not mark the key as read, unlike Raw, so a key that is only tested here is still listed by
// UnreadKeys.
bool SceneSettings::Has(const std::string& key) const { return value.is_object() && value.contains(key); }

// Asking is enough to count a key as known, whether or not it is there or has the right type. The
// pointer leads into the parsed document and must not be kept beyond the build. A key written as
// null gives a pointer to a null value, so the typed readers report it instead of using the
// fallback.
const json* SceneSettings::Raw(const std::string& key) const {
    read.insert(key);
    if (!Has(key)) return nullptr;
    return &value.at(key);
}

// An empty key reports against the component as a whole.
void SceneSettings::Error(const std::string& key, const std::string& what) const {
    build.Error(key.empty() ? path : FieldPath(key), what);
}

// The typed readers share one rule: a missing key gives the fallback silently, a wrong value gives
// the fallback after an error. The factory can therefore carry on and find further faults, while
// the error still makes the load fail.
float SceneSettings::Float(const std::string& key, float fallback) const {
    const json* v = Raw(key);
    if (v == nullptr) return fallback;
    if (!v->is_number()) {
        Error(key, "expected a number, found " + KindName(*v));
        return fallback;
    }
    // Read as double first so that a value such as 1e39, fine as a double but beyond the float
    // range, is reported before it is narrowed.
    const double number = v->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Error(key, "number out of range: " + v->dump());
        return fallback;
    }
    return static_cast<float>(number);
}

int SceneSettings::Int(const std::string& key, int fallback) const {
    const json* v = Raw(key);
    if (v == nullptr) return fallback;
    // True for signed and unsigned whole numbers alike, but 3.0 is parsed as a float and is
    // refused.
    if (!v->is_number_integer()) {
        Error(key, "expected a whole number, found " + KindName(*v));
        return fallback;
    }
    // Unsigned values are compared as unsigned, because 18446744073709551615 read as a signed
    // number would turn into -1 and seem to fit. 3000000000 is refused by the same branch.
    const bool fits = v->is_number_unsigned()
                          ? v->get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max())
                          : v->get<long long>() >= std::numeric_limits<int>::min() &&
                                v->get<long long>() <= std::numeric_limits<int>::max();
    if (!fits) {
        Error(key, "number out of range: " + v->dump());
        return fallback;
    }
    return v->get<int>();
}

bool SceneSettings::Bool(const std::string& key, bool fallback) const {
    const json* v = Raw(key);
    if (v == nullptr) return fallback;
    if (!v->is_boolean()) {
        Error(key, "expected true or false, found " + KindName(*v));
        return fallback;
    }
    return v->get<bool>();
}

std::string SceneSettings::String(const std::string& key, const std::string& fallback) const {
    const json* v = Raw(key);
    if (v == nullptr) return fallback;
    if (!v->is_string()) {
        Error(key, "expected text, found " + KindName(*v));
        return fallback;
    }
    return v->get<std::string>();
}

Vector3 SceneSettings::Vec3(const std::string& key, Vector3 fallback) const {
    const json* v = Raw(key);
    if (v == nullptr) return fallback;
    Vector3 out;
    if (!ReadVec3(*v, out)) {
        Error(key, "expected [x, y, z]");
        return fallback;
    }
    return out;
}

Color SceneSettings::Colour(const std::string& key, Color fallback) const {
    const json* v = Raw(key);
    if (v == nullptr) return fallback;
    if (v->is_string()) {
        if (auto c = Color::FromHex(v->get<std::string>())) return *c;
    }
    // Reached both for a value that is not text and for text that does not parse as a colour.
    Error(key, "expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return fallback;
}

// The name is looked up only after the whole tree is built, since the target may stand later in
// the file. The setter is not called when the key is missing, has the wrong type or names no node.
void SceneSettings::Ref(const std::string& key, std::function<void(Node*)> set, bool required) const {
    const json* v = Raw(key);
    if (v == nullptr) {
        if (required) Error(key, "missing (the name of a node of this scene)");
        return;
    }
    if (!v->is_string()) {
        Error(key, "expected the name of a node, found " + KindName(*v));
        return;
    }
    std::string target = v->get<std::string>();
    std::string field = FieldPath(key);
    // The link captures the build and copies of the strings, never this object: the settings live
    // for one component only, while the build lasts until the links have run.
    SceneBuild* b = &build;
    build.Later([b, target, field, set = std::move(set)] {
        Node* node = b->FindNode(target);
        if (node == nullptr) {
            b->Error(field, "no node named '" + target + "' in this scene");
            return;
        }
        set(node);
    });
}

// A missing key calls the setter at once with an empty list. A wrong type, a wrong element or an
// unknown name reports an error and does not call it, so the setter never gets a partial list.
// Order and repeated names are kept.
void SceneSettings::RefList(const std::string& key, std::function<void(std::vector<Node*>)> set) const {
    const json* v = Raw(key);
    if (v == nullptr) {
        set({});
        return;
    }
    if (!v->is_array()) {
        Error(key, "expected a list of node names, found " + KindName(*v));
        return;
    }
    std::vector<std::string> names;
    for (size_t i = 0; i < v->size(); ++i) {
        if (!(*v)[i].is_string()) {
            build.Error(FieldPath(key) + "[" + std::to_string(i) + "]", "expected the name of a node");
            return;
        }
        names.push_back((*v)[i].get<std::string>());
    }
    std::string field = FieldPath(key);
    SceneBuild* b = &build;
    build.Later([b, names, field, set = std::move(set)] {
        std::vector<Node*> nodes;
        for (size_t i = 0; i < names.size(); ++i) {
            Node* node = b->FindNode(names[i]);
            if (node == nullptr) {
                b->Error(field + "[" + std::to_string(i) + "]", "no node named '" + names[i] + "' in this scene");
                return;
            }
            nodes.push_back(node);
        }
        set(std::move(nodes));
    });
}

// Meaningful only after the factory has run, because it lists whatever has not been asked for by
// then.
std::vector<std::string> SceneSettings::UnreadKeys() const {
    std::vector<std::string> out;
    if (!value.is_object()) return out;
    for (const auto& [key, v] : value.items()) {
        if (read.count(key) == 0) out.push_back(key);
    }
    return out;
}

// --- SceneBuild ----------------------------------------------------------------

Node* SceneBuild::FindNode(const std::string& name) const {
    // The search starts at the root of this build, so a reference does not reach into other loaded
    // scenes.
    if (root == nullptr) return nullptr;
    return root->FindDescendant(name);
}

void SceneBuild::Error(const std::string& path, const std::string& what) {
    if (errors.size() >= MaxErrors) return;
    int line = LineOf(path);
    errors.push_back(line > 0 ? fmt::format("{}:{}: {}: {}", file, line, path, what)
                              : fmt::format("{}: {}: {}", file, path, what));
}

// Falls back to the nearest enclosing value that has a line. A missing "nodes[0].name" is not in
// the table, so the path is cut to "nodes[0]" and that element's line is used.
int SceneBuild::LineOf(const std::string& path) const {
    std::string p = path;
    while (!p.empty()) {
        if (auto it = lines.find(p); it != lines.end()) return it->second;
        auto cut = p.find_last_of(".[");
        if (cut == std::string::npos) break;
        p.resize(cut);
    }
    return 0;
}

// --- SceneLoader ---------------------------------------------------------------

SceneLoader::SceneLoader(Scene& owner) : scene(owner) { RegisterBuiltins(); }

// Registering a name again replaces its factory. The built-in ones are registered in the
// constructor, so a later call can replace those too.
void SceneLoader::Register(const std::string& typeName, Factory factory) { factories[typeName] = std::move(factory); }

// Only queues the request. The caller and the queue share the operation, which Update fills in.
std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& name, Node* parent) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    // Whether a parent was given is kept apart from the reference, because an empty reference and
    // one whose node has died look the same. Without it, a load whose parent was destroyed while
    // waiting would quietly go ahead with no parent.
    queue.push_back({false, parent != nullptr, NodeRef(parent), operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->sceneName = name;
    queue.push_back({true, false, NodeRef(), operation});
    return operation;
}

// The table holds ids rather than pointers, since a scene's root may be destroyed by other code
// without its entry being removed. A root marked as destroyed but not yet freed counts as not
// loaded.
Node* SceneLoader::GetLoadedScene(const std::string& name) const {
    auto it = loadedScenes.find(name);
    if (it == loadedScenes.end()) return nullptr;
    Node* node = scene.FindById(it->second);
    return node != nullptr && !node->Destroyed() ? node : nullptr;
}

void SceneLoader::Update() {
    while (!queue.empty()) {
        // Taken off the queue before the work starts, because activating a loaded scene can run
        // callbacks that queue more. Those requests are handled by this same loop.
        Pending pending = std::move(queue.front());
        queue.pop_front();
        AsyncOperation& op = *pending.operation;
        if (pending.unload) {
            if (Node* root = GetLoadedScene(op.sceneName)) {
                scene.Destroy(root);
            } else {
                op.error = "scene " + op.sceneName + " is not loaded";
                Log::Warning("Unload: scene {} is not loaded", op.sceneName);
            }
            // Removed at once although the node is freed only at the end of the frame, so a later
            // request in the queue no longer finds it. This also clears a stale entry whose node
            // was already gone.
            loadedScenes.erase(op.sceneName);
        } else if (pending.hasParent && !pending.parent) {
            op.error = "the node to load " + op.sceneName + " under is gone";
            Log::Error("Scene {}: {}", op.sceneName, op.error);
        } else {
            op.root = LoadNow(op.sceneName, pending.parent.Get(), op.error);
        }
        // A failed request ends as done with full progress too; the error text is what tells it
        // from a success.
        op.progress = 1.0f;
        op.isDone = true;
    }
}

Node* SceneLoader::LoadNow(const std::string& name, Node* parent, std::string& error) {
    // Folder "maps" and name "a" give "maps/a.json"; with no folder set it is just "a.json".
    std::string file = (folder.empty() ? std::string() : folder + "/") + name + ".json";
    std::string why;
    auto text = Files::ReadAll(file, Files::DefaultMaxBytes, &why);
    if (!text) {
        // "Not found" is said only when the file does not exist and the reason given is the
        // system's text for a missing file. An existing file that fails to read reports its actual
        // reason.
        error = file + (Files::Exists(file) || why != std::strerror(ENOENT) ? ": cannot be read (" + why + ")"
                                                                             : ": scene file not found");
        Log::Error("Scene {}: {}", name, error);
        return nullptr;
    }
    return BuildFromText(name, file, *text, parent, error);
}

Node* SceneLoader::BuildFromText(const std::string& name, const std::string& file, const std::string& text,
                                 Node* parent, std::string& error) {
    // Cleared first, so after the call a text in it means failure.
    error.clear();
    // Checked before any node is made, so a refused load leaves the tree untouched.
    if (IsLoaded(name)) {
        error = "scene " + name + " is already loaded";
        Log::Error("Scene {}: {}", name, error);
        return nullptr;
    }
    SceneBuild build;
    build.scene = &scene;
    build.sceneName = name;
    build.file = file;
    json doc;
    std::string parseError;
    if (!ParseWithLines(text, doc, build.lines, parseError)) {
        error = file + ":" + parseError;
        Log::Error("Scene {}: {}", name, error);
        return nullptr;
    }

    Node* root = scene.CreateNode(name, parent);
    // Switched off before anything is added, so that no behaviour runs on a half-built tree whose
    // references are not set yet.
    root->SetActive(false);
    build.root = root;

    if (!doc.is_object()) {
        build.Error("", "expected an object with \"nodes\"");
    } else {
        for (const auto& [key, v] : doc.items()) {
            // "comment" is let through at the top level only; inside a node it is an unknown
            // field.
            if (key != "nodes" && key != "comment") build.Error(key, "unknown field");
        }
        if (!doc.contains("nodes") || !doc["nodes"].is_array()) {
            build.Error("nodes", "expected a list of nodes");
        } else {
            const json& nodes = doc["nodes"];
            for (size_t i = 0; i < nodes.size(); ++i) {
                BuildNode(nodes[i], *root, "nodes[" + std::to_string(i) + "]", build);
            }
        }
    }
    // Links may add more links (a reference resolved into another lookup).
    for (size_t i = 0; i < build.links.size() && !build.Failed(); ++i) {
        // Copied before the call: a link may append to the list, and if the list then reallocated,
        // the function would be destroyed while running.
        auto link = build.links[i];
        link();
    }

    if (build.Failed()) {
        error.clear();
        for (const auto& line : build.Errors()) {
            Log::Error("Scene {}: {}", name, line);
            error += (error.empty() ? "" : "\n") + line;
        }
        // The nodes built so far go with the root, including those of components that reported an
        // error but were still added.
        scene.DestroyImmediate(root);
        return nullptr;
    }

    // Recorded before activation, so callbacks that run while the root is switched on can already
    // find the scene by name.
    loadedScenes[name] = root->Id();
    root->SetActive(true);
    // These actions run last, once the scene is active and its references are set.
    for (auto& action : build.loaded) action();
    return root;
}

// A wrong field is reported and skipped, and the rest of the node is still built so that its other
// faults show up in the same run. A node without a usable name is not created, and its components
// and children are not looked at.
void SceneLoader::BuildNode(const json& value, Node& parent, const std::string& path, SceneBuild& build) {
    if (!value.is_object()) {
        build.Error(path, "expected a node object, found " + KindName(value));
        return;
    }
    static const std::set<std::string> Known{"name", "tag", "layer", "position", "rotation", "scale",
                                             "active", "components", "children"};
    for (const auto& [key, v] : value.items()) {
        if (Known.count(key) == 0) build.Error(path + "." + key, "unknown field of a node");
    }
    if (!value.contains("name") || !value["name"].is_string() || value["name"].get<std::string>().empty()) {
        build.Error(path + ".name", "every node needs a name");
        return;
    }
    Node* node = scene.CreateNode(value["name"].get<std::string>(), &parent);
    // Passes the text to the setter given as a member pointer; a missing key leaves the node's own
    // default.
    auto text = [&](const char* key, void (Node::*set)(std::string)) {
        if (!value.contains(key)) return;
        if (!value[key].is_string()) {
            build.Error(path + "." + key, "expected text");
            return;
        }
        (node->*set)(value[key].get<std::string>());
    };
    text("tag", &Node::SetTag);
    text("layer", &Node::SetLayer);
    Vector3 v3;
    if (value.contains("position")) {
        if (ReadVec3(value["position"], v3)) node->SetLocalPosition(v3);
        else build.Error(path + ".position", "expected [x, y, z]");
    }
    if (value.contains("rotation")) {
        if (ReadVec3(value["rotation"], v3)) node->SetLocalRotation(Quaternion::Euler(v3));
        else build.Error(path + ".rotation", "expected [pitch, yaw, roll] in degrees");
    }
    if (value.contains("scale")) {
        const json& s = value["scale"];
        // A single number scales evenly: 2 becomes (2, 2, 2).
        if (s.is_number()) node->SetLocalScale(Vector3::One() * s.get<float>());
        else if (ReadVec3(s, v3)) node->SetLocalScale(v3);
        else build.Error(path + ".scale", "expected a number or [x, y, z]");
    }

    if (value.contains("components")) {
        const json& list = value["components"];
        if (!list.is_array()) {
            build.Error(path + ".components", "expected a list of components");
        } else {
            for (size_t i = 0; i < list.size(); ++i) {
                std::string cpath = path + ".components[" + std::to_string(i) + "]";
                const json& c = list[i];
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                    build.Error(cpath, "a component needs a \"type\"");
                    continue;
                }
                std::string type = c["type"].get<std::string>();
                auto factory = factories.find(type);
                if (factory == factories.end()) {
                    build.Error(cpath + ".type", "no component type named '" + type + "'");
                    continue;
                }
                SceneSettings settings(c, build, cpath);
                // The type is used up here, so factories need not ask for it to keep it off the
                // unknown fields.
                settings.MarkRead("type");
                // An exception from a factory becomes an error of this component, and the
                // following components are still built.
                try {
                    factory->second(*node, settings, build);
                } catch (const std::exception& e) {
                    build.Error(cpath, type + ": " + e.what());
                }
                // Runs after an exception as well, so fields the factory had not reached are then
                // listed too.
                for (const auto& key : settings.UnreadKeys()) {
                    build.Error(cpath + "." + key, "unknown field of " + type);
                }
            }
        }
    }

    if (value.contains("children")) {
        const json& children = value["children"];
        if (!children.is_array()) {
            build.Error(path + ".children", "expected a list of nodes");
        } else {
            for (size_t i = 0; i < children.size(); ++i) {
                BuildNode(children[i], *node, path + ".children[" + std::to_string(i) + "]", build);
            }
        }
    }

    // Applied while the root is still inactive, so the node's part of the tree comes to life only
    // when BuildFromText switches the root on.
    if (value.contains("active")) {
        if (value["active"].is_boolean()) node->SetActive(value["active"].get<bool>());
        else build.Error(path + ".active", "expected true or false");
    }
}

void SceneLoader::RegisterBuiltins() {
    // Primitive shapes drawn at the node.
    Register("Model", [](Node& node, const SceneSettings& s, SceneBuild&) {
        auto& model = node.AddComponent<Model>();
        model.visible = s.Bool("visible", true);
        model.castShadow = s.Bool("castShadow", true);
        // The component's own value is the fallback, so the default is kept in one place.
        model.tint = s.Colour("tint", model.tint);
        const json* parts = s.Raw("parts");
        if (parts == nullptr) return;
        if (!parts->is_array()) {
            s.Error("parts", "expected a list of parts");
            return;
        }
        static const std::set<std::string> Known{"shape", "position", "rotation", "size", "color"};
        for (size_t i = 0; i < parts->size(); ++i) {
            const json& p = (*parts)[i];
            // Relative to the component: the settings put its path in front, giving for example
            // "nodes[0].components[1].parts[2]".
            std::string ppath = "parts[" + std::to_string(i) + "]";
            if (!p.is_object()) {
                s.Error(ppath, "expected a part object");
                continue;
            }
            // UnreadKeys covers only the component's own keys, so the keys inside each part have
            // to be checked here.
            for (const auto& [key, v] : p.items()) {
                if (Known.count(key) == 0) s.Error(ppath + "." + key, "unknown field of a part");
            }
            ModelPart part;
            auto shape = p.contains("shape") && p["shape"].is_string()
                             ? PrimitiveShapeFromName(p["shape"].get<std::string>())
                             : std::nullopt;
            // A missing shape, one that is not text and an unknown name all end here, and the part
            // is left out.
            if (!shape) {
                s.Error(ppath + ".shape", "expected box, sphere, capsule, cylinder, cone, torus or plane");
                continue;
            }
            part.shape = *shape;
            auto vec = [&](const char* key, Vector3& out) {
                if (p.contains(key) && !ReadVec3(p[key], out)) s.Error(ppath + "." + key, "expected [x, y, z]");
            };
            vec("position", part.position);
            vec("rotation", part.rotation);
            vec("size", part.size);
            if (p.contains("color")) {
                auto c = p["color"].is_string() ? Color::FromHex(p["color"].get<std::string>()) : std::nullopt;
                if (c) part.color = *c;
                else s.Error(ppath + ".color", "expected a colour \"#rrggbb\"");
            }
            // A part with a bad vector or colour is still added with its default, which does no
            // harm because the recorded error makes the whole load fail.
            model.parts.push_back(part);
        }
    });

    // The sky and the sun of a loaded world.
    Register("Environment", [](Node& node, const SceneSettings& s, SceneBuild&) {
        auto& environment = node.AddComponent<Environment>();
        environment.sky = s.Colour("sky", environment.sky);
        Vector3 light = s.Vec3("lightDirection", environment.lightDirection);
        // A vector this short gives no usable direction, so [0, 0, 0] is refused and the default
        // stays. A valid one is stored as written, without being brought to length 1.
        if (light.Magnitude() <= 1e-4f) s.Error("lightDirection", "must not be zero");
        else environment.lightDirection = light;
    });

    // A sphere or box volume: a trigger, or a solid the ray tests hit.
    Register("Collider", [](Node& node, const SceneSettings& s, SceneBuild&) {
        std::string shape = s.String("shape", "box");
        bool trigger = s.Bool("trigger", false);
        Vector3 center = s.Vec3("center", {});
        if (shape == "sphere") {
            // Asked for in this branch only, so a box that has a "radius" is reported as having an
            // unknown field, and so is a sphere with a "size".
            float radius = s.Float("radius", 0.5f);
            if (radius <= 0.0f) s.Error("radius", "must be above 0");
            Collider::AddSphere(node, radius, trigger, center);
        } else if (shape == "box") {
            Vector3 size = s.Vec3("size", Vector3::One());
            // One flat extent is enough to refuse the box: [1, 0, 1] is an error. The collider is
            // still added, and goes when the failed build is torn down.
            if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) s.Error("size", "every extent must be above 0");
            Collider::AddBox(node, size, trigger, center);
        } else {
            s.Error("shape", "expected \"sphere\" or \"box\"");
        }
    });
}

}  // namespace platform
