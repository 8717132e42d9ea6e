#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

std::unique_ptr<Tween> Tween::Make(float duration, std::function<void()> begin, std::function<void(float)> apply) {
    auto tween = std::unique_ptr<Tween>(new Tween());
    tween->duration = std::max(0.0f, duration);
    tween->begin = std::move(begin);
    tween->apply = std::move(apply);
    return tween;
}

std::unique_ptr<Tween> Tween::MakeFloat(std::function<float()> getter, std::function<void(float)> setter, float to,
                                        float duration) {
    auto tween = Make(duration, nullptr, nullptr);
    Tween* self = tween.get();
    self->floatGetter = std::move(getter);
    self->floatSetter = std::move(setter);
    self->floatTo = to;
    self->begin = [self] { self->floatFrom = self->floatGetter(); };
    self->apply = [self](float t) { self->floatSetter(self->floatFrom + (self->floatTo - self->floatFrom) * t); };
    return tween;
}

namespace {
// Tweens run on the game's thread only, so the kept blocks need no lock. Never
// freed: a tween may go after every other static is gone.
constexpr std::size_t KeptTweens = 4096;
// Its whole room is taken at once: a finished tween handed back must not grow it
// inside a frame.
std::vector<void*>& FreeTweens() {
    static auto* blocks = [] {
        auto* list = new std::vector<void*>();
        list->reserve(KeptTweens);
        return list;
    }();
    return *blocks;
}
}  // namespace

void Tween::KeepRoom(int count) {
    auto& blocks = FreeTweens();
    const std::size_t wanted = std::min(KeptTweens, static_cast<std::size_t>(std::max(0, count)));
    while (blocks.size() < wanted) blocks.push_back(::operator new(sizeof(Tween)));
}

void* Tween::operator new(std::size_t size) {
    auto& blocks = FreeTweens();
    if (size == sizeof(Tween) && !blocks.empty()) {
        void* block = blocks.back();
        blocks.pop_back();
        return block;
    }
    return ::operator new(size);
}

void Tween::operator delete(void* memory, std::size_t size) {
    if (memory == nullptr) return;
    auto& blocks = FreeTweens();
    if (size == sizeof(Tween) && blocks.size() < KeptTweens) {
        blocks.push_back(memory);
        return;
    }
    ::operator delete(memory);
}

Tween& Tween::Insert(float atSeconds, std::unique_ptr<Tween> item) {
    float end = atSeconds + item->delay + item->duration * static_cast<float>(std::max(1, item->loops));
    duration = std::max(duration, end);
    lastItemStart = atSeconds;
    items.push_back(Item{atSeconds, std::move(item), {}, false});
    return *this;
}

Tween& Tween::Append(std::unique_ptr<Tween> item) { return Insert(duration, std::move(item)); }

Tween& Tween::Join(std::unique_ptr<Tween> item) { return Insert(lastItemStart, std::move(item)); }

Tween& Tween::AppendInterval(float seconds) {
    duration += std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    items.push_back(Item{duration, nullptr, std::move(callback), false});
    return *this;
}

namespace {

// fmod(time, duration) for a looping tween past its first loop, without fmod's
// long division on every frame: time - n * duration, with n the loops done, is a
// float itself, so one fused multiply-add gives it exactly when n is right; a
// quotient rounded across a loop's edge puts it outside [0, duration), and fmod
// decides then.
float Remainder(float time, float duration) {
    const float loopsDone = std::trunc(time / duration);
    const float rest = std::fma(-loopsDone, duration, time);
    return rest >= 0.0f && rest < duration ? rest : std::fmod(time, duration);
}

}  // namespace

bool Tween::Goto(float time) {
    if (completed) return false;
    if (!started) {
        started = true;
        if (begin) begin();
    }
    const int loopCount = loops;
    float total = loopCount < 0 ? INFINITY : duration * static_cast<float>(std::max(1, loopCount));
    bool ended = time >= total;
    float local = duration;
    if (!ended) {
        // Within the first loop the remainder is the time itself (exactly what
        // fmod gives), so the tweens that do not loop, nearly all, skip the division.
        if (!(duration > 0.0f)) local = 0.0f;
        else if (std::fabs(time) < duration) local = time;
        else local = Remainder(time, duration);
    }
    int loopIndex = duration > 0.0f && !ended ? static_cast<int>(time / duration) : std::max(0, loopCount - 1);
    float progress = duration > 0.0f ? std::clamp(local / duration, 0.0f, 1.0f) : 1.0f;
    if (loopYoyo && (loopIndex % 2) == 1) progress = 1.0f - progress;

    if (apply) apply(Evaluate(ease, progress));
    // Sequence items, in the order they were added, each exactly once.
    for (auto& item : items) {
        if (item.tween) {
            float itemTime = local - item.start - item.tween->delay;
            if (itemTime >= 0.0f || ended) item.tween->Goto(ended ? INFINITY : itemTime);
        } else if (!item.fired && (local >= item.start || ended)) {
            item.fired = true;
            if (item.callback) item.callback();
        }
    }
    if (onUpdate) onUpdate();
    if (ended) {
        Finish();
        return false;
    }
    return true;
}

void Tween::Finish() {
    if (completed) return;
    completed = true;
    if (onComplete) {
        auto callback = std::move(onComplete);
        onComplete = nullptr;
        callback();
    }
}

}  // namespace platform
