#include "data/PathSave.h"

#include "platform/files/Files.h"

namespace game {

using platform::Files;

std::string PathSave::Squad() { return Files::DataFolder() + "/Squad.fun"; }
std::string PathSave::InfoPlayer() { return Files::DataFolder() + "/InfoPlayer.fun"; }
std::string PathSave::Monster() { return Files::DataFolder() + "/Monster.fun"; }
std::string PathSave::Collection() { return Files::DataFolder() + "/Collection.fun"; }
std::string PathSave::Egg() { return Files::DataFolder() + "/Egg.fun"; }

// The map's name goes in as it stands, spaces included ("World 1").
std::string PathSave::Map(const std::string& nameMap) { return Files::DataFolder() + "/map_" + nameMap + ".fun"; }

}  // namespace game
