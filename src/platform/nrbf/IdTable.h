#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::nrbf {

// Object and library ids of one stream mapped to indexes. Writers hand out ids
// counting up from 1, so small ids index an array directly and only the others
// are hashed (open addressing). Both arrays are kept between streams, so a parse
// after the first allocates nothing; Clear() is O(1): a slot counts only when it
// carries the current round.
class IdTable {
public:
    static constexpr std::uint32_t Missing = 0xFFFFFFFFu;

    void Clear() {
        size = 0;
        if (++round == 0) {  // wrapped: old rounds would read as current
            for (auto& slot : slots) slot.round = 0;
            for (auto& slot : direct) slot.round = 0;
            round = 1;
        }
    }

    // The value for `key`, or Missing.
    std::uint32_t Find(std::int32_t key) const {
        if (IsDirect(key)) {
            const auto at = static_cast<std::size_t>(key);
            return at < direct.size() && direct[at].round == round ? direct[at].value : Missing;
        }
        if (slots.empty()) return Missing;
        for (std::size_t i = Home(key);; i = (i + 1) & (slots.size() - 1)) {
            const Slot& slot = slots[i];
            if (slot.round != round) return Missing;
            if (slot.key == key) return slot.value;
        }
    }
    bool Contains(std::int32_t key) const { return Find(key) != Missing; }

    std::size_t Footprint() const { return (slots.capacity() + direct.capacity()) * sizeof(Slot); }

    // Adds `key` unless it is there already; false when it was.
    bool Insert(std::int32_t key, std::uint32_t value) { return Put(key, value, false); }
    // Adds or replaces.
    void Set(std::int32_t key, std::uint32_t value) { Put(key, value, true); }

private:
    struct Slot {
        std::int32_t key = 0;
        std::uint32_t value = 0;
        std::uint32_t round = 0;
    };

    std::size_t Home(std::int32_t key) const {
        return (static_cast<std::uint32_t>(key) * 0x9E3779B1u >> 7) & (slots.size() - 1);
    }

    static constexpr std::int32_t DirectLimit = 1 << 16;
    static bool IsDirect(std::int32_t key) { return key >= 0 && key < DirectLimit; }

    bool Put(std::int32_t key, std::uint32_t value, bool replace) {
        if (IsDirect(key)) {
            const auto at = static_cast<std::size_t>(key);
            if (at >= direct.size()) direct.resize(std::max({at + 1, direct.size() * 2, std::size_t{64}}));
            Slot& slot = direct[at];
            if (slot.round == round) {
                if (replace) slot.value = value;
                return false;
            }
            slot = {key, value, round};
            return true;
        }
        if ((size + 1) * 2 > slots.size()) Grow();
        for (std::size_t i = Home(key);; i = (i + 1) & (slots.size() - 1)) {
            Slot& slot = slots[i];
            if (slot.round != round) {
                slot = {key, value, round};
                ++size;
                return true;
            }
            if (slot.key == key) {
                if (replace) slot.value = value;
                return false;
            }
        }
    }

    // The hashed slots only; the round stays, since the direct slots carry it too.
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots);
        slots.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        size = 0;
        for (const Slot& slot : old) {
            if (slot.round == round) Put(slot.key, slot.value, true);
        }
    }

    std::vector<Slot> direct;  // keys 0 .. DirectLimit-1
    std::vector<Slot> slots;   // the other keys, hashed
    std::size_t size = 0;
    std::uint32_t round = 1;
};

}  // namespace platform::nrbf
