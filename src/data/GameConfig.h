#pragma once

#include "data/MySquad.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace game {

// content/game.json: the squad slots, the experience table, the developer test mode,
// and the settings of the other systems (tutorial keys, battle timings, ad keys and
// the privacy address, remote-configuration defaults, attribution tokens), each
// under its own section, which the system that owns it reads.
class GameConfig {
public:
    static constexpr size_t ExpTableLength = 25;

    std::vector<MySquad> squadPetUse;     // slot designer data; unlock and idPet come from saves
    std::vector<int> expRequiredUpLevel;  // entry L: experience from level L to L + 1
    bool testMode = false;                // start without save files, every monster strong
    nlohmann::json settings = nlohmann::json::object();  // section name -> object

    // settings.tutorial, checked here so a wrong kind names the file and field.
    bool skipTutorial = false;
    std::map<std::string, std::string> tutorialKeySave;  // step name -> preference key
    std::string tutorialKeyClear;
    std::string tutorialKeySavePet;
    // settings.battle: the defaults every area and monster starts from.
    float timeBaseRespawn = 30.0f;  // seconds from a clear to the next group, where a scene sets none
    float delayFightBase = 1.5f;    // seconds between two attacks of a monster
    // settings.player
    float turnSmoothTime = 0.1f;  // seconds the hero takes to turn toward his walk

    static GameConfig Load(const std::string& contentDir);
    static GameConfig Read(const nlohmann::json& root, const std::string& file);

    // A section of `settings`, or an empty object when the file has none.
    const nlohmann::json& Section(const std::string& name) const;
};

}  // namespace game
