/*
 * Loads the content folder in a fixed order: the catalogue comes first because the world data
 * reader is given its species count.
 */
#include "data/GameContent.h"

#include "data/CatalogueLoader.h"
#include "data/ContentError.h"
#include "data/WorldDataReader.h"

#include <fmt/format.h>

namespace game {

GameContent GameContent::Load(const std::string& contentDir) {
    GameContent content;
    content.catalogue = CatalogueLoader::Load(contentDir);
    const int species = static_cast<int>(content.catalogue.monsterDatas.size());
    content.mapData = WorldDataReader::Load(contentDir, species);
    content.config = GameConfig::Load(contentDir);
    return content;
}

std::string GameContent::DefaultDir() {
#ifdef TAMERLANDS_CONTENT_DIR
    return TAMERLANDS_CONTENT_DIR;
#else
    // Being relative, this is resolved against the working directory of the process.
    return "content";
#endif
}

}  // namespace game
