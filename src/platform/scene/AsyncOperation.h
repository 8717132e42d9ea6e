#pragma once

#include <string>

namespace platform {

class Node;

// A scene load or unload that finishes on a later frame. A routine waits for it
// with `co_await Until([op] { return op->isDone; })`.
class AsyncOperation {
public:
    bool isDone = false;
    float progress = 0.0f;   // 0 queued, 1 done
    std::string sceneName;
    std::string error;       // why it failed (file, line, field); empty when it worked
    Node* root = nullptr;    // a load's scene root once done; nullptr on failure or unload

    bool Failed() const { return isDone && !error.empty(); }
};

}  // namespace platform
