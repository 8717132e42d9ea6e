#pragma once

#include <functional>
#include <string>

namespace platform {

class Node;
class Scene;

// A recipe for a tree of nodes: what the editor would keep as a prefab. Pools
// build copies from it and reuse them.
class Template {
public:
    using Builder = std::function<Node*(Scene& scene, Node* parent)>;

    Template() = default;
    Template(std::string name, Builder build) : name(std::move(name)), build(std::move(build)) {}

    const std::string& Name() const { return name; }
    bool Valid() const { return static_cast<bool>(build); }
    // A new copy under `parent`; its root is active.
    Node* Instantiate(Scene& scene, Node* parent) const { return build(scene, parent); }

private:
    std::string name;
    Builder build;
};

}  // namespace platform
