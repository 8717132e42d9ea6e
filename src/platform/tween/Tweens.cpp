/*
 * Builds tweens that animate nodes and floats, and runs those that were added. A factory function
 * returns an idle piece; Add takes ownership and gives it an id, and from then on Tick advances
 * its elapsed time and hands the part beyond the delay to Goto. Killing by handle or target only
 * marks a tween, and the sweep at the end of Tick erases it, because a callback may kill the very
 * tween whose Goto is still running.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::unique_ptr<Tween> MakeMove(Node* node, Vector3 to, float duration) {
    // Shared because one lambda writes the start value and the other reads it; captured by value,
    // each would hold a vector of its own.
    auto from = std::make_shared<Vector3>();
    auto tween = Tween::Make(
        duration, [node, from] { *from = node->Position(); },
        [node, from, to](float t) { node->SetPosition(Vector3::LerpUnclamped(*from, to, t)); });
    // KillTarget finds the tween by this pointer, but only in the running list, not as an item
    // inside a sequence. The lambdas keep the bare pointer too, so the node must outlive the
    // tween's last step.
    tween->SetTarget(node);
    return tween;
}

std::unique_ptr<Tween> MakeMoveLocal(Node* node, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    auto tween = Tween::Make(
        duration, [node, from] { *from = node->LocalPosition(); },
        [node, from, to](float t) { node->SetLocalPosition(Vector3::LerpUnclamped(*from, to, t)); });
    tween->SetTarget(node);
    return tween;
}

std::unique_ptr<Tween> MakeJump(Node* node, Vector3 to, float height, int numJumps, float duration) {
    auto from = std::make_shared<Vector3>();
    numJumps = std::max(1, numJumps);
    auto tween = Tween::Make(duration, [node, from] { *from = node->Position(); },
                             [node, from, to, height, numJumps](float t) {
                                 Vector3 p = Vector3::LerpUnclamped(*from, to, t);
                                 // Each hop is a parabola that peaks at `height`.
                                 float hop = t * static_cast<float>(numJumps);
                                 // How far the current hop has got. With 2 jumps, t = 0.25 gives f
                                 // = 0.5 and a lift of height * 4 * 0.25 = height; at t = 0.5 f
                                 // wraps to 0 and the node is back on the ground track.
                                 float f = hop - std::floor(hop);
                                 if (t >= 1.0f) f = 0.0f;
                                 p.y += height * 4.0f * f * (1.0f - f);
                                 node->SetPosition(p);
                             });
    // The hops carry the shape; the ground track itself moves evenly.
    tween->SetEase(Ease::Linear);
    tween->SetTarget(node);
    return tween;
}

std::unique_ptr<Tween> MakeScale(Node* node, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    auto tween = Tween::Make(
        duration, [node, from] { *from = node->LocalScale(); },
        [node, from, to](float t) { node->SetLocalScale(Vector3::LerpUnclamped(*from, to, t)); });
    tween->SetTarget(node);
    return tween;
}

std::unique_ptr<Tween> MakeRotate(Node* node, Quaternion to, float duration) {
    auto from = std::make_shared<Quaternion>();
    auto tween = Tween::Make(
        duration, [node, from] { *from = node->Rotation(); },
        [node, from, to](float t) { node->SetRotation(Quaternion::Slerp(*from, to, t)); });
    tween->SetTarget(node);
    return tween;
}

std::unique_ptr<Tween> MakeLocalRotate(Node* node, Quaternion to, float duration) {
    auto from = std::make_shared<Quaternion>();
    auto tween = Tween::Make(
        duration, [node, from] { *from = node->LocalRotation(); },
        [node, from, to](float t) { node->SetLocalRotation(Quaternion::Slerp(*from, to, t)); });
    tween->SetTarget(node);
    return tween;
}

std::unique_ptr<Tween> MakeFloat(std::function<float()> getter, std::function<void(float)> setter, float to,
                                 float duration) {
    return Tween::MakeFloat(std::move(getter), std::move(setter), to, duration);
}

// The start is fixed when the tween is made, unlike the getter form, which reads it when the tween
// begins.
std::unique_ptr<Tween> MakeFloat(float from, float to, float duration, std::function<void(float)> setter) {
    return Tween::Make(duration, nullptr,
                       [setter = std::move(setter), from, to](float t) { setter(from + (to - from) * t); });
}

// The list holds pointers, so the returned reference survives the list growing, but not the sweep
// that erases the tween. Ids start at 1, which leaves 0 for an empty handle.
Tween& Tweens::Add(std::unique_ptr<Tween> tween) {
    tween->id = nextId++;
    running.push_back(std::move(tween));
    return *running.back();
}

// The duration starts at 0 and grows with the items. Add them before the next Tick, since a
// sequence still empty then ends at once.
Tween& Tweens::Sequence() {
    auto sequence = Tween::Make(0.0f, nullptr, nullptr);
    sequence->SetEase(Ease::Linear);  // a sequence's clock runs evenly; its items ease
    return Add(std::move(sequence));
}

Tween& Tweens::DelayedCall(float seconds, std::function<void()> callback) {
    // With no duration the total is 0, so the first Goto after the delay ends the tween and runs
    // the callback in that same tick.
    auto tween = Tween::Make(0.0f, nullptr, nullptr);
    tween->SetDelay(seconds).OnComplete(std::move(callback));
    return Add(std::move(tween));
}

void Tweens::KillOne(Tween& tween, bool complete) {
    someEnded = true;
    if (tween.killed || tween.completed) {
        tween.killed = true;
        return;
    }
    // Marked before Goto, so a callback that kills this tween again stops at the check above.
    tween.killed = true;
    // Skips any delay left, and ends an endless loop too: its total is INFINITY, and the test is
    // time >= total.
    if (complete) tween.Goto(INFINITY);
}

void Tweens::Kill(TweenHandle handle, bool complete) {
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->id == handle.id) {
            KillOne(*running[i], complete);
            return;
        }
    }
}

void Tweens::KillTarget(const void* target, bool complete) {
    if (target == nullptr) return;
    // Indexed, with the size read on each pass: a completion callback may add tweens, which could
    // invalidate iterators.
    for (size_t i = 0; i < running.size(); ++i) {
        if (running[i]->target == target) KillOne(*running[i], complete);
    }
}

void Tweens::Forget(const Node* node) {
    for (const auto& tween : running) {
        if (tween->shownBy == node) tween->shownBy = nullptr;
    }
}

void Tweens::KillAll(bool complete) {
    for (size_t i = 0; i < running.size(); ++i) KillOne(*running[i], complete);
    // While Tick runs, its loop still uses these tweens, so freeing them is left to its sweep.
    if (!ticking) running.clear();
}

bool Tweens::IsActive(TweenHandle handle) const {
    return std::any_of(running.begin(), running.end(), [&](const auto& t) {
        return t->id == handle.id && !t->killed && !t->completed;
    });
}

int Tweens::ActiveCount() const {
    return static_cast<int>(std::count_if(running.begin(), running.end(), [](const auto& t) {
        return !t->killed && !t->completed;
    }));
}

void Tweens::Reserve(int count) {
    if (count <= 0) return;
    running.reserve(static_cast<size_t>(count));
    // Running tweens already have their memory: Reserve(100) with 30 running asks for 70 free
    // blocks.
    const int idle = count - static_cast<int>(running.size());
    if (idle > 0) Tween::KeepRoom(idle);
}

void Tweens::Tick(float dt, float unscaledDt) {
    // Tweens added by callbacks during this tick start moving on the next one.
    ticking = true;
    const size_t count = running.size();
    for (size_t i = 0; i < count; ++i) {
        Tween& tween = *running[i];
        if (tween.killed || tween.completed) {
            someEnded = true;
            continue;
        }
        if (tween.shownBy != nullptr && !tween.shownBy->ActiveInHierarchy()) continue;
        tween.elapsed += tween.unscaled ? unscaledDt : dt;
        if (tween.elapsed < tween.delay) continue;
        if (!tween.Goto(tween.elapsed - tween.delay)) someEnded = true;
    }
    ticking = false;
    // Most ticks end none of the running tweens: the list is left as it is then.
    if (!someEnded) return;
    someEnded = false;
    std::erase_if(running, [](const auto& t) { return t->killed || t->completed; });
}

}  // namespace platform
