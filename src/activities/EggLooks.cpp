/*
 * Builds egg models from primitive shapes, with one row of three colours per id. Shell makes the
 * egg and its spots, and Look puts the nest under that same shell, so a change to Shell shows in
 * both.
 */
#include "activities/EggLooks.h"

namespace game {

namespace {

using platform::Color;
using platform::ModelPart;
using platform::Part;
using platform::PrimitiveShape;

struct Spots {
    uint32_t shell, first, second;
};

constexpr Spots Palette[EggLooks::Count] = {
    {0xe8f7d4, 0x5bbf4a, 0x2f8f3a},  // meadow
    {0xd9ecff, 0x3d8bff, 0x1d4fa8},  // water
    {0xfff0cc, 0xff9f1c, 0xe85d04},  // desert
    {0xf3e1ff, 0x9b5de5, 0xf15bb5},  // dusk
    {0xfff3d6, 0x4dabf7, 0xf06595},  // the egg of the world's spots
};

}  // namespace

platform::ModelParts EggLooks::Shell(int id) {
    // An id of -1 or 5 becomes 4, which keeps the palette lookup inside its five rows.
    if (id < 0 || id >= Count) id = Count - 1;
    const Spots& s = Palette[id];
    return {
        Part(PrimitiveShape::Sphere, {0, 0.55f, 0}, {0.8f, 1.0f, 0.8f}, s.shell),
        Part(PrimitiveShape::Sphere, {0.22f, 0.7f, 0.25f}, {0.18f, 0.18f, 0.1f}, s.first),
        Part(PrimitiveShape::Sphere, {-0.25f, 0.45f, 0.22f}, {0.16f, 0.16f, 0.1f}, s.second),
        Part(PrimitiveShape::Sphere, {0.05f, 0.32f, 0.33f}, {0.12f, 0.12f, 0.08f}, s.first),
        Part(PrimitiveShape::Sphere, {-0.12f, 0.82f, 0.2f}, {0.1f, 0.1f, 0.08f}, s.second),
    };
}

platform::ModelParts EggLooks::Look(int id) {
    // The nest is part 0 and the five shell parts follow, so a look has six parts.
    platform::ModelParts parts{Part(PrimitiveShape::Torus, {0, 0.12f, 0}, {1.3f, 0.3f, 1.3f}, 0x8b5a2b)};
    for (ModelPart& p : Shell(id)) parts.push_back(p);
    return parts;
}

}  // namespace game
