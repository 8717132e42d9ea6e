#pragma once

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Scene.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Node;
class Scene;
class SceneBuild;

// The settings of one component in a scene file. Every read names the file, the
// line and the field when the value is of the wrong kind; a field no factory read
// is reported as unknown, so a misspelt setting never goes unnoticed.
class SceneSettings {
public:
    SceneSettings(const nlohmann::json& value, SceneBuild& build, std::string path);

    bool Has(const std::string& key) const;
    float Float(const std::string& key, float fallback) const;
    int Int(const std::string& key, int fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    Vector3 Vec3(const std::string& key, Vector3 fallback) const;
    Color Colour(const std::string& key, Color fallback) const;
    // The raw value for content a factory reads itself (marks the key read);
    // nullptr when absent.
    const nlohmann::json* Raw(const std::string& key) const;

    // A node of this scene named by the field's text, handed over once every node
    // exists. A required field that is missing or names no node is an error.
    void Ref(const std::string& key, std::function<void(Node*)> set, bool required = true) const;
    // The same for an array of node names, in order.
    void RefList(const std::string& key, std::function<void(std::vector<Node*>)> set) const;

    void Error(const std::string& key, const std::string& what) const;
    const std::string& Path() const { return path; }
    std::string FieldPath(const std::string& key) const { return path + "." + key; }
    void MarkRead(const std::string& key) const { read.insert(key); }
    std::vector<std::string> UnreadKeys() const;

private:
    const nlohmann::json& value;
    SceneBuild& build;
    std::string path;
    mutable std::set<std::string> read;
};

// What a component factory sees while one scene is being built.
class SceneBuild {
public:
    const std::string& SceneName() const { return sceneName; }
    const std::string& File() const { return file; }
    Node& SceneRoot() const { return *root; }
    Scene& GetScene() const { return *scene; }

    // The first node of this scene with that name (depth first), or nullptr.
    Node* FindNode(const std::string& name) const;
    // Runs after every node and component of the scene exists (references).
    void Later(std::function<void()> link) { links.push_back(std::move(link)); }
    // Runs once the scene is built and active.
    void OnLoaded(std::function<void()> action) { loaded.push_back(std::move(action)); }

    // Records an error at a place of the file ("nodes[0].components[1].radius").
    void Error(const std::string& path, const std::string& what);
    bool Failed() const { return !errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }
    // The line of the file where the value at `path` (or the nearest enclosing
    // value that has a line) starts; 0 when unknown.
    int LineOf(const std::string& path) const;

private:
    friend class SceneLoader;
    Scene* scene = nullptr;
    Node* root = nullptr;
    std::string sceneName;
    std::string file;
    std::map<std::string, int> lines;
    std::vector<std::function<void()>> links;
    std::vector<std::function<void()>> loaded;
    std::vector<std::string> errors;
};

// Builds scenes from their JSON description into nodes under a parent, through a
// registry of component factories keyed by type name, and takes them down again.
//
// A scene file:  { "nodes": [ node, ... ] }
// A node:        { "name": "Land 1", "tag": "...", "layer": "Ground",
//                  "position": [x, y, z], "rotation": [pitch, yaw, roll] (degrees),
//                  "scale": [x, y, z] or s, "active": true,
//                  "components": [ { "type": "Collider", ...settings }, ... ],
//                  "children": [ node, ... ] }
//
// The scene is built inactive, its references are linked, and only then does it
// come alive, so every component's OnEnable sees a complete scene. A file that
// cannot be used builds nothing and says where it is wrong.
class SceneLoader {
public:
    using Factory = std::function<void(Node& node, const SceneSettings& settings, SceneBuild& build)>;

    explicit SceneLoader(Scene& scene);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    // Where "<name>.json" files are read from.
    void SetFolder(std::string value) { folder = std::move(value); }
    const std::string& Folder() const { return folder; }

    void Register(const std::string& typeName, Factory factory);
    bool HasFactory(const std::string& typeName) const { return factories.count(typeName) != 0; }

    // Queued; done on the next Update (a later frame), so a routine that starts a
    // load and waits for it sees the scene built and started.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, Node* parent = nullptr);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

    Node* GetLoadedScene(const std::string& name) const;
    bool IsLoaded(const std::string& name) const { return GetLoadedScene(name) != nullptr; }
    bool Busy() const { return !queue.empty(); }

    // Runs the queued operations in order. The composition root calls it once per
    // frame, before the new behaviours' Start.
    void Update();

    // Builds a scene now. nullptr, with the reasons in `error`, when it cannot.
    Node* LoadNow(const std::string& name, Node* parent, std::string& error);
    Node* BuildFromText(const std::string& name, const std::string& file, const std::string& text, Node* parent,
                        std::string& error);

private:
    struct Pending {
        bool unload = false;
        bool hasParent = false;
        NodeRef parent;
        std::shared_ptr<AsyncOperation> operation;
    };

    void BuildNode(const nlohmann::json& value, Node& parent, const std::string& path, SceneBuild& build);
    void RegisterBuiltins();

    Scene& scene;
    std::string folder;
    std::map<std::string, Factory> factories;
    std::map<std::string, uint64_t> loadedScenes;  // name -> root node id
    std::deque<Pending> queue;
};

}  // namespace platform
