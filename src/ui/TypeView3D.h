#pragma once

#include <cstdint>

namespace game {

// How a 3D preview model behaves once placed.
enum class TypeView3D : int32_t {
    Tame = 0,    // stands still
    Evolve = 1,  // turns while its canRotate is set
};

}  // namespace game
