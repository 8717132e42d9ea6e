#pragma once

#include "data/Catalogue.h"
#include "data/GameConfig.h"
#include "data/MapData.h"

#include <string>
#include <vector>

namespace game {

// Everything the designers ship in the content folder, loaded and checked together.
struct GameContent {
    Catalogue catalogue;
    std::vector<MapData> mapData;
    GameConfig config;

    // Throws a ContentError naming the file and place of the first unusable content.
    static GameContent Load(const std::string& contentDir);
    // The repository's content folder, where a build finds it without --content-dir.
    static std::string DefaultDir();
};

}  // namespace game
