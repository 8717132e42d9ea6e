#pragma once

#include "data/DataMyCollection.h"
#include "data/MonsterData.h"

#include <vector>

namespace game {

// The species and the player's progress records for them, parallel: entry i of both
// is species i.
struct Catalogue {
    std::vector<MonsterData> monsterDatas;
    std::vector<DataMyCollection> myCollectionDatas;
};

}  // namespace game
