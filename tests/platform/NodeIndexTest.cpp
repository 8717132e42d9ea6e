#include "platform/scene/NodeIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

using namespace platform;

namespace {

Node* Fake(uint64_t id) { return reinterpret_cast<Node*>(static_cast<uintptr_t>(id * 16)); }

// The index against a plain map over the traffic a scene makes: ids handed out in
// order, nodes destroyed in bursts (a map unloading) and one at a time, so that
// the table grows, wraps its probes round the end and fills with removed entries.
TEST(NodeIndex, AnswersAsAMapDoesThroughGrowthAndRemovals) {
    NodeIndex index;
    std::unordered_map<uint64_t, Node*> expected;
    std::mt19937_64 random(7);
    uint64_t next = 1;
    for (int round = 0; round < 40; ++round) {
        const int made = static_cast<int>(random() % 400);
        for (int i = 0; i < made; ++i, ++next) {
            index.Insert(next, Fake(next));
            expected[next] = Fake(next);
        }
        // A burst or a trickle of destruction, of old and new nodes alike.
        const int gone = static_cast<int>(random() % (expected.size() + 1));
        for (int i = 0; i < gone && !expected.empty(); ++i) {
            auto it = expected.begin();
            std::advance(it, static_cast<long>(random() % expected.size()));
            index.Erase(it->first);
            expected.erase(it);
        }
        ASSERT_EQ(index.Size(), expected.size());
        for (uint64_t id = 1; id < next; ++id) {
            auto it = expected.find(id);
            ASSERT_EQ(index.Find(id), it == expected.end() ? nullptr : it->second) << "id " << id;
        }
        ASSERT_EQ(index.Find(next), nullptr);
    }
    size_t seen = 0;
    index.ForEach([&](Node* node) {
        ++seen;
        EXPECT_NE(node, nullptr);
    });
    EXPECT_EQ(seen, expected.size());
    index.Erase(next + 5);  // never there: nothing changes
    EXPECT_EQ(index.Size(), expected.size());
}

}  // namespace
