/*
 * Builds a map's lands from its world data text and lays the player's saved progress over them.
 * ReadData and InitGate create the lands and gates; Load then applies the save file or the
 * first-run state, and Save writes back what BuildSave gathers. InitGate must run before Load,
 * since it rebuilds the gates with no coins paid and ApplySave fills only lands that already
 * exist. Lands are matched by index throughout, so their order ties the text, the scene's gates
 * and the save together.
 */
#include "data/MapData.h"

#include "data/PathSave.h"
#include "data/SaveSystem.h"
#include "data/WorldDataText.h"
#include "platform/files/Files.h"
#include "platform/log/Log.h"

namespace game {

namespace {

using Text = WorldDataText;

// Reads three neighbouring cells: species, number and level. A species written as 5 becomes id 4,
// the index used by the catalogue.
AreaData FillArea(const std::vector<std::string_view>& cells, int column) {
    AreaData area;
    std::vector<int> species = Text::ParseCellLenient(Text::Cell(cells, column));
    for (int& id : species) id -= 1;  // the text counts species from 1
    area.idMonster = std::move(species);
    area.number = Text::ParseCellLenient(Text::Cell(cells, column + 1));
    area.level = Text::ParseCellLenient(Text::Cell(cells, column + 2));
    return area;
}

}  // namespace

void MapData::ReadData() {
    if (!dataWorld) return;
    const std::vector<std::string_view> lines = Text::SplitLines(*dataWorld);
    // With two headers, three lands and a closing line feed there are six pieces; i runs from 2 to
    // 4 and fills lands 0 to 2.
    for (size_t i = Text::HeaderLines; i + 1 < lines.size(); ++i) {
        const size_t t = i - Text::HeaderLines;
        if (t >= tileMapDatas.size()) tileMapDatas.resize(t + 1);
        TileMapData& land = tileMapDatas[t];
        const std::vector<std::string_view> cells = Text::SplitCells(lines[i]);

        int areas = 0;
        for (int k = 0; k < Text::AreaGroups; ++k) {
            // A group counts as used when its number cell is filled. Groups must have no gaps:
            // with 1 and 3 filled the count is two, and groups 1 and 2 are read.
            if (!Text::IsEmptyCell(Text::Cell(cells, Text::AreaColumn(k) + 1))) ++areas;
        }
        // Areas fill the column groups from the first on; a land with n areas uses groups 1..n.
        land.areaDatas.clear();
        for (int j = 0; j < areas; ++j) land.areaDatas.push_back(FillArea(cells, Text::AreaColumn(j)));

        // The number cell decides here too. The empty branch resets the data so that a second
        // ReadData leaves no old table behind.
        if (Text::IsEmptyCell(Text::Cell(cells, Text::FishingColumn + 1))) {
            land.hasFishing = false;
            land.fishingData = AreaData{};
        } else {
            land.hasFishing = true;
            land.fishingData = FillArea(cells, Text::FishingColumn);
        }

        if (Text::IsEmptyCell(Text::Cell(cells, Text::EggColumn + 1))) {
            land.hasEgg = false;
            land.eggData = AreaData{};
        } else {
            land.hasEgg = true;
            land.eggData = FillArea(cells, Text::EggColumn);
        }
    }
}

void MapData::InitGate(const std::vector<std::vector<int>>& gateOpensLand) {
    if (!dataWorld) return;
    const std::vector<std::string_view> lines = Text::SplitLines(*dataWorld);
    // Two headers, one land and the piece after the last line feed make four, the fewest that hold
    // a land.
    if (lines.size() < 4) return;
    for (size_t i = Text::HeaderLines; i + 1 < lines.size(); ++i) {
        const size_t t = i - Text::HeaderLines;
        if (t >= tileMapDatas.size()) tileMapDatas.resize(t + 1);
        const std::vector<std::string_view> cells = Text::SplitCells(lines[i]);
        // A price that does not parse becomes 0. All gates of the land share it: opening lands 2
        // and 3 at 500 gives two gates, each at 0 of 500.
        const int price = Text::ParseNumber(Text::Cell(cells, Text::GatePriceColumn)).value_or(0);
        std::vector<GateData>& gates = tileMapDatas[t].gateDatas;
        gates.clear();
        // The old gates are already cleared, so a land beyond the end of gateOpensLand has none.
        if (t >= gateOpensLand.size()) continue;
        for (int opens : gateOpensLand[t]) gates.push_back(GateData{opens, 0, price});
    }
}

void MapData::Load() {
    const std::string path = PathSave::Map(nameMap);
    std::optional<SaveLandMap> save;
    if (SaveSystem::Present(path)) save = SaveSystem::LoadData<SaveLandMap>(path);
    // A damaged file has been set aside by the loader; it counts as a first run.
    if (save) {
        ApplySave(*save);
    } else {
        ApplyFirstRun();
    }
}

void MapData::Save() const { SaveSystem::SaveData(BuildSave(), PathSave::Map(nameMap)); }

void MapData::ResetDataLand() {
    platform::Files::Delete(PathSave::Map(nameMap));
    // This closes even "World 1"; with the file gone, the next Load takes the first-run path,
    // which opens it again.
    locationCanGo = false;
    for (size_t i = 0; i < tileMapDatas.size(); ++i) {
        TileMapData& land = tileMapDatas[i];
        land.isOpen = i == 0;
        for (GateData& gate : land.gateDatas) gate = GateData{gate.indexLandOpen, 0, gate.coinRequired};
    }
}

void MapData::ApplySave(const SaveLandMap& save) {
    locationCanGo = save.locationCanGo;
    sendEvent = save.sendEvent;
    // A record written with fewer lands leaves the later lands as the map holds them.
    const size_t lands = tileMapDatas.size();
    // Bounded by the map's lands, so surplus entries in the record are ignored.
    for (size_t i = 0; i < lands; ++i) {
        TileMapData& land = tileMapDatas[i];
        if (save.isOpen && i < save.isOpen->size()) land.isOpen = (*save.isOpen)[i];
        if (save.claimEgg && i < save.claimEgg->size()) land.claimEgg = (*save.claimEgg)[i];
        // A land stored without a gate list keeps the map's gates: dropping them would
        // leave the land with no way to open the next one.
        if (save.gateDatas && i < save.gateDatas->size() && (*save.gateDatas)[i]) {
            // The saved list sets the gate count, and a saved gate brings its own price along with
            // its coins. If the map has two gates and the record holds one gate and two blanks,
            // the result is the saved gate, the map's second gate and a default one.
            const std::vector<std::optional<GateData>>& saved = *(*save.gateDatas)[i];
            std::vector<GateData> gates;
            gates.reserve(saved.size());
            for (size_t k = 0; k < saved.size(); ++k) {
                if (saved[k]) gates.push_back(*saved[k]);
                else if (k < land.gateDatas.size()) gates.push_back(land.gateDatas[k]);
                else gates.push_back(GateData{});  // priced afresh when the scene's gates are matched
            }
            land.gateDatas = std::move(gates);
        }
    }
}

// Gates are not touched, so they stay as InitGate left them.
void MapData::ApplyFirstRun() {
    locationCanGo = nameMap == "World 1";
    sendEvent = true;
    for (size_t i = 0; i < tileMapDatas.size(); ++i) {
        tileMapDatas[i].isOpen = i == 0;
        tileMapDatas[i].claimEgg = false;
    }
}

SaveLandMap MapData::BuildSave() const {
    SaveLandMap save;
    save.locationCanGo = locationCanGo;
    save.sendEvent = sendEvent;
    // The lists are created even for a map without lands, because ApplySave takes a missing list
    // to mean nothing was recorded. All three get one entry per land, which keeps their indexes
    // aligned.
    save.isOpen.emplace();
    save.claimEgg.emplace();
    save.gateDatas.emplace();
    for (const TileMapData& land : tileMapDatas) {
        save.isOpen->push_back(land.isOpen);
        save.claimEgg->push_back(land.claimEgg);
        save.gateDatas->push_back(std::vector<std::optional<GateData>>(land.gateDatas.begin(), land.gateDatas.end()));
    }
    return save;
}

}  // namespace game
