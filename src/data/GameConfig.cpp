/*
 * Builds a GameConfig from game.json in one pass: squad slots, the experience table, test mode,
 * then the optional settings. Load parses the file and hands the tree to Read, which touches no
 * disk and uses the file name only to say where a value came from. ReadSections copies the
 * settings that have fields of their own and checks the kinds of others, while the whole settings
 * tree is kept for Section to serve by name.
 */
#include "data/GameConfig.h"

#include "data/ContentJson.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

namespace game {

namespace {

// Only a value found in the file is measured against the limit; the fallback is returned
// unchecked. The limit itself passes: with a least of 0.1, 0.1 is kept and 0.05 goes to Fail.
float Seconds(const ContentJson& section, const std::string& key, float fallback, float least) {
    if (!section.Has(key)) return fallback;
    const float value = section[key].Float();
    if (value < least) section[key].Fail(fmt::format("must be at least {} seconds", least));
    return value;
}

// Every section is optional. The timings pass their current field as the fallback, so config must
// arrive holding its defaults.
void ReadSections(const ContentJson& settings, GameConfig& config) {
    if (settings.Has("tutorial")) {
        ContentJson tutorial = settings["tutorial"];
        config.skipTutorial = tutorial.Bool("skipTutorial", false);
        if (tutorial.Has("keySave")) {
            ContentJson keys = tutorial["keySave"].Object();
            // The raw items supply only the step names; each value is read again through keys so
            // that ContentJson checks its kind.
            for (const auto& [step, key] : keys.Value().items()) config.tutorialKeySave[step] = keys[step].String();
        }
        config.tutorialKeyClear = tutorial.String("nameKeyClear", "");
        config.tutorialKeySavePet = tutorial.String("keySavePet", "");
    }
    if (settings.Has("battle")) {
        ContentJson battle = settings["battle"];
        config.timeBaseRespawn = Seconds(battle, "timeBaseRespawn", config.timeBaseRespawn, 0.0f);
        // Zero would let a monster strike every frame.
        config.delayFightBase = Seconds(battle, "delayFightBase", config.delayFightBase, 0.1f);
    }
    // The services read these sections themselves; their kinds are checked here so
    // that a wrong one is named at load rather than thrown out of a service.
    const std::pair<const char*, std::vector<std::pair<const char*, bool>>> kinds[] = {
        {"ads",
         {{"appKeyAndroid", false}, {"appKeyIOS", false}, {"appKeyUnexpected", false}, {"enableTestMode", true},
          {"autoStartBanner", true}, {"bannerPosition", false}, {"privacyPolicyUrl", false}, {"appOpenAdUnitID", false}}},
        {"attribution",
         {{"appToken", false}, {"LevelStartEventToken", false}, {"LevelPassedEventToken", false},
          {"LevelFailedEventToken", false}}},
    };
    // Nothing is stored here: absent sections and keys are skipped, and the value each read
    // returns is dropped.
    for (const auto& [name, keys] : kinds) {
        if (!settings.Has(name)) continue;
        ContentJson section = settings[name];
        for (const auto& [key, isBool] : keys) {
            if (!section.Has(key)) continue;
            if (isBool) section[key].Bool();
            else section[key].String();
        }
    }
    if (settings.Has("player")) {
        config.turnSmoothTime = Seconds(settings["player"], "turnSmoothTime", config.turnSmoothTime, 0.0f);
    }
}

}  // namespace

GameConfig GameConfig::Read(const nlohmann::json& root, const std::string& file) {
    ContentJson top = ContentJson(root, file).Object();
    GameConfig config;

    ContentJson slots = top["squadSlots"].Array();
    if (slots.Size() == 0) slots.Fail("the squad needs at least one slot");
    for (size_t i = 0; i < slots.Size(); ++i) {
        ContentJson slot = slots.At(i).Object();
        MySquad squad;
        // The index is the position in the file, so reordering the slots there renumbers them.
        squad.indexSlot = static_cast<int>(i);
        std::string type = slot["typeUnlock"].String();
        if (type == "Level") {
            squad.typeUnlock = MySquad::TypeUnlock::Level;
        } else if (type == "Video") {
            squad.typeUnlock = MySquad::TypeUnlock::Video;
        } else {
            slot["typeUnlock"].Fail("must be Level or Video");
        }
        squad.requiredMonster = slot.Int("requiredMonster", 0);
        squad.price = slot.Int("price", 0);
        if (squad.requiredMonster < 0) slot["requiredMonster"].Fail("must be 0 or more");
        if (squad.price < 0) slot["price"].Fail("must be 0 or more");
        config.squadPetUse.push_back(squad);
    }

    ContentJson table = top["expRequiredUpLevel"].Array();
    // The table is indexed by the stored level, which starts at 0: entry 0 is the cost of going
    // from shown level 1 to 2.
    if (table.Size() != ExpTableLength) {
        table.Fail(fmt::format("must list {} entries (levels 1 to 25 shown), not {}", ExpTableLength, table.Size()));
    }
    for (size_t i = 0; i < table.Size(); ++i) {
        int need = table.At(i).Int();
        // With a need of 0, DataMyCollection::AddExp would raise the level even for no experience.
        if (need < 1) table.At(i).Fail("must be at least 1");
        config.expRequiredUpLevel.push_back(need);
    }

    config.testMode = top.Bool("testMode", false);

    if (top.Has("settings")) {
        ContentJson settings = top["settings"].Object();
        // This check comes before ReadSections, which looks up keys inside the sections and relies
        // on them being objects.
        for (const auto& [name, section] : settings.Value().items()) {
            if (!section.is_object()) settings[name].Fail("each settings section must be an object");
        }
        config.settings = settings.Value();
        ReadSections(settings, config);
    }
    return config;
}

GameConfig GameConfig::Load(const std::string& contentDir) {
    const std::string file = contentDir + "/game.json";
    return Read(ContentJson::ParseFile(file), file);
}

// The empty object is static so that the returned reference stays valid. A section that is found
// lives inside settings, so its reference must not outlast this config or a change to settings.
const nlohmann::json& GameConfig::Section(const std::string& name) const {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = settings.find(name);
    return it == settings.end() ? empty : *it;
}

}  // namespace game
