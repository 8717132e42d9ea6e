#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Node;

// The live nodes of a scene by id. Every node reference reads through it, many
// times a frame, so a lookup is a multiply, a shift and a probe or two along one
// flat array instead of a division and a walk down a bucket's list. Ids are never
// 0 (empty) nor all ones (a removed entry, which probes pass over).
class NodeIndex {
public:
    NodeIndex() { slots.resize(MinCapacity); }

    Node* Find(uint64_t id) const {
        for (size_t i = Home(id);; i = (i + 1) & mask) {
            const Slot& s = slots[i];
            if (s.id == id) return s.node;
            if (s.id == Empty) return nullptr;
        }
    }

    void Insert(uint64_t id, Node* node) {
        if ((count + removed + 1) * 4 > slots.size() * 3) Grow();
        size_t reuse = slots.size();
        for (size_t i = Home(id);; i = (i + 1) & mask) {
            Slot& s = slots[i];
            if (s.id == id) {
                s.node = node;
                return;
            }
            if (s.id == Removed && reuse == slots.size()) reuse = i;
            if (s.id == Empty) {
                if (reuse != slots.size()) {
                    --removed;
                    slots[reuse] = {id, node};
                } else {
                    s = {id, node};
                }
                ++count;
                return;
            }
        }
    }

    void Erase(uint64_t id) {
        for (size_t i = Home(id);; i = (i + 1) & mask) {
            Slot& s = slots[i];
            if (s.id == id) {
                s = {Removed, nullptr};
                --count;
                ++removed;
                return;
            }
            if (s.id == Empty) return;
        }
    }

    size_t Size() const { return count; }

    template <typename Call>
    void ForEach(Call&& call) const {
        for (const Slot& s : slots) {
            if (s.id != Empty && s.id != Removed) call(s.node);
        }
    }

private:
    struct Slot {
        uint64_t id = Empty;
        Node* node = nullptr;
    };
    static constexpr uint64_t Empty = 0;
    static constexpr uint64_t Removed = ~uint64_t{0};
    static constexpr size_t MinCapacity = 64;

    // Fibonacci hashing: ids come one after another, and the top bits of their
    // product spread them over the whole table.
    size_t Home(uint64_t id) const { return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> shift); }

    void Grow() {
        size_t capacity = slots.size();
        // Mostly removed entries: the same size again, swept clean.
        if ((count + 1) * 2 > capacity) capacity *= 2;
        std::vector<Slot> old(capacity);
        old.swap(slots);
        mask = capacity - 1;
        shift = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --shift;
        count = 0;
        removed = 0;
        for (const Slot& s : old) {
            if (s.id != Empty && s.id != Removed) Insert(s.id, s.node);
        }
    }

    std::vector<Slot> slots;
    size_t mask = MinCapacity - 1;
    unsigned shift = 58;  // 64 - log2(MinCapacity)
    size_t count = 0;
    size_t removed = 0;
};

}  // namespace platform
