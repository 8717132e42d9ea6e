#pragma once

#include "platform/render/ModelPart.h"

#include <string>

namespace game {

// The picture of a world map on the map screen, drawn from its scene file: every
// land's ground and bridge as its top colour and everything standing on them, as
// the map looks from above. The sea around it is left out so the lands fill the
// picture. Nothing of the map is loaded or started to draw it.
class MapPicture {
public:
    // The parts of the scene file at `path`, in map space; empty (with a warning)
    // when the file cannot be read.
    static platform::ModelParts Read(const std::string& path);
};

}  // namespace game
