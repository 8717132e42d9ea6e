#pragma once

#include "platform/tween/Ease.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Node;

struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A value animated over time, or a sequence of them. Made by Tweens (which runs
// it) or by the Make* functions for use inside a sequence. The settings return
// the tween so they chain:  tweens.Move(node, to, 0.5f).SetEase(Ease::OutBack).OnComplete(done);
class Tween {
public:
    Tween& SetEase(Ease value) { ease = value; return *this; }
    Tween& SetDelay(float seconds) { delay = seconds; return *this; }
    // Runs once, when the tween reaches its end (also when killed with completion).
    Tween& OnComplete(std::function<void()> callback) { onComplete = std::move(callback); return *this; }
    Tween& OnUpdate(std::function<void()> callback) { onUpdate = std::move(callback); return *this; }
    // Loops (single tweens, not sequences): -1 forever. With yoyo every other loop
    // runs backwards.
    Tween& SetLoops(int count, bool yoyo = false) { loops = count; loopYoyo = yoyo; return *this; }
    // Runs on real time, so it also moves while the game is paused.
    Tween& SetIgnoreTimeScale(bool value = true) { unscaled = value; return *this; }
    Tween& SetTarget(const void* value) { target = value; return *this; }
    // Stands still while `node` is not shown (inactive in the hierarchy) and goes
    // on from where it stood once it is again: an endless loop on a widget that is
    // hidden most of the game costs nothing meanwhile.
    Tween& PauseWhileHidden(const Node* node) { shownBy = node; return *this; }

    // Sequences: items run one after another; Join runs with the previous item.
    Tween& Append(std::unique_ptr<Tween> item);
    Tween& Join(std::unique_ptr<Tween> item);
    Tween& Insert(float atSeconds, std::unique_ptr<Tween> item);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    TweenHandle Handle() const { return {id}; }
    float Duration() const { return duration; }
    bool IsComplete() const { return completed; }
    const void* Target() const { return target; }

    // The pieces a tween is made of (used by the Make* functions).
    static std::unique_ptr<Tween> Make(float duration, std::function<void()> begin,
                                       std::function<void(float)> apply);
    // A float from where `getter` stands at the start to `to`. The tween keeps
    // the pieces itself, so a small getter and setter cost no allocation.
    static std::unique_ptr<Tween> MakeFloat(std::function<float()> getter, std::function<void(float)> setter,
                                            float to, float duration);

    // Finished tweens are kept and reused: health bars and flying coins start
    // them all through a fight.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    // Keeps free blocks for at least `count` tweens, made now rather than by the
    // first tween of a busier moment than any before.
    static void KeepRoom(int count);

private:
    friend class Tweens;
    // Moves the tween to `time` seconds after its delay; false once it has ended.
    bool Goto(float time);
    void Finish();

    uint64_t id = 0;
    const void* target = nullptr;
    const Node* shownBy = nullptr;
    float duration = 0.0f;
    float delay = 0.0f;
    float elapsed = 0.0f;
    Ease ease = DefaultEase;
    int loops = 1;
    bool loopYoyo = false;
    bool unscaled = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    std::function<void()> begin;
    std::function<void(float)> apply;
    // MakeFloat's pieces.
    std::function<float()> floatGetter;
    std::function<void(float)> floatSetter;
    float floatFrom = 0.0f;
    float floatTo = 0.0f;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    struct Item {
        float start = 0.0f;
        std::unique_ptr<Tween> tween;          // or
        std::function<void()> callback;        // fired once when reached
        bool fired = false;
    };
    std::vector<Item> items;
    float lastItemStart = 0.0f;
};

}  // namespace platform
