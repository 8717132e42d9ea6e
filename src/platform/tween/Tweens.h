#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Node;

// Tween pieces for sequences. Start values are read when the piece starts.
std::unique_ptr<Tween> MakeMove(Node* node, Vector3 to, float duration);
std::unique_ptr<Tween> MakeMoveLocal(Node* node, Vector3 to, float duration);
// Moves to `to` while hopping `numJumps` times, each `height` high at its top.
std::unique_ptr<Tween> MakeJump(Node* node, Vector3 to, float height, int numJumps, float duration);
std::unique_ptr<Tween> MakeScale(Node* node, Vector3 to, float duration);
std::unique_ptr<Tween> MakeRotate(Node* node, Quaternion to, float duration);
std::unique_ptr<Tween> MakeLocalRotate(Node* node, Quaternion to, float duration);
// Any float: fades (alpha), fill amounts, counters.
std::unique_ptr<Tween> MakeFloat(std::function<float()> getter, std::function<void(float)> setter, float to,
                                 float duration);
std::unique_ptr<Tween> MakeFloat(float from, float to, float duration, std::function<void(float)> setter);

// Runs every tween of the game. Ticked once per frame after the routines.
class Tweens {
public:
    Tween& Add(std::unique_ptr<Tween> tween);

    Tween& Move(Node* node, Vector3 to, float duration) { return Add(MakeMove(node, to, duration)); }
    Tween& MoveLocal(Node* node, Vector3 to, float duration) { return Add(MakeMoveLocal(node, to, duration)); }
    Tween& Jump(Node* node, Vector3 to, float height, int numJumps, float duration) {
        return Add(MakeJump(node, to, height, numJumps, duration));
    }
    Tween& Scale(Node* node, Vector3 to, float duration) { return Add(MakeScale(node, to, duration)); }
    Tween& Rotate(Node* node, Quaternion to, float duration) { return Add(MakeRotate(node, to, duration)); }
    Tween& LocalRotate(Node* node, Quaternion to, float duration) {
        return Add(MakeLocalRotate(node, to, duration));
    }
    Tween& Float(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
        return Add(MakeFloat(std::move(getter), std::move(setter), to, duration));
    }
    Tween& Float(float from, float to, float duration, std::function<void(float)> setter) {
        return Add(MakeFloat(from, to, duration, std::move(setter)));
    }
    Tween& Sequence();
    // Calls `callback` after `seconds` (a tween with no value).
    Tween& DelayedCall(float seconds, std::function<void()> callback);

    // Ends a tween now. With complete, it jumps to its end and its completion
    // callbacks run; without, they never run.
    void Kill(TweenHandle handle, bool complete = false);
    void KillTarget(const void* target, bool complete = false);
    void KillAll(bool complete = false);
    // A node going away: tweens that paused while it was hidden run on without it.
    void Forget(const Node* node);
    bool IsActive(TweenHandle handle) const;
    int ActiveCount() const;

    void Tick(float dt, float unscaledDt);

    // Room for `count` tweens running at once, made ahead: the list and the
    // tweens themselves, so reaching that many allocates nothing.
    void Reserve(int count);

private:
    void KillOne(Tween& tween, bool complete);

    std::vector<std::unique_ptr<Tween>> running;
    uint64_t nextId = 1;
    bool ticking = false;  // callbacks may kill tweens; only Tick frees them then
    bool someEnded = false;  // a running tween was killed or completed since the last sweep
};

}  // namespace platform
