#pragma once

#include "data/Catalogue.h"
#include "data/ContentJson.h"
#include "platform/render/ModelPart.h"

#include <string>
#include <string_view>

namespace game {

// Builds the catalogue from content/catalogue: MonsterInfo.csv (names, strengths,
// experience, type and map group, one species per line after a header) and
// monsters.json (per stage: look, attack kind, double attack, bullet, preview offset,
// animation timings; per species: evolve requirement and monster variant).
// Anything unusable throws a ContentError naming the file and the place.
class CatalogueLoader {
public:
    static Catalogue Load(const std::string& contentDir);
    static Catalogue Read(std::string_view csvText, const std::string& csvFile, const nlohmann::json& monsters,
                          const std::string& jsonFile);

    // The catalogue text: line 0 is a header, the piece after the last line feed is not
    // read, and every line k in between fills entry k - 1 from its columns (stage-1 name,
    // stage-2 name, hp, atk, expKill, monsterType, owenByMap). Sets idMonster on both
    // arrays and stops at the catalogue's length.
    static void ReadDataMonster(std::string_view text, const std::string& file, std::vector<MonsterData>& monsterDatas,
                                std::vector<DataMyCollection>& myCollectionDatas);
    // The number of species lines in a catalogue text.
    static int CountSpeciesLines(std::string_view text);

    // {"parts": [{"shape", "pos", "rot", "size", "color"}, ...]}
    static platform::ModelParts ReadLook(const ContentJson& look);
};

}  // namespace game
