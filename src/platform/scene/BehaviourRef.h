#pragma once

#include "platform/log/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <typeinfo>

namespace platform {

// A reference to a behaviour on a node that may be destroyed meanwhile, for
// anything that points from one loaded scene into another. Get() checks its node
// first: a behaviour lives exactly as long as its node, so a live node means a live
// behaviour. A reference whose node has gone answers nullptr and says so once in the
// log, so a forgotten clean-up shows as an error line rather than freed memory.
template <typename T>
class BehaviourRef {
public:
    BehaviourRef() = default;
    BehaviourRef(T* target) { Set(target); }  // NOLINT: implicit, as a raw pointer was
    BehaviourRef& operator=(T* target) {
        Set(target);
        return *this;
    }

    T* Get() const {
        if (behaviour == nullptr) return nullptr;
        if (node.Get() != nullptr) return behaviour;
        if (!reported) {
            reported = true;
            Log::Error("A reference to a {} outlived its node (id {})", typeid(T).name(), nodeId);
        }
        return nullptr;
    }
    // Without the log line: for code that only asks whether the target is still there.
    bool Alive() const { return IfAlive() != nullptr; }
    T* IfAlive() const { return behaviour != nullptr && node.Get() != nullptr ? behaviour : nullptr; }
    void Reset() { Set(nullptr); }

    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void Set(T* target) {
        behaviour = target;
        node = target != nullptr ? NodeRef(&target->GetNode()) : NodeRef();
        nodeId = target != nullptr ? target->GetNode().Id() : 0;
        reported = false;
    }

    NodeRef node;
    T* behaviour = nullptr;
    uint64_t nodeId = 0;
    mutable bool reported = false;
};

}  // namespace platform
