#include "data/AreaData.h"

#include "platform/math/Random.h"

#include <algorithm>

namespace game {

namespace {

bool IsEmpty(const NullableList<int>& list) { return !list || list->empty(); }

int PickOrOne(const NullableList<int>& list, platform::Random& random) {
    if (IsEmpty(list)) return 1;
    if (list->size() == 1) return list->front();
    return (*list)[static_cast<size_t>(random.Range(0, static_cast<int>(list->size())))];
}

int MaxOrZero(const NullableList<int>& list) {
    if (IsEmpty(list)) return 0;
    return *std::max_element(list->begin(), list->end());
}

}  // namespace

int AreaData::IdMonsterRandom(int catalogueSize, platform::Random& random) const {
    if (IsEmpty(idMonster)) return 0;
    int id = (*idMonster)[static_cast<size_t>(random.Range(0, static_cast<int>(idMonster->size())))];
    // Tables also come back from save files, so a negative entry is treated like one
    // past the catalogue rather than trusted as an index.
    if (id >= catalogueSize || id < 0) id = random.Range(0, catalogueSize);
    return id;
}

int AreaData::NumberRandom(platform::Random& random) const { return PickOrOne(number, random); }

int AreaData::LevelRandom(platform::Random& random) const { return PickOrOne(level, random); }

int AreaData::MaxNumber() const { return MaxOrZero(number); }

int AreaData::MaxLevel() const { return MaxOrZero(level); }

}  // namespace game
