#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Behaviour;

// The behaviours one frame phase calls, in the order they were added to the
// scene (each behaviour's number), so that only live ones are visited and the
// order stays what replays were recorded with. Joining and leaving are safe
// while the phase walks the list: one that leaves is blanked where it stands
// (the walk skips it), one that joins takes its place by number (visited later in
// this walk if its place is still ahead, not at all if already passed), exactly
// as a walk over every behaviour testing each as it comes would do.
class ActiveList {
public:
    void Add(uint64_t order, Behaviour* behaviour) {
        if (entries.empty() || entries.back().order < order) {
            entries.push_back({order, behaviour});
            return;
        }
        auto it = Find(order);
        if (it != entries.end() && it->order == order) {
            if (it->behaviour == nullptr) --blanks;
            it->behaviour = behaviour;
            return;
        }
        const size_t at = static_cast<size_t>(it - entries.begin());
        entries.insert(it, Entry{order, behaviour});
        // The walk stands on the same behaviour, one place further on.
        if (walking && at <= cursor) ++cursor;
    }

    void Remove(uint64_t order) {
        auto it = Find(order);
        if (it == entries.end() || it->order != order || it->behaviour == nullptr) return;
        it->behaviour = nullptr;
        ++blanks;
    }

    // Calls `call` for every behaviour on the list whose number is below `limit`
    // (those added to the scene before the walk began), in order.
    template <typename Call>
    void Walk(uint64_t limit, Call&& call) {
        if (blanks != 0) Compact();
        walking = true;
        for (cursor = 0; cursor < entries.size(); ++cursor) {
            const Entry e = entries[cursor];
            if (e.order >= limit) break;
            if (e.behaviour != nullptr) call(e.behaviour);
        }
        walking = false;
    }

    size_t Size() const { return entries.size() - blanks; }

private:
    struct Entry {
        uint64_t order;
        Behaviour* behaviour;
    };

    std::vector<Entry>::iterator Find(uint64_t order) {
        return std::lower_bound(entries.begin(), entries.end(), order,
                                [](const Entry& e, uint64_t o) { return e.order < o; });
    }

    void Compact() {
        std::erase_if(entries, [](const Entry& e) { return e.behaviour == nullptr; });
        blanks = 0;
    }

    std::vector<Entry> entries;
    size_t cursor = 0;
    size_t blanks = 0;
    bool walking = false;
};

}  // namespace platform
