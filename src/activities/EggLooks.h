#pragma once

#include "platform/render/ModelPart.h"

namespace game {

// The egg models, by id: the same shell with different spots. The world spot, the
// HUD's egg slot and the egg popups all draw from here, so an egg looks the same
// wherever it is shown. Id 4 is the one every egg spot shows.
class EggLooks {
public:
    static constexpr int Count = 5;
    // The egg of `id` (an id outside 0..Count-1 gives egg 4), standing on the origin.
    static platform::ModelParts Look(int id);
    // The egg alone, without the nest it lies in.
    static platform::ModelParts Shell(int id);
};

}  // namespace game
