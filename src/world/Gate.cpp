#include "world/Gate.h"

#include "data/MapData.h"
#include "platform/scene/Node.h"
#include "world/LandControl.h"
#include "world/MapController.h"

namespace game {

void Gate::ActiveGate(bool value) {
    GetNode().SetActive(value);
    if (!value || landOwen == nullptr) return;
    TileMapData* tile = landOwen->Tile();
    if (tile != nullptr && indexGate >= 0 && static_cast<size_t>(indexGate) < tile->gateDatas.size()) {
        gateData = &tile->gateDatas[static_cast<size_t>(indexGate)];
    }
    SpawnPointCoin();
}

void Gate::OpenGateLand() {
    GetNode().SetActive(false);
    if (landOpen != nullptr) {
        if (TileMapData* tile = landOpen->Tile()) tile->isOpen = true;
    }
    if (landOwen != nullptr && landOwen->mapParrent != nullptr) landOwen->mapParrent->SaveData();
    auto handlers = OnTriggerGate;
    for (auto& handler : handlers) handler();
}

}  // namespace game
